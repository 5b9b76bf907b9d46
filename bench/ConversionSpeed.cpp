// Times Convert's conversions of int, Vitrine<int>, double and Vitrine<double>
// against boost::lexical_cast's, side by side in one run, and prints each
// one's time per call and its ratio to lexical_cast's.
//
// usage: conversion-speed [calls]   (calls per round; default 1000000)

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

// Texts of up to 5 digits for int, of the form toString writes for double.
const std::array<const char*, 8> intTexts = {"7", "42", "-318", "2024", "65535", "-9", "123", "80"};
const std::array<const char*, 8> doubleTexts = {
    "3.14159", "-0.5", "1e+06", "2.71828", "100", "1.23457e+06", "0.001", "-42.25"};

template <typename Number>
Number valueOf(const char* text)
{
    return boost::lexical_cast<Number>(text);
}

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

// Each round times Convert's work, then lexical_cast's, so that a machine
// busy for a while slows both; the fastest round of each is the figure.
constexpr int rounds = 5;

template <typename ConvertWork, typename CastWork>
std::pair<double, double>
fastestOfRounds(long calls, double& sum, ConvertWork convertWork, CastWork castWork)
{
    std::pair<double, double> fastest(std::numeric_limits<double>::max(),
                                      std::numeric_limits<double>::max());
    for (int round = 0; round < rounds; ++round) {
        fastest.first = std::min(fastest.first, nanosecondsPerCall(calls, sum, convertWork));
        fastest.second = std::min(fastest.second, nanosecondsPerCall(calls, sum, castWork));
    }
    return fastest;
}

// The rows of one type: Held is T or Vitrine<T>, Number the T itself. Gives
// the sum of what the calls gave.
template <typename Held, typename Number>
double
compare(const char* name, const std::array<const char*, 8>& texts, long calls, const char* goal)
{
    double sum = 0;
    std::array<std::string, 8> textsAsStrings;
    std::array<Number, 8> numbers{};
    for (std::size_t index = 0; index < texts.size(); ++index) {
        textsAsStrings[index] = texts[index];
        numbers[index] = valueOf<Number>(texts[index]);
    }
    const auto toString = fastestOfRounds(
        calls,
        sum,
        [&](std::size_t index) {
            Held held(numbers[index]);
            return static_cast<double>(Convert<Held>::toString(held).size());
        },
        [&](std::size_t index) {
            return static_cast<double>(boost::lexical_cast<std::string>(numbers[index]).size());
        });
    const auto fromString = fastestOfRounds(
        calls,
        sum,
        [&](std::size_t index) {
            Held read = Convert<Held>::fromString(textsAsStrings[index]);
            return static_cast<double>(Vitrine<Number>(read).value());
        },
        [&](std::size_t index) {
            return static_cast<double>(boost::lexical_cast<Number>(textsAsStrings[index]));
        });
    const auto tryFromString = fastestOfRounds(
        calls,
        sum,
        [&](std::size_t index) {
            std::optional<Held> read = Convert<Held>::tryFromString(textsAsStrings[index]);
            return read ? static_cast<double>(Vitrine<Number>(*read).value()) : 0.0;
        },
        [&](std::size_t index) {
            Number read{};
            const bool readable =
                boost::conversion::try_lexical_convert(textsAsStrings[index], read);
            return readable ? static_cast<double>(read) : 0.0;
        });
    const auto row = [&](const char* operation, std::pair<double, double> figures) {
        const double convert = figures.first;
        const double cast = figures.second;
        std::cout << "| " << name << " | " << operation << " | " << std::setprecision(1) << convert
                  << " | " << cast << " | " << std::setprecision(2) << convert / cast << " | "
                  << goal << " |\n";
    };
    row("toString", toString);
    row("fromString", fromString);
    row("tryFromString", tryFromString);
    return sum;
}

}  // namespace

// Exits 1 where lexical_cast refuses a text, 2 on a wrong argument.
int main(int argc, char** argv)
{
    const long calls = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 1000000;
    if (argc > 2 || calls <= 0) {
        std::cerr << "usage: conversion-speed [calls]\n";
        return 2;
    }
    try {
        std::cout << "ns per call, the fastest of " << rounds << " rounds of " << calls
                  << " calls each\n\n"
                  << "| T | operation | Convert | boost::lexical_cast | ratio | goal |\n"
                  << "|---|---|---:|---:|---:|---|\n"
                  << std::fixed;
        double sum = compare<int, int>("int", intTexts, calls, "within 3");
        sum += compare<Vitrine<int>, int>("Vitrine<int>", intTexts, calls, "within 3");
        sum += compare<double, double>("double", doubleTexts, calls, "at or below 1");
        sum += compare<Vitrine<double>, double>(
            "Vitrine<double>", doubleTexts, calls, "at or below 1");
        std::cout << std::defaultfloat << "\n(the sum of what the calls gave: " << sum << ")\n";
    } catch (const boost::bad_lexical_cast& error) {
        std::cerr << "conversion-speed: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
