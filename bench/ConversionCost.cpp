// Runs one conversion a fixed number of times, through Convert or through the
// same stream code written by hand, so that callgrind can count each one's instructions.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

// Each conversion through Convert, and as the same stream code written by hand.
std::string convertToString(Vitrine<int>& holder)
{
    return Convert<Vitrine<int>>::toString(holder);
}

std::string handWrittenToString(int value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

double convertFromString(const std::string& text)
{
    return Convert<Vitrine<double>>::fromString(text).value();
}

double handWrittenFromString(const std::string& text)
{
    std::istringstream in(text);
    double value{};
    in >> value;
    return value;
}

// Where the text is one double and blanks, that double.
std::optional<double> convertTryFromString(const std::string& text)
{
    const std::optional<Vitrine<double>> read = Convert<Vitrine<double>>::tryFromString(text);
    if (!read) {
        return std::nullopt;
    }
    Vitrine<double> holder = *read;
    return holder.value();
}

// The same by hand: extract, then skip the blanks and look for the end.
std::optional<double> handWrittenTryFromString(const std::string& text)
{
    std::istringstream in(text);
    double value{};
    in >> value;
    if (in.fail() || !(in >> std::ws).eof()) {
        return std::nullopt;
    }
    return value;
}

// Each loop is a function of its own, named after its conversion, for
// callgrind's --toggle-collect. It returns what it produced, summed, so that
// no conversion can be left out.

[[gnu::noinline]] double convertToStringRepeatedly(long iterations)
{
    Vitrine<int> holder(42);
    double length = 0;
    for (long done = 0; done < iterations; ++done) {
        length += static_cast<double>(convertToString(holder).size());
    }
    return length;
}

[[gnu::noinline]] double handWrittenToStringRepeatedly(long iterations)
{
    const int value = 42;
    double length = 0;
    for (long done = 0; done < iterations; ++done) {
        length += static_cast<double>(handWrittenToString(value).size());
    }
    return length;
}

[[gnu::noinline]] double convertFromStringRepeatedly(long iterations)
{
    const std::string text = "3.14159";
    double sum = 0;
    for (long done = 0; done < iterations; ++done) {
        sum += convertFromString(text);
    }
    return sum;
}

[[gnu::noinline]] double handWrittenFromStringRepeatedly(long iterations)
{
    const std::string text = "3.14159";
    double sum = 0;
    for (long done = 0; done < iterations; ++done) {
        sum += handWrittenFromString(text);
    }
    return sum;
}

[[gnu::noinline]] double convertTryFromStringRepeatedly(long iterations)
{
    const std::string text = "3.14159";
    double sum = 0;
    for (long done = 0; done < iterations; ++done) {
        sum += convertTryFromString(text).value_or(0.0);
    }
    return sum;
}

[[gnu::noinline]] double handWrittenTryFromStringRepeatedly(long iterations)
{
    const std::string text = "3.14159";
    double sum = 0;
    for (long done = 0; done < iterations; ++done) {
        sum += handWrittenTryFromString(text).value_or(0.0);
    }
    return sum;
}

struct Run {
    const char* name;
    double (*repeatedly)(long);
};

const Run runs[] = {
    {"convertToString", convertToStringRepeatedly},
    {"handWrittenToString", handWrittenToStringRepeatedly},
    {"convertFromString", convertFromStringRepeatedly},
    {"handWrittenFromString", handWrittenFromStringRepeatedly},
    {"convertTryFromString", convertTryFromStringRepeatedly},
    {"handWrittenTryFromString", handWrittenTryFromStringRepeatedly},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 || argc == 3) {
        const long iterations = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 1000;
        for (const Run& run : runs) {
            if (std::strcmp(argv[1], run.name) == 0) {
                std::cout << run.repeatedly(iterations) << '\n';
                return 0;
            }
        }
    }
    std::cerr << "usage: conversion-cost CONVERSION [iterations]\nconversions:";
    for (const Run& run : runs) {
        std::cerr << ' ' << run.name;
    }
    std::cerr << '\n';
    return 2;
}
