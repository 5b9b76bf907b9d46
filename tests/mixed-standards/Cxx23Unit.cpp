// The unit built as C++23: Convert<int>, which the C++17 unit converts too,
// and Convert<Vitrine<double>> and a type of its own, which only this unit
// does: the type of its own is read through the reader made for the call.
#include "Cxx23Unit.h"

#include <istream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

// A word of this unit's own, read as a std::string reads one.
struct Word {
    std::string text;
};

std::istream& operator>>(std::istream& in, Word& word)
{
    return in >> word.text;
}

}  // namespace

std::string convertedAsCxx23()
{
    int number = Convert<int>::fromString("42");
    Vitrine<double> price = Convert<Vitrine<double>>::fromString("9.5");
    return Convert<int>::toString(number) + " " + Convert<Vitrine<double>>::toString(price) + " " +
           Convert<Word>::fromString(" own ").text;
}

bool cxx23UnitReadsThroughSpanStream()
{
#if defined(__cpp_lib_spanstream)
    return true;
#else
    return false;
#endif
}
