// Fuzzes Convert's fromString and tryFromString for holders of int, unsigned
// and double against what they promise, with a default string stream as the
// reference, so that which texts are numbers, and their values, stay the
// standard library's to say: fromString gives what that stream's extraction
// gives; tryFromString gives the same value where the extraction does not
// fail and leaves nothing after it but blanks, as the stream's locale tells
// them, and, for an unsigned number, no minus sign comes first, for a
// floating-point one, the text is decimal and its number normal, but the
// smallest normal one, or a zero written with no digit but 0 before its
// exponent; and no value otherwise.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

template <typename Number>
struct Reading {
    Number value;
    bool whole;  // Read without failing, with blanks alone after it.
};

// What a default string stream holding the text reads of a Number, and
// whether tryFromString must give it.
template <typename Number>
Reading<Number> reference(const std::string& text)
{
    std::istringstream in(text);
    const std::locale locale = in.getloc();
    std::size_t first = 0;
    while (first < text.size() && std::isspace(text[first], locale)) {
        ++first;
    }
    Number value{};
    in >> value;
    bool whole = !in.fail();
    if (whole && !in.eof()) {
        for (std::size_t index = static_cast<std::size_t>(in.tellg()); index < text.size();
             ++index) {
            whole = whole && std::isspace(text[index], locale);
        }
    }
    if constexpr (std::is_unsigned_v<Number>) {
        whole = whole && text[first] != '-';
    }
    if constexpr (std::is_floating_point_v<Number>) {
        bool zeroDigits = true;
        for (std::size_t index = first;
             index < text.size() && text[index] != 'e' && text[index] != 'E';
             ++index) {
            zeroDigits = zeroDigits && (text[index] < '1' || text[index] > '9');
        }
        const bool decimal =
            text.find('x') == std::string::npos && text.find('X') == std::string::npos;
        whole = whole && decimal &&
                ((std::isnormal(value) && std::fabs(value) != std::numeric_limits<Number>::min()) ||
                 (value == 0 && zeroDigits));
    }
    return {value, whole};
}

// The same value, and for a floating-point one the same sign, zeros and
// not-a-number included.
template <typename Number>
bool sameValue(Number first, Number second)
{
    if constexpr (std::is_floating_point_v<Number>) {
        return (std::isnan(first) && std::isnan(second)) ||
               (first == second && std::signbit(first) == std::signbit(second));
    } else {
        return first == second;
    }
}

[[noreturn]] void reportMismatch(const char* type,
                                 const char* operation,
                                 const std::string& text,
                                 const std::string& what)
{
    std::cerr << "Convert<Vitrine<" << type << ">>::" << operation << " of \"" << text
              << "\" differs from a default string stream: " << what << '\n';
    std::abort();
}

template <typename Number>
std::string shown(Number value)
{
    std::ostringstream out;
    out.precision(17);
    out << value;
    return out.str();
}

template <typename Number>
void expectAsTheStreamReads(const char* type, const std::string& text)
{
    using Conversion = Convert<Vitrine<Number>>;
    const Reading<Number> expected = reference<Number>(text);

    const Number read = Conversion::fromString(text).value();
    if (!sameValue(read, expected.value)) {
        reportMismatch(type,
                       "fromString",
                       text,
                       "gives " + shown(read) + ", the stream " + shown(expected.value));
    }

    const std::optional<Vitrine<Number>> tried = Conversion::tryFromString(text);
    if (tried.has_value() != expected.whole) {
        reportMismatch(type,
                       "tryFromString",
                       text,
                       tried ? "gives a value where there is none" : "gives no value");
    }
    if (tried) {
        Vitrine<Number> holder = *tried;
        if (!sameValue(holder.value(), expected.value)) {
            reportMismatch(type,
                           "tryFromString",
                           text,
                           "gives " + shown(holder.value()) + ", the stream " +
                               shown(expected.value));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    expectAsTheStreamReads<int>("int", text);
    expectAsTheStreamReads<unsigned>("unsigned", text);
    expectAsTheStreamReads<double>("double", text);
    return 0;
}
