// What Convert does, type by type, as the README's table tells it: each row
// here runs the conversions and writes the table row from what they gave,
// and the README must hold that row as it stands. A row that the library
// and the README tell differently fails, whichever of them changed.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Widget.h"

namespace {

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
    out << std::boolalpha << value;
    return "`" + out.str() + "`";
}

std::string shown(std::uint8_t value)
{
    return shown(static_cast<int>(value));
}

std::string inQuotes(const std::string& text)
{
    return "`\"" + text + "\"`";
}

struct TableRow {
    const char* name;
    // Runs the conversions and gives the row as the README writes it.
    std::function<std::string()> row;
};

void PrintTo(const TableRow& row, std::ostream* out)
{
    *out << row.name;
}

std::string cells(const std::string& type,
                  const std::string& toStringCell,
                  const std::string& fromStringCell,
                  const std::string& needs)
{
    return "| " + type + " | " + toStringCell + " | " + fromStringCell + " | " + needs + " |";
}

const std::string standardNeeds = "the standard's `<<` and `>>`";

const TableRow tableRows[] = {
    {"Int",
     [] {
         return cells("`int`",
                      "`1234567` gives " + written(1234567),
                      inQuotes("99999999999") + " gives " +
                          shown(Convert<int>::fromString("99999999999")) +
                          ", the largest `int`: out of range gives the nearest value",
                      standardNeeds);
     }},
    {"Unsigned",
     [] {
         return cells("`unsigned`",
                      "`4294967295u` gives " + written(4294967295U),
                      inQuotes("-1") + " gives " + shown(Convert<unsigned>::fromString("-1")) +
                          ": a minus sign wraps around",
                      standardNeeds);
     }},
    {"Double",
     [] {
         return cells("`double`, `float`, `long double`",
                      "`1234567.5` gives " + written(1234567.5) + ": six significant digits",
                      inQuotes("1.23457e+06") + " gives " +
                          shown(Convert<double>::fromString("1.23457e+06")),
                      standardNeeds);
     }},
    // Where the standard libraries differ, each build checks its own part.
    {"DoubleOutOfRange",
     [] {
         const std::string read = shown(Convert<double>::fromString("1e400"));
#ifdef _LIBCPP_VERSION
         const std::string libstdcxx = "`1.7976931348623157e+308`";
         const std::string& libcxx = read;
#else
         const std::string& libstdcxx = read;
         const std::string libcxx = "`inf`";
#endif
         return cells("`double`, out of range",
                      "",
                      inQuotes("1e400") + " gives " + libstdcxx +
                          ", the largest `double`, with libstdc++; " + libcxx + " with libc++",
                      standardNeeds);
     }},
    {"Bool",
     [] {
         return cells("`bool`",
                      "`true` gives " + written(true),
                      inQuotes("1") + " gives " + shown(Convert<bool>::fromString("1")) + "; " +
                          inQuotes("true") + " gives " + shown(Convert<bool>::fromString("true")),
                      standardNeeds);
     }},
    {"SmallIntegers",
     [] {
         return cells("`char`, `signed char`, `unsigned char`, `std::int8_t`, `std::uint8_t`",
                      "`std::uint8_t{65}` gives " + written(std::uint8_t{65}) + ", a character",
                      inQuotes("200") + " gives " +
                          shown(Convert<std::uint8_t>::fromString("200")) + ", the code of `'2'`",
                      standardNeeds);
     }},
    {"String",
     [] {
         return cells("`std::string`",
                      "`\"hello world\"` gives " + written(std::string("hello world")),
                      inQuotes("  hello world") + " gives " +
                          inQuotes(Convert<std::string>::fromString("  hello world")) +
                          ": the first word, blanks before it skipped",
                      standardNeeds);
     }},
    {"UserType",
     [] {
         Vitrine<Widget> holder{Widget("I am a widget")};
         return cells(
             "a type of your own, such as `Vitrine<Widget>`",
             "`Widget(\"I am a widget\")` gives `" + Convert<Vitrine<Widget>>::toString(holder) +
                 "`",
             inQuotes("I am a widget") + " gives " +
                 inQuotes(Convert<Vitrine<Widget>>::fromString("I am a widget").value().text()) +
                 ", as `Widget`'s `>>` reads",
             "`std::ostream& operator<<(std::ostream&, T&)`, "
             "`std::istream& operator>>(std::istream&, T&)` and a default constructor");
     }},
};

std::string readme()
{
    const std::ifstream file(VITRINE_README_PATH);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class TypeTable : public ::testing::TestWithParam<TableRow> {};

TEST_P(TypeTable, TheReadmeHoldsTheRowAsTheConversionsGiveIt)
{
    const std::string row = GetParam().row();
    EXPECT_NE(readme().find("\n" + row + "\n"), std::string::npos)
        << "the README's table has no row\n"
        << row;
}

INSTANTIATE_TEST_SUITE_P(Rows,
                         TypeTable,
                         ::testing::ValuesIn(tableRows),
                         [](const ::testing::TestParamInfo<TableRow>& row) {
                             return row.param.name;
                         });

// The streams take the program's global locale: one that groups digits with
// a point and writes a decimal comma, made by the build where the machine
// has none (localedef, Debian: locales).
TEST(TypeTableLocale, ConversionsFollowTheGlobalLocale)
{
    std::locale german;
    try {
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale here, and none could be made";
    }
    const std::locale previous = std::locale::global(german);
    const std::string row =
        cells("any, after `std::locale::global(std::locale(\"de_DE.UTF-8\"))`",
              "`1234567` gives " + written(1234567) + "; `3.25` gives " + written(3.25),
              inQuotes("3.25") + " gives " + shown(Convert<double>::fromString("3.25")) +
                  " as a `double`: text read under another locale can change its value",
              "as for its type");
    std::locale::global(previous);

    EXPECT_NE(readme().find("\n" + row + "\n"), std::string::npos)
        << "the README's table has no row\n"
        << row;
}

}  // namespace
