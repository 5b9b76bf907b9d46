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
    std::abort();  // LCOV_EXCL_LINE: its test ends here, before gcov's counts are written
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
    // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
    const std::unique_ptr<char, FreeDeleter> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status));
    // LCOV_EXCL_BR_STOP
    if (status == outOfMemory) {
        reportExhaustedMemory();
    }
    if (status == 0 && demangled) {  // LCOV_EXCL_BR_LINE: status 0 comes with a buffer
        return demangled.get();      // LCOV_EXCL_BR_LINE: an exception's way only (gcovr.cfg)
    }
#endif
    return type.name();  // LCOV_EXCL_LINE: with a demangler, every name that typeid gives is read
}

}  // namespace vitrine::detail

#endif
#endif
