// SPDX-License-Identifier: MIT
// The readable name of a type, from the encoded one that typeid gives, and
// what the library does when the demangler runs out of memory.
#ifndef VITRINE_HOLDERS_DETAIL_DEMANGLE_H
#define VITRINE_HOLDERS_DETAIL_DEMANGLE_H

#include <vitrine/detail/Streamable.h>

#ifndef VITRINE_HOLDERS_BEFORE_CXX17
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace vitrine::detail {

// Throws std::bad_alloc; where exceptions are off, ends the program as an
// uncaught exception would.
[[noreturn]] inline void reportExhaustedMemory()
{
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
    throw std::bad_alloc();
#else
    std::abort();
#endif
}

struct FreeDeleter {
    // The demangler hands back a buffer from malloc.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory,cppcoreguidelines-no-malloc)
    void operator()(char* buffer) const noexcept { std::free(buffer); }
};

// The readable form of a type's name: demangled where the run-time type
// information gives an encoded name and a demangler is at hand, else as given.
// Throws std::bad_alloc if the demangler runs out of memory.
inline std::string readableName(const std::type_info& type)
{
#if __has_include(<cxxabi.h>)
    constexpr int outOfMemory = -1;
    int status = 0;
    const std::unique_ptr<char, FreeDeleter> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status));
    if (status == outOfMemory) {
        reportExhaustedMemory();
    }
    if (status == 0 && demangled) {
        return demangled.get();
    }
#endif
    return type.name();
}

}  // namespace vitrine::detail

#endif
#endif
