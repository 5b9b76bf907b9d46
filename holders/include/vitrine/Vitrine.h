// SPDX-License-Identifier: MIT
// Vitrine<T>: a holder of exactly one value of type T, shown and read
// through stream operators that forward to those of T and add nothing.
#ifndef VITRINE_HOLDERS_VITRINE_H
#define VITRINE_HOLDERS_VITRINE_H

#include <vitrine/detail/Streamable.h>

#ifndef VITRINE_HOLDERS_BEFORE_CXX17
#include <istream>
#include <ostream>
#include <type_traits>

// The copy operations and the empty destructor are declared on purpose, and
// the move operations are not: a holder is always copied.
template <typename T>
class Vitrine {  // NOLINT(cppcoreguidelines-special-member-functions)
public:
    // Made only where T has a default constructor, so that
    // std::is_default_constructible tells the truth about a holder.
    template <typename Held = T,
              typename = std::enable_if_t<std::is_default_constructible<Held>::value>>
    Vitrine() : value_()
    {
    }

    // Not explicit: a T converts to a holder wherever a holder is expected.
    Vitrine(const T& initial) : value_(initial) {}

    // Declared, so a holder has no move operations: it is always copied. The
    // copy operations are declared beside it, defaulted: implicit ones, in a
    // class with a declared destructor, are deprecated, and compilers warn.
    Vitrine(const Vitrine& /*original*/) = default;
    Vitrine& operator=(const Vitrine& /*original*/) = default;
    ~Vitrine() {}  // NOLINT(modernize-use-equals-default): declared, so copied

    // The one accessor, for reading and writing alike.
    T& value() { return value_; }

private:
    T value_;
};

// Declared for every T; used with a T that has no such operator of its own,
// each is one error that says so.
template <typename T>
std::ostream& operator<<(std::ostream& out, Vitrine<T>& holder)
{
    static_assert(vitrine::detail::IsInsertable<T>::value,
                  "Vitrine<T> is written through T's own insertion operator, and finds none "
                  "for this T: declare std::ostream& operator<<(std::ostream&, T&) in T's own "
                  "namespace, or before the vitrine headers are included");
    if constexpr (vitrine::detail::IsInsertable<T>::value) {
        out << holder.value();
    }
    return out;
}

template <typename T>
std::istream& operator>>(std::istream& in, Vitrine<T>& holder)
{
    static_assert(vitrine::detail::IsExtractable<T>::value,
                  "Vitrine<T> is read through T's own extraction operator, and finds none "
                  "for this T: declare std::istream& operator>>(std::istream&, T&) in T's own "
                  "namespace, or before the vitrine headers are included");
    if constexpr (vitrine::detail::IsExtractable<T>::value) {
        in >> holder.value();
    }
    return in;
}

// A holder is written and read through value(), which is not const, so a
// const or temporary holder cannot be written or read into: write or read a
// named, non-const Vitrine<T>. The overloads for one are deleted, so that such
// a call is one error, at the call, and generic code that asks whether a
// holder can be written through a const reference, as GoogleTest's printer
// does, is told that it cannot.
template <typename T>
std::ostream& operator<<(std::ostream& out, const Vitrine<T>& constOrTemporaryHolder) = delete;

template <typename T>
std::istream& operator>>(std::istream& in, const Vitrine<T>& constOrTemporaryHolder) = delete;

// GoogleTest prints a value in a failed assertion through a const reference,
// and finds this by argument-dependent lookup, no GoogleTest header needed:
// it writes a copy of the holder, whose value() a const holder does not give,
// through T's own operator. For a T that cannot be copied or written, there
// is none, and GoogleTest prints the holder by its bytes.
template <typename T,
          typename = std::enable_if_t<std::is_copy_constructible<T>::value &&
                                      vitrine::detail::IsInsertable<T>::value>>
void PrintTo(const Vitrine<T>& holder, std::ostream* out)
{
    Vitrine<T> copy(holder);
    *out << copy;
}

#endif
#endif
