// SPDX-License-Identifier: MIT
// Whether a type has the stream operators and the default constructor that
// the holders and the conversions ask of it, so that a type without them is
// told so in one error of the library's own.
#ifndef VITRINE_HOLDERS_DETAIL_STREAMABLE_H
#define VITRINE_HOLDERS_DETAIL_STREAMABLE_H

// The holders are C++17. An older language is stopped here, with one error
// that names the standard, and every header of the holders leaves out its code.
#if (defined(_MSVC_LANG) && _MSVC_LANG < 201703L) || (!defined(_MSVC_LANG) && __cplusplus < 201703L)
#error "The vitrine headers need C++17 or later: -std=c++17 or later (MSVC: /std:c++17)"
#define VITRINE_HOLDERS_BEFORE_CXX17
#endif

#ifndef VITRINE_HOLDERS_BEFORE_CXX17
#include <istream>
#include <ostream>
#include <type_traits>
#include <utility>

namespace vitrine::detail {

// True where `std::ostream& << T&` names an operator.
template <typename T, typename = void>
struct IsInsertable : std::false_type {
};

template <typename T>
struct IsInsertable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<T&>())>>
    : std::true_type {
};

// True where `std::istream& >> T&` names an operator.
template <typename T, typename = void>
struct IsExtractable : std::false_type {
};

template <typename T>
struct IsExtractable<T, std::void_t<decltype(std::declval<std::istream&>() >> std::declval<T&>())>>
    : std::true_type {
};

// True where T is const and `std::ostream& << T&` names no operator that it
// would name for T without const, as for a const holder, whose operator takes
// it modifiable: what is wrong is the const, not a missing operator.
template <typename T>
struct IsInsertableOnlyModifiable
    : std::bool_constant<std::is_const<T>::value && !IsInsertable<T>::value &&
                         IsInsertable<std::remove_const_t<T>>::value> {
};

// False for every T, for a static_assert that must fail only where a
// template is instantiated.
template <typename T>
constexpr bool dependentFalse = false;

}  // namespace vitrine::detail

#endif
#endif
