// The conversions that the benchmarks measure: each through Convert and as the
// same stream code written by hand, shared so that every measurement compares the same code.
#ifndef VITRINE_BENCH_CONVERSIONS_H
#define VITRINE_BENCH_CONVERSIONS_H

#include <istream>
#include <optional>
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

// Where the text is one double and blanks, that double.
inline std::optional<double> convertTryFromString(const std::string& text)
{
    const std::optional<Vitrine<double>> read = Convert<Vitrine<double>>::tryFromString(text);
    if (!read) {
        return std::nullopt;
    }
    Vitrine<double> holder = *read;
    return holder.value();
}

// The same by hand: extract, then skip the blanks and look for the end.
inline std::optional<double> handWrittenTryFromString(const std::string& text)
{
    std::istringstream in(text);
    double value{};
    in >> value;
    if (in.fail() || !(in >> std::ws).eof()) {
        return std::nullopt;
    }
    return value;
}

#endif
