// SPDX-License-Identifier: MIT
// Floating-point text that the standard libraries' streams read differently:
// whether a type reads so, and whether what its stream read is a value on all.
#ifndef VITRINE_HOLDERS_DETAIL_FLOATINGTEXT_H
#define VITRINE_HOLDERS_DETAIL_FLOATINGTEXT_H

#include <vitrine/detail/Streamable.h>

#ifndef VITRINE_HOLDERS_BEFORE_CXX17
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

template <typename T>
class Vitrine;

namespace vitrine::detail {

// True for float, double and long double, and for a holder of one.
template <typename T>
struct ReadsAsFloatingPoint : std::is_floating_point<T> {
};

template <typename T>
struct ReadsAsFloatingPoint<Vitrine<T>> : ReadsAsFloatingPoint<T> {
};

// The number that a floating-point type, or a holder of one, holds.
template <typename Floating>
Floating readNumber(Floating& value)
{
    return value;
}

template <typename T>
auto readNumber(Vitrine<T>& holder)
{
    return readNumber(holder.value());
}

// Whether text begins its number with the prefix of hexadecimal digits, 0x or
// 0X: where a stream reads it, that 0 is the first character after the
// blanks, the sign and the decimal point, which all come before '0' (the
// character after the last is the string's terminating null).
inline bool hexadecimalText(const std::string& text)
{
    const char* first = text.c_str();
    while (*first != '\0' && *first < '0') {
        ++first;
    }
    return *first == '0' && (first[1] == 'x' || first[1] == 'X');
}

// What a floating-point number is, as the judgement below tells numbers
// apart: a normal number greater in magnitude than the smallest one, a zero,
// or neither (not-a-number, an infinity, a subnormal number, and the
// smallest normal number, what some libraries round a subnormal number's
// text up to where others refuse it).
struct NumberKind {
    bool pastTheSmallestNormal;
    bool zero;
};

// Whether text, which the stream read whole as a number of that kind, is a
// value that every standard library's stream reads: a normal number past the
// smallest, or zero, written in decimal, and zero only where every digit
// before the exponent is 0. No library reads a hexadecimal text, a
// not-a-number or infinity, a subnormal number, or a number that rounds to
// zero or past the largest in every case.
inline bool readsAlikeEverywhere(const std::string& text, NumberKind kind)
{
    if (kind.pastTheSmallestNormal) {
        return !hexadecimalText(text);
    }
    return kind.zero && !hexadecimalText(text) &&
           text.find_first_of("123456789") >= text.find_first_of("eE");
}

template <typename Floating>
bool readsAlikeEverywhere(const std::string& text, Floating number)
{
    using Limits = std::numeric_limits<Floating>;
    const Floating magnitude = std::fabs(number);
    // LCOV_EXCL_BR_START: libstdc++'s streams never read infinity; FloatingTextTest takes each way
    const NumberKind kind{magnitude > Limits::min() && magnitude <= Limits::max(), number == 0};
    // LCOV_EXCL_BR_STOP
    return readsAlikeEverywhere(text, kind);
}

}  // namespace vitrine::detail

#endif
#endif
