// Catch2, and a holder shown in its messages as the holder's << writes it.
#pragma once
#include <string>

#include <catch2/catch.hpp>
#include <vitrine/Convert.h>

namespace Catch {
template <typename T>
struct StringMaker<Vitrine<T>> {
    static std::string convert(const Vitrine<T>& holder)
    {
        Vitrine<T> copy(holder);
        return Convert<Vitrine<T>>::toString(copy);
    }
};
}  // namespace Catch
