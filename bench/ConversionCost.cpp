// Runs one conversion a fixed number of times, through Convert or through the
// same stream code written by hand, so that callgrind can count each one's instructions.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "Convert.h"
#include "Vitrine.h"

namespace {

// Each run returns what it produced, summed, so that no conversion can be left out.

[[gnu::noinline]] std::size_t convertToString(long iterations)
{
    Vitrine<int> holder(42);
    std::size_t length = 0;
    for (long done = 0; done < iterations; ++done) {
        length += Convert<Vitrine<int>>::toString(holder).size();
    }
    return length;
}

[[gnu::noinline]] std::size_t handWrittenToString(long iterations)
{
    int value = 42;
    std::size_t length = 0;
    for (long done = 0; done < iterations; ++done) {
        std::ostringstream out;
        out << value;
        length += out.str().size();
    }
    return length;
}

[[gnu::noinline]] double convertFromString(long iterations)
{
    const std::string text = "3.14159";
    double sum = 0.0;
    for (long done = 0; done < iterations; ++done) {
        sum += Convert<Vitrine<double>>::fromString(text).value();
    }
    return sum;
}

[[gnu::noinline]] double handWrittenFromString(long iterations)
{
    const std::string text = "3.14159";
    double sum = 0.0;
    for (long done = 0; done < iterations; ++done) {
        std::istringstream in(text);
        double value{};
        in >> value;
        sum += value;
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* const usage =
        "usage: conversion-cost "
        "convertToString|handWrittenToString|convertFromString|handWrittenFromString "
        "[iterations]\n";
    if (argc < 2 || argc > 3) {
        std::cerr << usage;
        return 2;
    }
    const long iterations = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 1000;
    const char* const run = argv[1];
    if (std::strcmp(run, "convertToString") == 0) {
        std::cout << convertToString(iterations) << '\n';
    } else if (std::strcmp(run, "handWrittenToString") == 0) {
        std::cout << handWrittenToString(iterations) << '\n';
    } else if (std::strcmp(run, "convertFromString") == 0) {
        std::cout << convertFromString(iterations) << '\n';
    } else if (std::strcmp(run, "handWrittenFromString") == 0) {
        std::cout << handWrittenFromString(iterations) << '\n';
    } else {
        std::cerr << usage;
        return 2;
    }
    return 0;
}
