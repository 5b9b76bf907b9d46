// The conversions of the program's unit built as C++23, called from its unit
// built as C++17.
#ifndef VITRINE_TESTS_MIXED_STANDARDS_CXX23_UNIT_H
#define VITRINE_TESTS_MIXED_STANDARDS_CXX23_UNIT_H

#include <string>

// "42" through Convert<int> and "9.5" through Convert<Vitrine<double>>, each
// to a value and back to text, and " own " read as a word: "42 9.5 own".
std::string convertedAsCxx23();

// Whether that unit's fromString reads through std::ispanstream, the reader
// whose type differs from the C++17 unit's.
bool cxx23UnitReadsThroughSpanStream();

#endif
