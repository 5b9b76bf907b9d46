// What Convert does, type by type, as the README's table tells it: the test
// runs the conversions of every type the table names, writes the whole table
// from what they gave, and the README's table must be that table, row for
// row. A row the README has and the conversions do not give fails, and so
// does a row they give that the README lacks. The table's texts are also read
// through fromString's own stream and through a copying string stream.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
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

// After the headers, so that a header that would need it and lacks it shows.
#if __has_include(<version>)
#include <version>
#endif

#include "Widget.h"

namespace {

// A type as a value, so that one generic lambda can measure several types.
template <typename T>
struct TypeTag {
    using type = T;
};

// The text a value's conversion gives, as a code span.
template <typename T>
std::string written(T value)
{
    return "`" + Convert<T>::toString(value) + "`";
}

// A value as the table shows it, as a code span: numbers with as many digits
// as tell them apart, characters by their code, truth values by name.
template <typename T>
std::string shown(const T& value)
{
    std::ostringstream out;
    out.precision(std::numeric_limits<T>::max_digits10);
    if constexpr (std::is_same_v<T, bool>) {
        out << std::boolalpha << value;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == 1) {
        out << static_cast<int>(value);
    } else {
        out << value;
    }
    return "`" + out.str() + "`";
}

template <typename T>
std::string shownOrNone(const std::optional<T>& read)
{
    return read ? shown(*read) : "`std::nullopt`";
}

std::string inQuotes(const std::string& text)
{
    return "`\"" + text + "\"`";
}

// What tryFromString gives, as a code span: std::nullopt, or the value as
// show gives it.
template <typename T, typename Show>
std::string tried(const std::string& text, Show show)
{
    const std::optional<T> read = Convert<T>::tryFromString(text);
    return read ? show(*read) : "`std::nullopt`";
}

template <typename T>
std::string tried(const std::string& text)
{
    return tried<T>(text, [](const T& value) { return shown(value); });
}

std::string cells(const std::string& type,
                  const std::string& toStringCell,
                  const std::string& fromStringCell,
                  const std::string& tryFromStringCell,
                  const std::string& needs)
{
    return "| " + type + " | " + toStringCell + " | " + fromStringCell + " | " + tryFromStringCell +
           " | " + needs + " |";
}

const std::string standardNeeds = "the standard's `<<` and `>>`";

// The cells after the first that each of Types gives through measure: the
// same for all of them, or each type's own, which no README row holds.
template <typename... Types, typename Measure>
std::string sameForEach(const std::array<const char*, sizeof...(Types)>& names, Measure measure)
{
    const std::array<std::string, sizeof...(Types)> measured{measure(TypeTag<Types>{})...};
    std::string each;
    bool allAgree = true;
    for (std::size_t index = 0; index < measured.size(); ++index) {
        allAgree = allAgree && measured[index] == measured[0];
        each += std::string(" [") + names.at(index) + ": " + measured[index] + "]";
    }
    return allAgree ? measured[0] : "the types differ:" + each;
}

std::string rowForEach(const std::string& typeCell, const std::string& otherCells)
{
    return "| " + typeCell + " | " + otherCells;
}

const std::string tableHeader =
    "| `T` | `Convert<T>::toString` | `Convert<T>::fromString` | `Convert<T>::tryFromString` | "
    "`T` needs |";
const std::string localeRowStart =
    "| any, after `std::locale::global(std::locale(\"de_DE.UTF-8\"))` |";

// The streams take the program's global locale: one that groups digits with
// a point and writes a decimal comma, made by the build where the machine
// has none (localedef, Debian: locales). Empty where there is no such locale.
std::optional<std::string> localeRow()
{
    std::locale german;
    try {
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    const std::locale previous = std::locale::global(german);
    const std::string toStringCell =
        "`1234567` gives " + written(1234567) + "; `3.25` gives " + written(3.25);
    const double lenient = Convert<double>::fromString("3.25");
    const std::string grouped = tried<double>("3.25");
    const std::optional<double> decimalComma = Convert<double>::tryFromString("3,25");
    const std::optional<double> groupedDouble = Convert<double>::tryFromString("3.250");
    const std::optional<int> groupedInt = Convert<int>::tryFromString("1.000");
    // The values are shown as the table shows every value, in the "C" locale.
    std::locale::global(previous);
    return cells("any, after `std::locale::global(std::locale(\"de_DE.UTF-8\"))`",
                 toStringCell,
                 inQuotes("3.25") + " gives " + shown(lenient) +
                     " as a `double`: text read under another locale can change its value",
                 inQuotes("3.25") + " gives " + grouped +
                     ", its digits not grouped as the locale groups them; " + inQuotes("3,25") +
                     " gives " + shownOrNone(decimalComma) + "; but " + inQuotes("3.250") +
                     " gives " + shownOrNone(groupedDouble) + " as a `double`, and " +
                     inQuotes("1.000") + " gives " + shownOrNone(groupedInt) +
                     " as an `int`: digits grouped as the locale groups them pass, silently",
                 "as for its type");
}

// A widget holder as the table shows it: its text, in quotes.
std::string widgetText(Vitrine<Widget> holder)
{
    return inQuotes(holder.value().text());
}

// The rows of the table other than the locale's, from the conversions.
std::vector<std::string> measuredTypeRows()
{
    std::vector<std::string> rows;
    rows.push_back(cells(
        "`int`",
        "`1234567` gives " + written(1234567),
        inQuotes("99999999999") + " gives " + shown(Convert<int>::fromString("99999999999")) +
            ", the largest `int`: out of range gives the nearest value",
        inQuotes("99999999999") + " gives " + tried<int>("99999999999") + "; " + inQuotes(" 42 ") +
            " gives " + tried<int>(" 42 ") + ": blanks around the value are no text left over",
        standardNeeds));
    rows.push_back(cells("`unsigned`",
                         "`4294967295u` gives " + written(4294967295U),
                         inQuotes("-1") + " gives " + shown(Convert<unsigned>::fromString("-1")) +
                             ": a minus sign wraps around",
                         inQuotes("-1") + " gives " + tried<unsigned>("-1") +
                             ": a minus sign is no unsigned value",
                         standardNeeds));
    rows.push_back(rowForEach(
        "`double`, `float`, `long double`",
        sameForEach<double, float, long double>({"double", "float", "long double"}, [](auto tag) {
            using Floating = typename decltype(tag)::type;
            return "`1234567.5` gives " + written(static_cast<Floating>(1234567.5)) +
                   ": six significant digits | " + inQuotes("1.23457e+06") + " gives " +
                   shown(Convert<Floating>::fromString("1.23457e+06")) + " | " +
                   inQuotes("1.23457e+06") + " gives " + tried<Floating>("1.23457e+06") + " | " +
                   standardNeeds + " |";
        })));
    // Where the standard libraries differ, each build measures its own part.
    const std::string outOfRange = shown(Convert<double>::fromString("1e400"));
#ifdef _LIBCPP_VERSION
    const std::string libstdcxxOutOfRange = "`1.7976931348623157e+308`";
    const std::string& libcxxOutOfRange = outOfRange;
#else
    const std::string& libstdcxxOutOfRange = outOfRange;
    const std::string libcxxOutOfRange = "`inf`";
#endif
    rows.push_back(cells("`double`, out of range",
                         "",
                         inQuotes("1e400") + " gives " + libstdcxxOutOfRange +
                             ", the largest `double`, with libstdc++; " + libcxxOutOfRange +
                             " with libc++",
                         inQuotes("1e400") + " gives " + tried<double>("1e400"),
                         standardNeeds));
    rows.push_back(cells("`bool`",
                         "`true` gives " + written(true),
                         inQuotes("1") + " gives " + shown(Convert<bool>::fromString("1")) + "; " +
                             inQuotes("true") + " gives " +
                             shown(Convert<bool>::fromString("true")),
                         inQuotes("1") + " gives " + tried<bool>("1") + "; " + inQuotes("true") +
                             " gives " + tried<bool>("true"),
                         standardNeeds));
    rows.push_back(rowForEach(
        "`char`, `signed char`, `unsigned char`, `std::int8_t`, `std::uint8_t`",
        sameForEach<char, signed char, unsigned char, std::int8_t, std::uint8_t>(
            {"char", "signed char", "unsigned char", "std::int8_t", "std::uint8_t"}, [](auto tag) {
                using Small = typename decltype(tag)::type;
                return "`std::uint8_t{65}` gives " + written(static_cast<Small>(65)) +
                       ", a character | " + inQuotes("200") + " gives " +
                       shown(Convert<Small>::fromString("200")) + ", the code of `'2'` | " +
                       inQuotes("200") + " gives " + tried<Small>("200") + ": `00` is left over; " +
                       inQuotes("2") + " gives " + tried<Small>("2") + " | " + standardNeeds + " |";
            })));
    rows.push_back(cells("`std::string`",
                         "`\"hello world\"` gives " + written(std::string("hello world")),
                         inQuotes("  hello world") + " gives " +
                             inQuotes(Convert<std::string>::fromString("  hello world")) +
                             ": the first word, blanks before it skipped",
                         inQuotes("  hello world") + " gives " +
                             tried<std::string>("  hello world", inQuotes) +
                             ": a word is left over; " + inQuotes(" hello ") + " gives " +
                             tried<std::string>(" hello ", inQuotes),
                         standardNeeds));
    Vitrine<Widget> holder{Widget("I am a widget")};
    rows.push_back(cells(
        "a type of your own, such as `Vitrine<Widget>`",
        "`Widget(\"I am a widget\")` gives `" + Convert<Vitrine<Widget>>::toString(holder) + "`",
        inQuotes("I am a widget") + " gives " +
            inQuotes(Convert<Vitrine<Widget>>::fromString("I am a widget").value().text()) +
            ", as `Widget`'s `>>` reads",
        inQuotes("I am a widget") + " gives " +
            tried<Vitrine<Widget>>("I am a widget", widgetText) + "; " +
            inQuotes("I am a widget ") + " gives " +
            tried<Vitrine<Widget>>("I am a widget ", widgetText) +
            ": `Widget`'s `>>` reads once more after the last word, and fails",
        "`std::ostream& operator<<(std::ostream&, T&)`, "
        "`std::istream& operator>>(std::istream&, T&)` and a default constructor"));
    return rows;
}

std::string readme()
{
    const std::ifstream file(VITRINE_README_PATH);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The README's table, its header and the line under it included: the lines
// from its header to the first line that is not a table line.
std::vector<std::string> readmeTable()
{
    std::istringstream in(readme());
    std::vector<std::string> table;
    std::string line;
    while (std::getline(in, line) && line != tableHeader) {
    }
    if (in) {
        table.push_back(line);
    }
    while (std::getline(in, line) && line.compare(0, 1, "|") == 0) {
        table.push_back(line);
    }
    return table;
}

std::string lines(const std::vector<std::string>& table)
{
    std::string text;
    for (const std::string& line : table) {
        text += line + "\n";
    }
    return text;
}

TEST(TypeTable, TheReadmesTableIsTheOneTheConversionsGive)
{
    const std::vector<std::string> inReadme = readmeTable();
    std::vector<std::string> measured{tableHeader, "|---|---|---|---|---|"};
    for (const std::string& row : measuredTypeRows()) {
        measured.push_back(row);
    }
    // Where the locale cannot be had, its row stands as the README has it,
    // and the locale's own test below shows as skipped.
    std::optional<std::string> locale = localeRow();
    if (!locale) {
        for (const std::string& line : inReadme) {
            if (line.compare(0, localeRowStart.size(), localeRowStart) == 0) {
                locale = line;
            }
        }
    }
    measured.push_back(locale.value_or(localeRowStart + " (no such row in the README) |"));

    EXPECT_EQ(lines(inReadme), lines(measured));
}

// mingw-w64's libstdc++ knows no locale but "C": there the test does not
// exist. Elsewhere a machine may lack the locale, and it shows as skipped.
#ifndef __MINGW32__
TEST(TypeTableLocale, ConversionsFollowTheGlobalLocale)
{
    const std::optional<std::string> row = localeRow();
    if (!row) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale here, and none could be made";
    }
    EXPECT_NE(readme().find("\n" + *row + "\n"), std::string::npos)
        << "the README's table has no row\n"
        << *row;
}
#endif

// What reading a T from a stream leaves, as fromString reads it: the value as
// the table shows it, the stream's state and where the reading stopped.
template <typename T>
std::string readFrom(std::istream& in)
{
    vitrine::detail::passErrorsThrough(in);
    T value{};
    in >> value;
    std::string shownValue;
    if constexpr (std::is_same_v<T, std::string>) {
        shownValue = inQuotes(value);
    } else if constexpr (std::is_same_v<T, Vitrine<Widget>>) {
        shownValue = inQuotes(value.value().text());
    } else {
        shownValue = shown(value);
    }
    const std::ios_base::iostate state = in.rdstate();
    return shownValue + ", state " + std::to_string(state) + ", stopped at " +
           std::to_string(static_cast<long long>(in.tellg()));
}

struct ReadingCase {
    std::string (*read)(std::istream&);
    const char* type;
    std::string text;
};

// The texts that the table's fromString column reads, each as its type.
const ReadingCase tableReadings[] = {
    {readFrom<int>, "int", "99999999999"},
    {readFrom<unsigned>, "unsigned", "-1"},
    {readFrom<double>, "double", "1.23457e+06"},
    {readFrom<float>, "float", "1.23457e+06"},
    {readFrom<long double>, "long double", "1.23457e+06"},
    {readFrom<double>, "double", "1e400"},
    {readFrom<bool>, "bool", "1"},
    {readFrom<bool>, "bool", "true"},
    {readFrom<char>, "char", "200"},
    {readFrom<signed char>, "signed char", "200"},
    {readFrom<unsigned char>, "unsigned char", "200"},
    {readFrom<std::string>, "std::string", "  hello world"},
    {readFrom<Vitrine<Widget>>, "Vitrine<Widget>", "I am a widget"},
    // And those that only its tryFromString column reads.
    {readFrom<int>, "int", " 42 "},
    {readFrom<char>, "char", "2"},
    {readFrom<std::string>, "std::string", " hello "},
    {readFrom<Vitrine<Widget>>, "Vitrine<Widget>", "I am a widget "},
};

// The thread's kept reader, which fromString reads the standard library's
// types through, reads the text where it lies in every standard: it must
// read each of the table's texts as a string stream holding a copy of it
// reads them, to the same value, state and place.
TEST(KeptReader, ReadsTheTableAsACopyingStringStreamDoes)
{
    for (const ReadingCase& reading : tableReadings) {
        SCOPED_TRACE(std::string(reading.type) + " from \"" + reading.text + "\"");
        auto& kept = vitrine::detail::kept<vitrine::detail::KeptReader>();
        kept.buffer.pointAt(reading.text);
        kept.stream.clear();
        std::istringstream copying(reading.text);
        EXPECT_EQ(reading.read(kept.stream), reading.read(copying));
    }
}

// Without std::ispanstream, fromString reads a type of one's own through a
// std::istringstream, the very stream the test below compares with: there it
// does not exist.
#if defined(__cpp_lib_spanstream)

// Where the library has std::ispanstream, fromString reads the text where it
// lies: it must read each of the table's texts as a string stream holding a
// copy of it reads them, to the same value, state and place.
TEST(TextReader, ReadsTheTableAsACopyingStringStreamDoes)
{
    using Reader = decltype(vitrine::detail::textReader(std::string()));
    ASSERT_TRUE((std::is_same_v<Reader, std::ispanstream>))
        << "this library has std::ispanstream, and fromString does not read through it";
    const std::string longText(100, '7');
    EXPECT_EQ(vitrine::detail::textReader(longText).span().data(), longText.data())
        << "the reader holds a copy of the text instead of reading it where it lies";
    const auto expectTheSameReading = [](const ReadingCase& reading) {
        SCOPED_TRACE(std::string(reading.type) + " from \"" + reading.text + "\"");
        auto reader = vitrine::detail::textReader(reading.text);
        std::istringstream copying(reading.text);
        EXPECT_EQ(reading.read(reader), reading.read(copying));
    };
    for (const ReadingCase& reading : tableReadings) {
        expectTheSameReading(reading);
    }
    // The last row: both streams take the global locale when they are made.
    std::locale german;
    try {
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        return;  // The locale's own test shows as skipped.
    }
    const std::locale previous = std::locale::global(german);
    expectTheSameReading({readFrom<double>, "double under de_DE.UTF-8", "3.25"});
    std::locale::global(previous);
}
#endif

}  // namespace
