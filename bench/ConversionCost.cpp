// What Convert's conversions cost, a mode for each figure: a conversion run a
// fixed number of times, through Convert or the same stream code by hand, for
// callgrind to count; a large text read, for DHAT's peak memory; and, where
// Boost's headers are found, each conversion timed against boost::lexical_cast
// (bench/README.md: the modes and what each figure shows).

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iomanip>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#if __has_include(<boost/lexical_cast.hpp>)
#include <boost/lexical_cast.hpp>
#endif
#if __has_include(<version>)
#include <version>
#endif

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

// Each conversion through Convert, and by hand through a stream made for the
// call that reports a bad stream as Convert does; each gives a figure of
// what it produced.
template <typename T>
double written(T value)
{
    return static_cast<double>(Convert<T>::toString(value).size());
}

template <typename T>
double writtenByHand(T value)
{
    std::ostringstream out;
    out.exceptions(std::ios_base::badbit);
    out << value;
    return static_cast<double>(out.str().size());
}

template <typename T>
T readByHand(const std::string& text)
{
    std::istringstream in(text);
    in.exceptions(std::ios_base::badbit);
    T value{};
    in >> value;
    return value;
}

// By hand as tryFromString reads: extract, then skip the blanks and look for the end.
template <typename T>
std::optional<T> triedByHand(const std::string& text)
{
    std::istringstream in(text);
    in.exceptions(std::ios_base::badbit);
    T value{};
    in >> value;
    if (in.fail() || !(in >> std::ws).eof()) {
        return std::nullopt;
    }
    return value;
}

// Types of one's own, which Convert gives a stream made for the call: a
// price, written and read as its double, and a word, read as a std::string.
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

struct Word {
    std::string text;
};

std::istream& operator>>(std::istream& in, Word& word)
{
    return in >> word.text;
}

// The conversions that callgrind counts, each named after what it runs.
const std::string text = "3.14159";
const auto convertToString = [] { return written(Vitrine<int>(42)); };
const auto handWrittenToString = [] { return writtenByHand(42); };
const auto convertFromString = [] { return Convert<Vitrine<double>>::fromString(text).value(); };
const auto handWrittenFromString = [] { return readByHand<double>(text); };
const auto convertTryFromString = [] {
    return Convert<Vitrine<double>>::tryFromString(text).value_or(0.0).value();
};
const auto handWrittenTryFromString = [] { return triedByHand<double>(text).value_or(0.0); };
const auto convertOwnToString = [] { return written(Price{42}); };
const auto handWrittenOwnToString = [] { return writtenByHand(Price{42}); };
const auto convertOwnFromString = [] { return Convert<Price>::fromString(text).amount; };
const auto handWrittenOwnFromString = [] { return readByHand<Price>(text).amount; };
const auto convertOwnTryFromString = [] {
    return Convert<Price>::tryFromString(text).value_or(Price{}).amount;
};
const auto handWrittenOwnTryFromString = [] {
    return triedByHand<Price>(text).value_or(Price{}).amount;
};

// The loop, one function for each conversion, named after it in callgrind's
// --toggle-collect; the sum keeps every call from being left out.
template <const auto& conversion>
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

// Reads a 1 MiB word through fromString (convert, convert-own) or by hand,
// for DHAT; prints the reader used. Exits 1 if the word was not read whole.
int readLargeWord(const std::string& way)
{
    const std::string large(std::size_t{1} << 20, 'x');
    std::string value;
    const char* reader = "std::istringstream";
    if (way == "convert") {
        value = Convert<std::string>::fromString(large);
        reader = "the thread's kept reader";
    } else if (way == "convert-own") {
        value = Convert<Word>::fromString(large).text;
#if defined(__cpp_lib_spanstream)
        reader = "std::ispanstream";
#endif
    } else {
        value = readByHand<std::string>(large);
    }
    std::cout << "through " << reader << '\n';
    return value.size() == large.size() ? 0 : 1;
}

#if __has_include(<boost/lexical_cast.hpp>)
// Texts of up to 5 digits for int, of the form toString writes for double.
using Texts = std::array<std::string, 8>;
const Texts intTexts = {"7", "42", "-318", "2024", "65535", "-9", "123", "80"};
const Texts doubleTexts = {
    "3.14159", "-0.5", "1e+06", "2.71828", "100", "1.23457e+06", "0.001", "-42.25"};

// The nanoseconds per call of work(index) over calls calls, index running
// through the texts' positions. What the calls give is added to sum, which
// the program prints, so that none can be left out.
template <typename Work>
double nanosecondsPerCall(long calls, double& sum, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (long call = 0; call < calls; ++call) {
        sum += work(static_cast<std::size_t>(call) % intTexts.size());
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(calls);
}

// The rows of Held, which is Number or Vitrine<Number>: in each, 5 rounds
// of Convert's work, each followed by lexical_cast's, so that a machine busy
// for a while slows both; the fastest round of each is the figure.
template <typename Held, typename Number>
void compare(const char* name, const Texts& texts, long calls, double& sum)
{
    std::array<Number, 8> numbers{};
    for (std::size_t index = 0; index < texts.size(); ++index) {
        numbers[index] = boost::lexical_cast<Number>(texts[index]);
    }
    const auto row = [&](const char* operation, auto convertWork, auto castWork) {
        double convert = std::numeric_limits<double>::max();
        double cast = convert;
        for (int round = 0; round < 5; ++round) {
            convert = std::min(convert, nanosecondsPerCall(calls, sum, convertWork));
            cast = std::min(cast, nanosecondsPerCall(calls, sum, castWork));
        }
        std::cout << "| " << name << " | " << operation << " | " << std::setprecision(1) << convert
                  << " | " << cast << " | " << std::setprecision(2) << convert / cast << " |\n";
    };
    const auto convertWrite = [&](std::size_t index) { return written(Held(numbers[index])); };
    const auto castWrite = [&](std::size_t index) {
        return static_cast<double>(boost::lexical_cast<std::string>(numbers[index]).size());
    };
    row("toString", convertWrite, castWrite);
    const auto numberOf = [](Held held) {
        return static_cast<double>(Vitrine<Number>(held).value());
    };
    const auto convertRead = [&](std::size_t index) {
        return numberOf(Convert<Held>::fromString(texts[index]));
    };
    const auto castRead = [&](std::size_t index) {
        return static_cast<double>(boost::lexical_cast<Number>(texts[index]));
    };
    row("fromString", convertRead, castRead);
    const auto convertTry = [&](std::size_t index) {
        const std::optional<Held> read = Convert<Held>::tryFromString(texts[index]);
        return read ? numberOf(*read) : 0.0;
    };
    const auto castTry = [&](std::size_t index) {
        Number read{};
        const bool done = boost::conversion::try_lexical_convert(texts[index], read);
        return done ? static_cast<double>(read) : 0.0;
    };
    row("tryFromString", convertTry, castTry);
}

// Prints each conversion's time per call and its ratio to lexical_cast's;
// judges nothing (bench/README.md gives the goals).
int timeAgainstLexicalCast(long calls)
{
    std::cout << "ns per call, the fastest of 5 rounds of " << calls << " calls each\n\n"
              << "| T | operation | Convert | boost::lexical_cast | ratio |\n"
              << "|---|---|---:|---:|---:|\n"
              << std::fixed;
    double sum = 0;
    compare<int, int>("int", intTexts, calls, sum);
    compare<Vitrine<int>, int>("Vitrine<int>", intTexts, calls, sum);
    compare<double, double>("double", doubleTexts, calls, sum);
    compare<Vitrine<double>, double>("Vitrine<double>", doubleTexts, calls, sum);
    std::cout << std::defaultfloat << "\n(the sum of what the calls gave: " << sum << ")\n";
    return 0;
}
#endif

int runAsAsked(int argc, char** argv)
{
    const char* what = argc >= 2 ? argv[1] : "";
    const bool speed = std::strcmp(what, "speed") == 0;
    const long count = argc == 3 ? std::strtol(argv[2], nullptr, 10) : (speed ? 1000000 : 1000);
    const bool largeWord = std::strcmp(what, "convert") == 0 ||
                           std::strcmp(what, "convert-own") == 0 ||
                           std::strcmp(what, "by-hand") == 0;
    if (argc == 2 && largeWord) {
        return readLargeWord(what);
    }
    if ((argc == 2 || argc == 3) && count > 0) {
        if (speed) {
#if __has_include(<boost/lexical_cast.hpp>)
            return timeAgainstLexicalCast(count);
#else
            std::cerr << "conversion-cost: built without Boost's headers (Debian: libboost-dev)\n";
            return 2;
#endif
        }
        for (const Run& run : runs) {
            if (std::strcmp(what, run.name) == 0) {
                std::cout << run.repeatedly(count) << '\n';
                return 0;
            }
        }
    }
    std::cerr << "usage: conversion-cost CONVERSION [iterations] | convert|convert-own|by-hand"
                 " | speed [calls]\nconversions:";
    for (const Run& run : runs) {
        std::cerr << ' ' << run.name;
    }
    std::cerr << '\n';
    return 2;
}

}  // namespace

// Exits 1 where a conversion throws, 2 on a wrong argument, or for speed
// where Boost's headers were not found.
int main(int argc, char** argv)
{
    try {
        return runAsAsked(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "conversion-cost: " << error.what() << '\n';
        return 1;
    }
}
