// Convert<T>: static operations that name a type and turn its values into
// text and back, through in-memory streams and T's own stream operators.
#ifndef VITRINE_HOLDERS_CONVERT_H
#define VITRINE_HOLDERS_CONVERT_H

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace convert_detail {

struct FreeDeleter {
    void operator()(char* buffer) const noexcept { std::free(buffer); }
};

// The readable form of a type's name: demangled where the run-time type
// information gives an encoded name and a demangler is at hand, else as given.
inline std::string readableName(const std::type_info& type)
{
#if __has_include(<cxxabi.h>)
    int status = 0;
    const std::unique_ptr<char, FreeDeleter> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status));
    if (status == 0 && demangled) {
        return demangled.get();
    }
#endif
    return type.name();
}

}  // namespace convert_detail

template <typename T>
class Convert {
public:
    Convert() = delete;

    // Depends on T alone; the argument is not looked at.
    static std::string typeName(const T& /*described*/)
    {
        return convert_detail::readableName(typeid(T));
    }

    static std::string toString(T& value)
    {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    // Reports nothing: text that cannot be read leaves the value as the
    // extraction left it.
    static T fromString(const std::string& text)
    {
        std::istringstream in(text);
        T value{};
        in >> value;
        return value;
    }
};

#endif
