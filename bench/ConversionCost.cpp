// What Convert's conversions cost, a mode for each figure (bench/README.md): each conversion
// run a number of times, through Convert or the same stream code by hand, for callgrind to
// count; a large text read, for DHAT; and, where Boost's headers are found, each conversion
// timed against boost::lexical_cast.

#include <algorithm>
#include <array>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <version>

#if __has_include(<boost/lexical_cast.hpp>)
#include <boost/lexical_cast.hpp>
#endif

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

// Types of one's own, which Convert gives a stream made for the call: a
// price, written and read as its double, and a word, read as a std::string.
struct Price {
    double amount = 0;
    friend std::ostream& operator<<(std::ostream& out, Price& price) { return out << price.amount; }
    friend std::istream& operator>>(std::istream& in, Price& price) { return in >> price.amount; }
};

struct Word {
    std::string text;
    friend std::istream& operator>>(std::istream& in, Word& word) { return in >> word.text; }
};

// Convert's conversions by hand: through a stream made for the call that reports a bad
// stream as Convert does; tryFromString skips the blanks after the value and looks for the end.
template <typename T>
class ByHand {
public:
    static std::string toString(T value)
    {
        std::ostringstream out;
        out.exceptions(std::ios_base::badbit);
        out << value;
        return out.str();
    }
    static T fromString(const std::string& text)
    {
        std::istringstream in(text);
        in.exceptions(std::ios_base::badbit);
        T value{};
        in >> value;
        return value;
    }
    static std::optional<T> tryFromString(const std::string& text)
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
};

// What a conversion gave, as a number: summed, it keeps every call from being left out.
struct Figure {
    static double of(double number) { return number; }
    static double of(Vitrine<int> held) { return held.value(); }
    static double of(Vitrine<double> held) { return held.value(); }
    static double of(const Price& price) { return price.amount; }
    static double of(const std::string& text) { return static_cast<double>(text.size()); }
    static double of(const Word& word) { return of(word.text); }
};

// The one loop that every figure measures, named in callgrind's --toggle-collect.
template <typename Work>
[[gnu::noinline]] double repeatedly(long calls, const Work& work)
{
    double sum = 0;
    for (long call = 0; call < calls; ++call) {
        sum += work(call);
    }
    return sum;
}

// OPERATION through Way, CALLS times: value(call) written, or text(call) read as Read.
template <template <typename> class Way, typename Read, typename Value, typename Text>
double operate(const std::string& operation, long calls, const Value& value, const Text& text)
{
    if (operation == "toString") {
        return repeatedly(calls, [&](long call) {
            auto written = value(call);
            return Figure::of(Way<decltype(written)>::toString(written));
        });
    }
    if (operation == "fromString") {
        return repeatedly(calls,
                          [&](long call) { return Figure::of(Way<Read>::fromString(text(call))); });
    }
    if (operation != "tryFromString") {
        throw std::invalid_argument(operation);
    }
    return repeatedly(calls, [&](long call) {
        return Figure::of(Way<Read>::tryFromString(text(call)).value_or(Read{}));
    });
}

const std::string decimal = "3.14159";
const std::size_t largeWordSize = std::size_t{1} << 20;

// A mode: OPERATION through Way of a Written 42 or of the decimal read as Read, CALLS times;
// or, for large-word, a large word read as a Text, once.
template <template <typename> class Way, typename Written, typename Read, typename Text>
double measure(const std::string& operation, long calls)
{
    if (operation == "large-word") {
        const std::string large(largeWordSize, 'x');
        return repeatedly(1, [&](long) { return Figure::of(Way<Text>::fromString(large)); });
    }
    const auto value = [](long) { return Written{42}; };
    const auto text = [](long) -> const std::string& { return decimal; };
    return operate<Way, Read>(operation, calls, value, text);
}

#if defined(__cpp_lib_spanstream)
const char* const ownReader = "std::ispanstream";
#else
const char* const ownReader = "std::istringstream";
#endif

// The modes, each with the reader that it reads a large word through.
struct Mode {
    const char* way;
    double (*measure)(const std::string& operation, long calls);
    const char* reader;
};

const std::array<Mode, 4> modes = {{
    {"convert",
     measure<Convert, Vitrine<int>, Vitrine<double>, std::string>,
     "the thread's kept reader"},
    {"by-hand", measure<ByHand, int, double, std::string>, "std::istringstream"},
    {"convert-own", measure<Convert, Price, Price, Word>, ownReader},
    {"by-hand-own", measure<ByHand, Price, Price, Word>, "std::istringstream"},
}};

#if __has_include(<boost/lexical_cast.hpp>)
template <typename T>
class LexicalCast {
public:
    static std::string toString(T& value) { return boost::lexical_cast<std::string>(value); }
    static T fromString(const std::string& text) { return boost::lexical_cast<T>(text); }
    static std::optional<T> tryFromString(const std::string& text)
    {
        T value{};
        return boost::conversion::try_lexical_convert(text, value) ? std::optional<T>(value)
                                                                   : std::nullopt;
    }
};

// Texts of up to 5 digits for int, of the form toString writes for double.
constexpr std::size_t textCount = 8;
using Texts = std::array<std::string, textCount>;
const Texts intTexts = {"7", "42", "-318", "2024", "65535", "-9", "123", "80"};
const Texts doubleTexts = {
    "3.14159", "-0.5", "1e+06", "2.71828", "100", "1.23457e+06", "0.001", "-42.25"};

// The nanoseconds per call of OPERATION through Way, over the texts read as T, and the values
// they hold, in turn; adds what the calls gave to sum.
template <template <typename> class Way, typename T>
double nanosecondsPerCall(const std::string& operation, long calls, const Texts& texts, double& sum)
{
    std::array<T, textCount> values{};
    std::transform(texts.begin(), texts.end(), values.begin(), Convert<T>::fromString);
    const auto at = [](long call) { return static_cast<std::size_t>(call) % textCount; };
    const auto value = [&](long call) { return values[at(call)]; };
    const auto text = [&](long call) -> const std::string& { return texts[at(call)]; };
    const auto start = std::chrono::steady_clock::now();
    sum += operate<Way, T>(operation, calls, value, text);
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(calls);
}

// The rows of Held, which is Number or Vitrine<Number>: 5 rounds of Convert's calls, each
// followed by lexical_cast's, so that a machine busy for a while slows both; the fastest counts.
template <typename Held, typename Number>
void compare(const char* name, const Texts& texts, long calls, double& sum)
{
    for (const char* operation : {"toString", "fromString", "tryFromString"}) {
        double convert = std::numeric_limits<double>::max();
        double cast = convert;
        for (int round = 0; round < 5; ++round) {
            convert =
                std::min(convert, nanosecondsPerCall<Convert, Held>(operation, calls, texts, sum));
            cast = std::min(cast,
                            nanosecondsPerCall<LexicalCast, Number>(operation, calls, texts, sum));
        }
        std::cout << "| " << name << " | " << operation << " | " << std::setprecision(1) << convert
                  << " | " << cast << " | " << std::setprecision(2) << convert / cast << " |\n";
    }
}

// Prints each conversion's time per call and its ratio to lexical_cast's; judges nothing.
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
#else
int timeAgainstLexicalCast(long /*calls*/)
{
    std::cerr << "conversion-cost: built without Boost's headers (Debian: libboost-dev)\n";
    return 2;
}
#endif

// The count of calls TEXT asks for; throws std::invalid_argument for text that is no count.
long callsIn(const std::string& text)
{
    const long calls = std::stol(text);
    return calls > 0 ? calls : throw std::invalid_argument(text);
}

int runAsAsked(const std::vector<std::string>& arguments)
{
    const std::string way = arguments.empty() ? "" : arguments[0];
    if (way == "speed" && arguments.size() <= 2) {
        return timeAgainstLexicalCast(arguments.size() == 2 ? callsIn(arguments[1]) : 1000000);
    }
    for (const Mode& mode : modes) {
        if (way == mode.way && arguments.size() == 2 && arguments[1] == "large-word") {
            std::cout << "through " << mode.reader << '\n';
            return mode.measure(arguments[1], 1) == static_cast<double>(largeWordSize) ? 0 : 1;
        }
        if (way == mode.way && (arguments.size() == 2 || arguments.size() == 3)) {
            std::cout << mode.measure(arguments[1],
                                      arguments.size() == 3 ? callsIn(arguments[2]) : 1000)
                      << '\n';
            return 0;
        }
    }
    throw std::invalid_argument(way);
}

}  // namespace

// Exits 1 where a conversion throws or the large word is not read whole, 2 on a wrong
// argument, or for speed where Boost's headers were not found.
int main(int argc, char** argv)
{
    try {
        return runAsAsked(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument&) {
        std::cerr
            << "usage: conversion-cost convert|by-hand|convert-own|by-hand-own"
               " toString|fromString|tryFromString [calls] | WAY large-word | speed [calls]\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "conversion-cost: " << error.what() << '\n';
        return 1;
    }
}
