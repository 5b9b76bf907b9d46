// SPDX-License-Identifier: MIT
// A minus sign before an unsigned number, which the stream's extraction takes
// and wraps around: whether a type reads so, and whether a stream has one next.
#ifndef VITRINE_HOLDERS_DETAIL_MINUSSIGN_H
#define VITRINE_HOLDERS_DETAIL_MINUSSIGN_H

#include <vitrine/detail/Streamable.h>

#ifndef VITRINE_HOLDERS_BEFORE_CXX17
#include <istream>
#include <type_traits>

template <typename T>
class Vitrine;

namespace vitrine::detail {

// True for the standard's unsigned integer types that the stream reads as
// numbers; not for bool, nor for the character types, unsigned char and
// std::uint8_t among them, which it reads as characters.
template <typename T>
struct ReadsAsUnsignedNumber
    : std::bool_constant<
          std::is_same<T, unsigned short>::value || std::is_same<T, unsigned int>::value ||
          std::is_same<T, unsigned long>::value || std::is_same<T, unsigned long long>::value> {
};

// A holder reads as the value it holds.
template <typename T>
struct ReadsAsUnsignedNumber<Vitrine<T>> : ReadsAsUnsignedNumber<T> {
};

// Skips the blanks ahead, as the stream's locale tells them, and tells whether
// a minus sign, as that locale writes it, comes next.
inline bool minusSignAhead(std::istream& in)
{
    in >> std::ws;
    return in.peek() == std::istream::traits_type::to_int_type(in.widen('-'));
}

}  // namespace vitrine::detail

#endif
#endif
