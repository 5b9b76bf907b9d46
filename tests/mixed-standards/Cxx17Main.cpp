// One program of a unit built as C++17 and one built as C++23 that both
// convert: every inline function of the headers must be the same in both,
// whichever of their definitions the linker keeps. Convert<int> is in both
// units; Convert<Vitrine<int>> is in this one alone, so that a conversion of
// each unit runs with a reader the other unit defines. Built without
// optimisation, where calls are not inlined and a mismatch crashes.
#include <iostream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Cxx23Unit.h"

int main()
{
    std::cout << "C++23 unit reads through std::ispanstream: "
              << (cxx23UnitReadsThroughSpanStream() ? "yes" : "no, the readers cannot differ")
              << '\n';
    int number = Convert<int>::fromString("42");
    Vitrine<int> count = Convert<Vitrine<int>>::fromString("7");
    const std::string own =
        Convert<int>::toString(number) + " " + Convert<Vitrine<int>>::toString(count);
    std::cout << "C++17 unit: " << own << '\n';
    const std::string other = convertedAsCxx23();
    std::cout << "C++23 unit: " << other << '\n';
    return own == "42 7" && other == "42 9.5 own" ? 0 : 1;
}
