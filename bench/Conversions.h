// The conversions that the benchmarks measure: each through Convert and as the
// same stream code written by hand, shared so that every measurement compares the same code.
#ifndef VITRINE_BENCH_CONVERSIONS_H
#define VITRINE_BENCH_CONVERSIONS_H

#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

inline std::string convertToString(Vitrine<int>& holder)
{
    return Convert<Vitrine<int>>::toString(holder);
}

inline std::string handWrittenToString(int value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

inline double convertFromString(const std::string& text)
{
    return Convert<Vitrine<double>>::fromString(text).value();
}

inline double handWrittenFromString(const std::string& text)
{
    std::istringstream in(text);
    double value{};
    in >> value;
    return value;
}

#endif
