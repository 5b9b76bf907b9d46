// Floating-point text, which the standard libraries' streams read apart:
// tryFromString must give, on every platform, the answers of the reviewed
// table tests/floating-point-texts.txt, for each type and a holder of it;
// every text that toString writes for a value that is not finite must be one
// of the table's texts, and every text it writes for a normal number must
// read back.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

// One row of the table: where it is, the locale it is read under ("" for the
// program's own), its text, and the answers for float, double and long double.
struct TextRow {
    int line = 0;
    std::string locale;
    std::string text;
    std::array<std::string, 3> answers;
};

void PrintTo(const TextRow& row, std::ostream* out)
{
    *out << "line " << row.line << ": \"" << row.text << '"';
}

// The table's rows; a line that is no row becomes one whose answers say so,
// and fails, as does a table that cannot be read.
std::vector<TextRow> tableRows()
{
    std::ifstream file(VITRINE_FLOATING_TEXTS_PATH);
    std::vector<TextRow> rows;
    if (!file) {
        rows.push_back({0, "", "(no table at " VITRINE_FLOATING_TEXTS_PATH ")", {}});
    }
    std::string locale;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream fields(line);
        std::string first;
        if (!(fields >> first) || first[0] == '#') {
            continue;
        }
        if (first == "locale") {
            fields >> locale;
            continue;
        }
        TextRow row{number, locale, "", {}};
        const std::size_t open = line.find('"');
        const std::size_t close = line.find('"', open + 1);
        fields.str(close == std::string::npos ? "" : line.substr(close + 1));
        fields.clear();
        std::string rest;
        if (open == std::string::npos || close == std::string::npos ||
            !(fields >> row.answers[0] >> row.answers[1] >> row.answers[2]) || fields >> rest) {
            row.text = "(not a row: " + line + ")";
        } else {
            row.text = line.substr(open + 1, close - open - 1);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<TextRow> rowsUnder(bool ownLocale)
{
    std::vector<TextRow> chosen;
    for (const TextRow& row : tableRows()) {
        if (row.locale.empty() == ownLocale) {
            chosen.push_back(row);
        }
    }
    return chosen;
}

// A number as the table writes it: max_digits10 significant digits, in the
// "C" locale.
template <typename Floating>
std::string shown(Floating number)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(std::numeric_limits<Floating>::max_digits10);
    out << number;
    return out.str();
}

// The same number, zeros told apart by their sign.
template <typename Floating>
bool sameNumber(Floating first, Floating second)
{
    return first == second && std::signbit(first) == std::signbit(second);
}

// What tryFromString gives for text, as the table writes an answer: none,
// the number's digits, or, where any digits will do, value. A holder must answer as its
// value does, or the answer says how it differs.
template <typename Floating>
std::string answer(const std::string& text, bool anyDigits)
{
    const std::optional<Floating> read = Convert<Floating>::tryFromString(text);
    std::optional<Vitrine<Floating>> held = Convert<Vitrine<Floating>>::tryFromString(text);
    if (held.has_value() != read.has_value() || (read && !sameNumber(held->value(), *read))) {
        return "a holder's answer differs from its value's";
    }
    if (!read) {
        return "none";
    }
    if (anyDigits) {
        const Floating streamReads = Convert<Floating>::fromString(text);
        return sameNumber(*read, streamReads)
                   ? "value"
                   : shown(*read) + ", where the stream reads " + shown(streamReads);
    }
    return shown(*read);
}

const std::array<const char*, 3> typeNames{"float", "double", "long double"};

void expectTheTablesAnswers(const TextRow& row)
{
    const std::array<std::string, 3> given{
        answer<float>(row.text, row.answers[0] == "value"),
        answer<double>(row.text, row.answers[1] == "value"),
        answer<long double>(row.text, row.answers[2] == "value")};
    for (std::size_t type = 0; type < given.size(); ++type) {
        if (row.answers.at(type) != "-") {
            EXPECT_EQ(given.at(type), row.answers.at(type)) << "read as " << typeNames.at(type);
        }
    }
}

class FloatingText : public ::testing::TestWithParam<TextRow> {};

std::string rowName(const ::testing::TestParamInfo<TextRow>& row)
{
    return "line" + std::to_string(row.param.line);
}

TEST_P(FloatingText, GivesTheTablesAnswerOnEveryLibrary)
{
    expectTheTablesAnswers(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, FloatingText, ::testing::ValuesIn(rowsUnder(true)), rowName);

// mingw-w64's libstdc++ knows no locale but "C": there the rows read under
// another are not registered. Elsewhere a machine may lack the locale, and
// they show as skipped.
#ifndef __MINGW32__
class FloatingTextUnderLocale : public ::testing::TestWithParam<TextRow> {};

TEST_P(FloatingTextUnderLocale, GivesTheTablesAnswerOnEveryLibrary)
{
    std::locale named;
    try {
        named = std::locale(GetParam().locale);
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no " << GetParam().locale << " locale here, and none could be made";
    }
    const std::locale previous = std::locale::global(named);
    expectTheTablesAnswers(GetParam());
    std::locale::global(previous);
}

INSTANTIATE_TEST_SUITE_P(Table,
                         FloatingTextUnderLocale,
                         ::testing::ValuesIn(rowsUnder(false)),
                         rowName);
#endif

// The judgement after the extraction, given what some library's stream may
// read of a text, so that each of its rules is held on every library and for
// each type, also where the library's own stream never reads such a text.
enum class Read {
    number,
    smallestSubnormal,
    smallestNormal,
    nextAfterTheSmallestNormal,
    largest,
    infinity,
    minusInfinity,
    notANumber
};

struct ReadNumber {
    const char* text;
    Read read;
    double number;  // What is read, if a number: one that every type holds.
    bool value;
};

void PrintTo(const ReadNumber& read, std::ostream* out)
{
    *out << '"' << read.text << "\" read as " << static_cast<int>(read.read) << ' ' << read.number;
}

template <typename Floating>
Floating numberRead(const ReadNumber& read)
{
    using Limits = std::numeric_limits<Floating>;
    switch (read.read) {
    case Read::smallestSubnormal:
        return Limits::denorm_min();
    case Read::smallestNormal:
        return -Limits::min();
    case Read::nextAfterTheSmallestNormal:
        return std::nextafter(Limits::min(), Floating(1));
    case Read::largest:
        return Limits::max();
    case Read::infinity:
        return Limits::infinity();
    case Read::minusInfinity:
        return -Limits::infinity();
    case Read::notANumber:
        return Limits::quiet_NaN();
    case Read::number:
        break;
    }
    return static_cast<Floating>(read.number);
}

template <typename Floating>
bool judged(const ReadNumber& read)
{
    return vitrine::detail::readsAlikeEverywhere(read.text, numberRead<Floating>(read));
}

class ReadsAlikeEverywhere : public ::testing::TestWithParam<ReadNumber> {};

TEST_P(ReadsAlikeEverywhere, TakesDecimalTextOfANormalNumberOrZeroAlone)
{
    EXPECT_EQ(judged<float>(GetParam()), GetParam().value) << "as float";
    EXPECT_EQ(judged<double>(GetParam()), GetParam().value) << "as double";
    EXPECT_EQ(judged<long double>(GetParam()), GetParam().value) << "as long double";
}

// No stream reads a text without a digit as a number, but the judgement of
// one still ends at the text's end ("-").
INSTANTIATE_TEST_SUITE_P(
    Judgements,
    ReadsAlikeEverywhere,
    ::testing::Values(ReadNumber{"3.25", Read::number, 3.25, true},
                      ReadNumber{"-1e5", Read::number, -1e5, true},
                      ReadNumber{"0", Read::number, 0.0, true},
                      ReadNumber{"-0", Read::number, -0.0, true},
                      ReadNumber{"0.000e-400", Read::number, 0.0, true},
                      ReadNumber{"0e1", Read::number, 0.0, true},
                      ReadNumber{"0.5", Read::number, 0.5, true},
                      ReadNumber{"5e0", Read::number, 5.0, true},
                      ReadNumber{"-", Read::number, 0.0, true},
                      ReadNumber{"0x1p3", Read::number, 8.0, false},
                      ReadNumber{" +0x1p3", Read::number, 8.0, false},
                      ReadNumber{"-0X1", Read::number, -1.0, false},
                      ReadNumber{"0X1A", Read::number, 26.0, false},
                      ReadNumber{"0x0", Read::number, 0.0, false},
                      ReadNumber{"0X0", Read::number, 0.0, false},
                      ReadNumber{"1e-400", Read::number, 0.0, false},
                      ReadNumber{"-0.9e-400", Read::number, -0.0, false},
                      ReadNumber{"0.0001E-400", Read::number, 0.0, false},
                      ReadNumber{"1e-5000", Read::smallestSubnormal, 0, false},
                      ReadNumber{"-2.2250738585072012e-308", Read::smallestNormal, 0, false},
                      ReadNumber{
                          "2.2250738585072019e-308", Read::nextAfterTheSmallestNormal, 0, true},
                      ReadNumber{"1.7976931348623157e+308", Read::largest, 0, true},
                      ReadNumber{"1e5000", Read::infinity, 0, false},
                      ReadNumber{"-inf", Read::minusInfinity, 0, false},
                      ReadNumber{"nan", Read::notANumber, 0, false}));

template <typename Floating>
std::string written(Floating number)
{
    Vitrine<Floating> holder(number);
    return Convert<Vitrine<Floating>>::toString(holder);
}

// The texts toString writes for the values that are not finite, of each sign.
template <typename Floating>
std::set<std::string> nonFiniteTexts()
{
    using Limits = std::numeric_limits<Floating>;
    std::set<std::string> texts;
    for (const Floating number :
         {Limits::infinity(), Limits::quiet_NaN(), Limits::signaling_NaN()}) {
        texts.insert(written(number));
        texts.insert(written(std::copysign(number, Floating(-1))));
    }
    return texts;
}

// The README names them; mingw-w64 writes a not-a-number without its sign.
TEST(FloatingText, TheTableHoldsEveryTextToStringWritesForAValueNotFinite)
{
#ifdef __MINGW32__
    const std::set<std::string> expected{"-inf", "inf", "nan"};
#else
    const std::set<std::string> expected{"-inf", "-nan", "inf", "nan"};
#endif
    EXPECT_EQ(nonFiniteTexts<float>(), expected);
    EXPECT_EQ(nonFiniteTexts<double>(), expected);
    EXPECT_EQ(nonFiniteTexts<long double>(), expected);
    std::set<std::string> inTable;
    for (const TextRow& row : rowsUnder(true)) {
        if (row.answers == std::array<std::string, 3>{"none", "none", "none"}) {
            inTable.insert(row.text);
        }
    }
    for (const std::string& text : expected) {
        EXPECT_EQ(inTable.count(text), 1U) << "the table has no row \"" << text << "\" of none";
    }
}

// The README and the table name them: their six digits are no value.
TEST(FloatingText, TheSmallestNormalNumbersAreWrittenAsTextOfNoValue)
{
    EXPECT_EQ(written(std::numeric_limits<double>::min()), "2.22507e-308");
    std::set<std::string> noFloat;
    std::set<std::string> noDouble;
    for (const TextRow& row : rowsUnder(true)) {
        if (row.answers[0] == "none") {
            noFloat.insert(row.text);
        }
        if (row.answers[1] == "none") {
            noDouble.insert(row.text);
        }
    }
    EXPECT_EQ(noFloat.count(written(std::numeric_limits<float>::min())), 1U);
    EXPECT_EQ(noDouble.count(written(std::numeric_limits<double>::min())), 1U);
}

// Numbers spread over the whole range of normal ones, both signs, from a
// fixed seed: each the same on every platform of the same long double.
template <typename Floating>
std::vector<Floating> normalNumbers(std::size_t count)
{
    using Limits = std::numeric_limits<Floating>;
    std::mt19937_64 bits(20270104);
    const auto exponents = static_cast<std::uint64_t>(Limits::max_exponent - Limits::min_exponent);
    std::vector<Floating> numbers{
        Limits::max(), Limits::lowest(), Floating(1), Floating(-1), Limits::epsilon()};
    // A fraction in [0.5, 1) of as many random bits as the type holds, up
    // to 62, and an exponent of a normal number.
    constexpr int drawn = Limits::digits < 63 ? Limits::digits - 1 : 62;
    while (numbers.size() < count) {
        const Floating fraction =
            Floating(0.5) + std::ldexp(static_cast<Floating>(bits() >> (64 - drawn)), -(drawn + 1));
        const int exponent = Limits::min_exponent + static_cast<int>(bits() % (exponents + 1));
        const Floating number = std::ldexp(fraction, exponent);
        numbers.push_back((bits() & 1U) != 0 ? -number : number);
    }
    return numbers;
}

// The six digits of the smallest normal numbers, rounded down, are a number
// below the smallest normal one, a subnormal number: their texts are no value
// (the table's rows of them), and the loop leaves them out.
template <typename Floating>
bool writtenAsSubnormal(Floating number)
{
    return std::fabs(number) < std::numeric_limits<Floating>::min() * Floating(1.00001);
}

template <typename Floating>
void expectWrittenTextsReadBack()
{
    std::size_t failures = 0;
    std::string first;
    for (const Floating number : normalNumbers<Floating>(3000)) {
        if (writtenAsSubnormal(number)) {
            continue;
        }
        const std::string text = written(number);
        const std::optional<Floating> read = Convert<Floating>::tryFromString(text);
        if (!read || !sameNumber(*read, Convert<Floating>::fromString(text))) {
            ++failures;
            first = first.empty() ? text : first;
        }
    }
    EXPECT_EQ(failures, 0U) << "the first text that does not read back: \"" << first << '"';
}

TEST(FloatingText, EveryTextToStringWritesForANormalNumberReadsBack)
{
    expectWrittenTextsReadBack<float>();
    expectWrittenTextsReadBack<double>();
    expectWrittenTextsReadBack<long double>();
}

}  // namespace
