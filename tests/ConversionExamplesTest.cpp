// The examples that the README's prose gives of what a conversion does, each
// an "`X` gives Y" (or "`X` and `Z` give Y"): every one in its conversion
// sections must be a case below, whose conversion writes what the code gives
// for it, and every case must be an example the README gives, word for word.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Widget.h"

namespace {

// A value as the prose writes it: numbers with as many digits as tell them
// apart, characters by their code.
template <typename T>
std::string plain(const T& value)
{
    std::ostringstream out;
    out.precision(std::numeric_limits<T>::max_digits10);
    if constexpr (std::is_integral_v<T> && sizeof(T) == 1) {
        out << static_cast<int>(value);
    } else {
        out << value;
    }
    return out.str();
}

std::string code(const std::string& text)
{
    return "`" + text + "`";
}

// What tryFromString gives for text, as the prose writes it.
template <typename T>
std::string tried(const std::string& text)
{
    const std::optional<T> read = Convert<T>::tryFromString(text);
    return read ? plain(*read) : code("std::nullopt");
}

// What tryFromString gives for text, as the prose writes it in a code span.
template <typename T>
std::string triedInCode(const std::string& text)
{
    const std::optional<T> read = Convert<T>::tryFromString(text);
    return read ? code(plain(*read)) : code("std::nullopt");
}

// The one thing that all the conversions gave, or each of them where they differ.
std::string agreed(const std::vector<std::string>& given)
{
    std::string each = "the conversions differ:";
    bool allAgree = true;
    for (const std::string& one : given) {
        allAgree = allAgree && one == given.front();
        each += " [" + one + "]";
    }
    return allAgree ? given.front() : each;
}

// What measure writes with the global locale set to the one named, which the
// build may have made (LOCPATH); none where this machine has no such locale.
template <typename Measure>
std::optional<std::string> underLocale(const char* name, Measure measure)
{
    std::locale wanted;
    try {
        wanted = std::locale(name);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    const std::locale previous = std::locale::global(wanted);
    const std::string written = measure();
    std::locale::global(previous);
    return written;
}

// One example: its subject, the code spans before "gives" as the README
// spells them, and what the code gives for it, written as the README writes
// it after "gives". Where this build cannot have it (a locale this machine
// lacks, another standard library's name), no text: the README's example
// stands as it is.
struct Example {
    std::string subject;
    std::function<std::optional<std::string>()> gives;
};

const std::vector<Example>& examples()
{
    static const std::vector<Example> all{
        // What a conversion does, type by type.
        {"`std::string`",
         []() -> std::optional<std::string> {
#ifdef __GLIBCXX__
             return code(Convert<std::string>::typeName(std::string()));
#else
             return std::nullopt;  // The README names libstdc++'s type.
#endif
         }},
        // What a conversion does with errors.
        {"`abc` and `\"\"`",
         [] {
             return agreed({plain(Convert<int>::fromString("abc")),
                            plain(Convert<int>::fromString("")),
                            plain(Convert<double>::fromString("abc")),
                            plain(Convert<double>::fromString(""))});
         }},
        {"`42abc`", [] { return plain(Convert<int>::fromString("42abc")); }},
        {"`-`",
         [] {
             return agreed({tried<char>("-"), tried<signed char>("-"), tried<unsigned char>("-")});
         }},
        {"`\"+42\"`", [] { return triedInCode<int>("+42"); }},
        {"`\"-1\"`", [] { return triedInCode<unsigned>("-1"); }},
        {"`\"0x1p3\"`", [] { return triedInCode<double>("0x1p3"); }},
        {"`\"4.9e-324\"`", [] { return triedInCode<double>("4.9e-324"); }},
        {"`\"2.2250738585072014e-308\"`",
         [] { return triedInCode<double>("2.2250738585072014e-308"); }},
        {"`\"1e-400\"`", [] { return triedInCode<double>("1e-400"); }},
        {"`\"nan\"`",
         [] {
             return agreed({triedInCode<double>("nan"),
                            triedInCode<double>("-nan"),
                            triedInCode<double>("INF"),
                            triedInCode<double>("infinity")});
         }},
        {"`\"2.22507e-308\"`", [] { return triedInCode<double>("2.22507e-308"); }},
        {"`\"Alice Smith\"`", [] { return triedInCode<std::string>("Alice Smith"); }},
        {"`\"\"`", [] { return triedInCode<std::string>(""); }},
        {"`\"7\"`", [] { return triedInCode<std::uint8_t>("7"); }},
        {"`\"7\"`", [] { return triedInCode<unsigned>("7"); }},
        {"`\"I am a widget\"`",
         [] {
             return Convert<Vitrine<Widget>>::tryFromString("I am a widget") ? "a widget"
                                                                             : code("std::nullopt");
         }},
        {"`\"I am a widget \"`",
         [] {
             return Convert<Vitrine<Widget>>::tryFromString("I am a widget ")
                        ? "a widget"
                        : code("std::nullopt");
         }},
    };
    return all;
}

// The README's conversion sections as one line, each run of blanks and line
// ends one blank: from "### What a conversion does, type by type" to the
// next section, without the type table, which tests/TypeTableTest.cpp holds
// to the code.
std::string conversionProse()
{
    std::ifstream readme(VITRINE_README_PATH);
    std::string line;
    while (std::getline(readme, line) && line != "### What a conversion does, type by type") {
    }
    std::string prose;
    while (std::getline(readme, line) && line.compare(0, 3, "## ") != 0) {
        if (line.compare(0, 1, "|") != 0) {
            prose += line + " ";
        }
    }
    std::string joined;
    for (const char character : prose) {
        if (character != ' ' || (!joined.empty() && joined.back() != ' ')) {
            joined += character;
        }
    }
    return joined;
}

// Where an example begins: its subject, a code span or several joined by
// "and", with the verb after it, and where the verb's object begins.
struct Place {
    std::size_t start;
    std::string subject;
    std::size_t object;
};

// The operations' own names: "`toString` gives" says what one does in general.
bool namesAnOperation(const std::string& span)
{
    return span == "`typeName`" || span == "`toString`" || span == "`fromString`" ||
           span == "`tryFromString`";
}

// Each "`X` gives " and "`X` and `Z` give " of the prose.
std::vector<Place> examplePlaces(const std::string& prose)
{
    std::vector<std::size_t> spanStarts;
    std::vector<std::size_t> spanEnds;
    for (std::size_t at = prose.find('`'); at != std::string::npos; at = prose.find('`', at + 1)) {
        const std::size_t end = prose.find('`', at + 1);
        if (end == std::string::npos) {
            ADD_FAILURE() << "README.md: a code span does not end: " << prose.substr(at, 80);
            break;
        }
        spanStarts.push_back(at);
        spanEnds.push_back(end + 1);
        at = end;
    }
    std::vector<Place> places;
    for (std::size_t first = 0; first < spanStarts.size(); ++first) {
        std::size_t last = first;
        const std::string joiner = " and ";
        while (last + 1 < spanStarts.size() &&
               prose.compare(spanEnds[last], joiner.size(), joiner) == 0 &&
               spanEnds[last] + joiner.size() == spanStarts[last + 1]) {
            ++last;
        }
        const std::string verb = last == first ? " gives " : " give ";
        const std::string firstSpan =
            prose.substr(spanStarts[first], spanEnds[first] - spanStarts[first]);
        if (prose.compare(spanEnds[last], verb.size(), verb) == 0 && !namesAnOperation(firstSpan)) {
            places.push_back({spanStarts[first],
                              prose.substr(spanStarts[first], spanEnds[last] - spanStarts[first]),
                              spanEnds[last] + verb.size()});
            first = last;
        }
    }
    return places;
}

// Whether prose says object at the place, as the whole of what follows the
// verb up to a blank, a comma, a semicolon, a colon, a parenthesis or a full stop.
bool saysAt(const std::string& prose, std::size_t at, const std::string& object)
{
    if (prose.compare(at, object.size(), object) != 0) {
        return false;
    }
    const std::size_t end = at + object.size();
    if (end >= prose.size()) {
        return true;
    }
    const char next = prose[end];
    const bool fullStop = next == '.' && (end + 1 == prose.size() || prose[end + 1] == ' ');
    return fullStop || next == ' ' || next == ',' || next == ';' || next == ':' || next == ')';
}

// Marks in said each case that gives what the prose says at place; whether any does.
bool casesGive(const std::string& prose, const Place& place, std::vector<bool>& said)
{
    bool covered = false;
    for (std::size_t index = 0; index < examples().size(); ++index) {
        const Example& example = examples()[index];
        if (example.subject != place.subject) {
            continue;
        }
        const std::optional<std::string> object = example.gives();
        if (!object || saysAt(prose, place.object, *object)) {
            covered = true;
            said[index] = true;
        }
    }
    return covered;
}

TEST(ConversionExamples, EachIsACaseAndWhatTheCodeGives)
{
    const std::string prose = conversionProse();
    const std::vector<Place> places = examplePlaces(prose);
    ASSERT_FALSE(places.empty()) << "README.md's conversion sections give no example";
    std::vector<bool> said(examples().size(), false);
    for (const Place& place : places) {
        EXPECT_TRUE(casesGive(prose, place, said))
            << "README.md says \"" << prose.substr(place.start, 100) << "...\", and no case of "
            << __FILE__ << " gives that";
    }
    for (std::size_t index = 0; index < examples().size(); ++index) {
        EXPECT_TRUE(said[index]) << "the code gives \"" << examples()[index].subject << " ... "
                                 << examples()[index].gives().value_or("(not measured here)")
                                 << "\", which README.md's conversion sections do not say";
    }
}

}  // namespace
