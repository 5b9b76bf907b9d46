// doctest, and a holder shown in its messages as the holder's << writes it.
#pragma once
#include <doctest/doctest.h>
#include <vitrine/Convert.h>

namespace doctest {
template <typename T>
struct StringMaker<Vitrine<T>> {
    static String convert(const Vitrine<T>& holder)
    {
        Vitrine<T> copy(holder);
        return Convert<Vitrine<T>>::toString(copy).c_str();
    }
};
}  // namespace doctest
