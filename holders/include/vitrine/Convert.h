// SPDX-License-Identifier: MIT
// Convert<T>: static operations that name a type and turn its values into
// text and back, through in-memory streams and T's own stream operators.
#ifndef VITRINE_HOLDERS_CONVERT_H
#define VITRINE_HOLDERS_CONVERT_H

#include <vitrine/detail/Demangle.h>
#include <vitrine/detail/FloatingText.h>
#include <vitrine/detail/KeptStream.h>
#include <vitrine/detail/MinusSign.h>
#include <vitrine/detail/Streamable.h>

#ifndef VITRINE_HOLDERS_BEFORE_CXX17
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace vitrine::detail {

// What toString's deleted overload takes: a const or temporary T, or, where T
// is const itself and toString(T&) takes both already, what no call can give.
struct NoValue {
    NoValue() = delete;
};
template <typename T>
using ConstOrTemporary = std::conditional_t<std::is_const<T>::value, const NoValue&, const T&>;

}  // namespace vitrine::detail

template <typename T>
class Convert {
public:
    Convert() = delete;

    // Depends on T alone; the argument is not looked at. Needs run-time type
    // information: without it (-fno-rtti), a call is one error that says so.
    static std::string typeName(const T& /*described*/)
    {
#if defined(__cpp_rtti) || defined(_CPPRTTI)
        return vitrine::detail::readableName(typeid(T));
#else
        static_assert(vitrine::detail::dependentFalse<T>,
                      "Convert<T>::typeName needs run-time type information, which this build "
                      "turns off (-fno-rtti)");
        return {};
#endif
    }

    // T is written through an operator that takes it modifiable, as a
    // holder's value() is not const, so a const or temporary T cannot be
    // written: pass a named, non-const T. The overload for one is deleted, so
    // that such a call is one error, at the call, and code that asks whether
    // toString takes a const T is told that it does not. Where T is const
    // itself, toString(T&) is the one overload.
    static std::string
    toString(vitrine::detail::ConstOrTemporary<T> constOrTemporaryValue) = delete;

    // Throws what the insertion or the stream throws.
    static std::string toString(T& value)
    {
        static_assert(!vitrine::detail::IsInsertableOnlyModifiable<T>::value,
                      "Convert<T>::toString writes T through an insertion operator that takes it "
                      "modifiable, as a holder's does, and this T is const: name T without const, "
                      "as in Convert<Vitrine<int>>, and pass it a named, non-const value");
        static_assert(vitrine::detail::IsInsertable<std::remove_const_t<T>>::value,
                      "Convert<T>::toString writes T through its insertion operator, and finds "
                      "none for this T: declare std::ostream& operator<<(std::ostream&, T&) in "
                      "T's own namespace, or before the vitrine headers are included");
        vitrine::detail::TextWriter<T> writer;
        if constexpr (vitrine::detail::IsInsertable<T>::value) {
            writer.stream() << value;
        }
        return writer.text();  // LCOV_EXCL_BR_LINE: an exception's way only (gcovr.cfg)
    }

    // Text that cannot be read is no error: it leaves the value as the
    // extraction left it. Throws what the extraction or the stream throws.
    static T fromString(const std::string& text)
    {
        static_assert(!std::is_const<T>::value,
                      "Convert<T>::fromString reads into a T, and this T is const: name T "
                      "without const, as in Convert<Vitrine<int>>, and keep the result in a "
                      "const variable if it must not change");
        static_assert(std::is_const<T>::value || std::is_default_constructible<T>::value,
                      "Convert<T>::fromString starts from a default-constructed T, and this T "
                      "has no default constructor (a Vitrine<T> has one where its T has one)");
        static_assert(std::is_const<T>::value || vitrine::detail::IsExtractable<T>::value,
                      "Convert<T>::fromString reads T through its extraction operator, and finds "
                      "none for this T: declare std::istream& operator>>(std::istream&, T&) in "
                      "T's own namespace, or before the vitrine headers are included");
        if constexpr (!std::is_const<T>::value && std::is_default_constructible<T>::value &&
                      vitrine::detail::IsExtractable<T>::value) {
            vitrine::detail::TextReader<T> reader(text);
            auto& in = reader.stream();
            T value{};
            in >> value;
            return value;
        } else {
            std::abort();  // Never compiled: the assertions above have failed.
        }
    }

    // A value where T's extraction reads the text without failing and leaves
    // nothing after it but blanks, as the stream's locale tells them; empty
    // for the empty or blank text, text that cannot be read, text left over
    // and a number out of range. For an unsigned number, and a holder of one,
    // a minus sign, which the extraction would wrap around, is no value; for
    // a floating-point one, only decimal text of zero or of a normal number
    // past the smallest is, the same on every standard library
    // (detail/FloatingText.h).
    // Reads through the stream that fromString reads through, and throws what
    // the extraction or the stream throws, as fromString does.
    static std::optional<T> tryFromString(const std::string& text)
    {
        static_assert(!std::is_const<T>::value,
                      "Convert<T>::tryFromString reads into a T, and this T is const: name T "
                      "without const, as in Convert<Vitrine<int>>, and keep the result in a "
                      "const variable if it must not change");
        static_assert(std::is_const<T>::value || std::is_default_constructible<T>::value,
                      "Convert<T>::tryFromString starts from a default-constructed T, and this T "
                      "has no default constructor (a Vitrine<T> has one where its T has one)");
        static_assert(std::is_const<T>::value || vitrine::detail::IsExtractable<T>::value,
                      "Convert<T>::tryFromString reads T through its extraction operator, and "
                      "finds none for this T: declare std::istream& operator>>(std::istream&, T&) "
                      "in T's own namespace, or before the vitrine headers are included");
        if constexpr (!std::is_const<T>::value && std::is_default_constructible<T>::value &&
                      vitrine::detail::IsExtractable<T>::value) {
            vitrine::detail::TextReader<T> reader(text);
            auto& in = reader.stream();
            if constexpr (vitrine::detail::ReadsAsUnsignedNumber<T>::value) {
                if (vitrine::detail::minusSignAhead(in)) {
                    return std::nullopt;
                }
            }
            T value{};
            in >> value;
            if (in.fail() || !reader.onlyBlanksLeft()) {
                return std::nullopt;
            }
            if constexpr (vitrine::detail::ReadsAsFloatingPoint<T>::value) {
                if (!vitrine::detail::readsAlikeEverywhere(text,
                                                           vitrine::detail::readNumber(value))) {
                    return std::nullopt;
                }
            }
            return value;
        } else {
            std::abort();  // Never compiled: the assertions above have failed.
        }
    }
};

#endif
#endif
