// The unit built as C++23: Convert<int>, which the C++17 unit converts too,
// and Convert<Vitrine<double>>, which only this unit does.
#include "Cxx23Unit.h"

#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

std::string convertedAsCxx23()
{
    int number = Convert<int>::fromString("42");
    Vitrine<double> price = Convert<Vitrine<double>>::fromString("9.5");
    return Convert<int>::toString(number) + " " + Convert<Vitrine<double>>::toString(price);
}

bool cxx23UnitReadsThroughSpanStream()
{
#if defined(__cpp_lib_spanstream)
    return true;
#else
    return false;
#endif
}
