// Runs one conversion a fixed number of times, through Convert or through the
// same stream code written by hand, so that callgrind can count each one's
// instructions: of holders of the standard library's types, which Convert
// writes and reads through its thread's kept streams, and of a type of one's
// own, for which it makes a stream at each call as the code by hand does.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

// Each conversion of its one value or text, through Convert and as the same
// stream code written by hand, which reports a bad stream as Convert does;
// each gives a figure of what it produced.
double convertToString()
{
    Vitrine<int> holder(42);
    return static_cast<double>(Convert<Vitrine<int>>::toString(holder).size());
}

double handWrittenToString()
{
    const int value = 42;
    std::ostringstream out;
    out.exceptions(std::ios_base::badbit);
    out << value;
    return static_cast<double>(out.str().size());
}

double convertFromString()
{
    const std::string text = "3.14159";
    return Convert<Vitrine<double>>::fromString(text).value();
}

double handWrittenFromString()
{
    const std::string text = "3.14159";
    std::istringstream in(text);
    in.exceptions(std::ios_base::badbit);
    double value{};
    in >> value;
    return value;
}

// Where the text is one double and blanks, that double.
double convertTryFromString()
{
    const std::string text = "3.14159";
    std::optional<Vitrine<double>> read = Convert<Vitrine<double>>::tryFromString(text);
    return read ? read->value() : 0.0;
}

// The same by hand: extract, then skip the blanks and look for the end.
double handWrittenTryFromString()
{
    const std::string text = "3.14159";
    std::istringstream in(text);
    in.exceptions(std::ios_base::badbit);
    double value{};
    in >> value;
    return in.fail() || !(in >> std::ws).eof() ? 0.0 : value;
}

// A type of one's own: a price, written and read as its double is.
struct Price {
    double amount = 0;
};

std::ostream& operator<<(std::ostream& out, Price& price)
{
    return out << price.amount;
}

std::istream& operator>>(std::istream& in, Price& price)
{
    return in >> price.amount;
}

double convertOwnToString()
{
    Price price{42};
    return static_cast<double>(Convert<Price>::toString(price).size());
}

double handWrittenOwnToString()
{
    Price price{42};
    std::ostringstream out;
    out.exceptions(std::ios_base::badbit);
    out << price;
    return static_cast<double>(out.str().size());
}

double convertOwnFromString()
{
    const std::string text = "3.14159";
    return Convert<Price>::fromString(text).amount;
}

double handWrittenOwnFromString()
{
    const std::string text = "3.14159";
    std::istringstream in(text);
    in.exceptions(std::ios_base::badbit);
    Price price{};
    in >> price;
    return price.amount;
}

double convertOwnTryFromString()
{
    const std::string text = "3.14159";
    const std::optional<Price> read = Convert<Price>::tryFromString(text);
    return read ? read->amount : 0.0;
}

double handWrittenOwnTryFromString()
{
    const std::string text = "3.14159";
    std::istringstream in(text);
    in.exceptions(std::ios_base::badbit);
    Price price{};
    in >> price;
    return in.fail() || !(in >> std::ws).eof() ? 0.0 : price.amount;
}

// The loop, one function for each conversion, named after it in callgrind's
// --toggle-collect. It sums what the conversions produced, so that none can
// be left out.
template <double (*conversion)()>
[[gnu::noinline]] double repeatedly(long iterations)
{
    double sum = 0;
    for (long done = 0; done < iterations; ++done) {
        sum += conversion();
    }
    return sum;
}

struct Run {
    const char* name;
    double (*repeatedly)(long);
};

const Run runs[] = {
    {"convertToString", repeatedly<convertToString>},
    {"handWrittenToString", repeatedly<handWrittenToString>},
    {"convertFromString", repeatedly<convertFromString>},
    {"handWrittenFromString", repeatedly<handWrittenFromString>},
    {"convertTryFromString", repeatedly<convertTryFromString>},
    {"handWrittenTryFromString", repeatedly<handWrittenTryFromString>},
    {"convertOwnToString", repeatedly<convertOwnToString>},
    {"handWrittenOwnToString", repeatedly<handWrittenOwnToString>},
    {"convertOwnFromString", repeatedly<convertOwnFromString>},
    {"handWrittenOwnFromString", repeatedly<handWrittenOwnFromString>},
    {"convertOwnTryFromString", repeatedly<convertOwnTryFromString>},
    {"handWrittenOwnTryFromString", repeatedly<handWrittenOwnTryFromString>},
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
