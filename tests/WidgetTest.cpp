// Widget's stream operators, and Vitrine and Convert serving it as they
// serve the built-in types.

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <type_traits>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Widget.h"

namespace {

// A text becomes a widget only where asked: the constructor is explicit.
static_assert(!std::is_convertible_v<std::string, Widget>);
static_assert(std::is_constructible_v<Widget, std::string>);

// The state and the unread count are checked beside the text, because two inputs can give the same
// text and still leave the stream differently.
struct ExtractionCase {
    const char* name;
    const char* initialText;
    std::ios_base::iostate stateBefore;
    const char* input;
    const char* expectedText;
    std::ios_base::iostate stateAfter;
    std::streamsize unreadAfter;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in place
// of the struct's raw bytes.
void PrintTo(const ExtractionCase& extraction, std::ostream* out)
{
    *out << extraction.name;
}

class WidgetExtractionCases : public ::testing::TestWithParam<ExtractionCase> {};

// While the stream is good: each word and a blank appended, the stream left
// in the state the last read set, and nothing read from a stream that is no
// longer good.
TEST_P(WidgetExtractionCases, AppendsEachWordAndABlank)
{
    const ExtractionCase& extraction = GetParam();
    Widget widget(extraction.initialText);
    std::istringstream in(extraction.input);
    // Setting goodbit adds no bits, so the ordinary cases start with a stream still good.
    in.setstate(extraction.stateBefore);

    in >> widget;

    EXPECT_EQ(widget.text(), extraction.expectedText);
    EXPECT_EQ(in.rdstate(), extraction.stateAfter);
    // For a string buffer this counts the characters not yet read: "unread words" must still have
    // all 12 after a stream that had failed beforehand.
    EXPECT_EQ(in.rdbuf()->in_avail(), extraction.unreadAfter);
}

constexpr std::ios_base::iostate good = std::ios_base::goodbit;
constexpr std::ios_base::iostate atEnd = std::ios_base::eofbit;
constexpr std::ios_base::iostate failed = std::ios_base::failbit;
// A read that skips blanks to the end and finds no word sets both bits, while one whose word runs
// up to the end sets eofbit alone.
constexpr std::ios_base::iostate failedAtEnd = std::ios_base::eofbit | std::ios_base::failbit;

INSTANTIATE_TEST_SUITE_P(
    Inputs,
    WidgetExtractionCases,
    ::testing::Values(
        ExtractionCase{"Empty", "", good, "", "", failedAtEnd, 0},
        ExtractionCase{"WhitespaceOnly", "", good, " \t\n \r", "", failedAtEnd, 0},
        ExtractionCase{"Sentence", "", good, "I am a widget", "I am a widget ", atEnd, 0},
        ExtractionCase{
            "MixedWhitespace", "", good, "  I   am\ta\nwidget  ", "I am a widget ", failedAtEnd, 0},
        ExtractionCase{
            "TrailingBlank", "", good, "I am a widget ", "I am a widget ", failedAtEnd, 0},
        ExtractionCase{"AppendsToTheOldText", "x", good, "y z", "xy z ", atEnd, 0},
        ExtractionCase{"SingleWord", "", good, "word", "word ", atEnd, 0},
        ExtractionCase{"AStreamAtItsEnd", "one two ", atEnd, "", "one two ", atEnd, 0},
        ExtractionCase{"AFailedStream", "kept", failed, "unread words", "kept", failed, 12}),
    [](const ::testing::TestParamInfo<ExtractionCase>& extraction) {
        // The name becomes part of the test's name, so it must be unique here and hold only
        // letters and digits.
        return extraction.param.name;
    });

TEST(WidgetInsertion, WritesTheTextAsAnyTextIsWritten)
{
    Widget empty;
    Widget shortWidget("ab");

    std::ostringstream out;
    // Even an empty text is padded to the full width, and the width is then used up.
    out << std::setw(5) << empty;
    EXPECT_EQ(out.str(), "     ");
    EXPECT_EQ(out.width(), 0);

    // The width covers only the first widget: "ab" gets four dots to make six characters, and the
    // second "ab" gets none.
    out << '|' << std::left << std::setfill('.') << std::setw(6) << shortWidget << shortWidget;
    EXPECT_EQ(out.str(), "     |ab....ab");
}

TEST(WidgetInsertion, WritesEveryByteOfTheTextNulsIncluded)
{
    using namespace std::string_literals;
    // The s suffix keeps all four characters; a plain literal passed as a pointer would end at the
    // first nul.
    Widget widget("a\0b\0"s);

    std::ostringstream out;
    out << widget;

    EXPECT_EQ(out.str(), "a\0b\0"s);
}

TEST(WidgetHolder, DefaultHoldsTheEmptyText)
{
    EXPECT_EQ(Vitrine<Widget>().value().text(), "");
}

TEST(WidgetHolder, HoldsItsOwnCopy)
{
    Widget widget("original");
    Vitrine<Widget> holder(widget);

    widget.text() = "changed";

    EXPECT_EQ(holder.value().text(), "original");
}

// Extraction puts a blank after each word, so the first pass makes the text one character longer.
// The second pass skips that blank as whitespace and appends its own, which gives the same text
// again.
TEST(WidgetHolder, TextAndBackSettlesAfterTheFirstPass)
{
    using Conversion = Convert<Vitrine<Widget>>;
    Vitrine<Widget> holder(Widget("I am a widget"));

    const std::string text = Conversion::toString(holder);
    EXPECT_EQ(text, "I am a widget");
    Vitrine<Widget> rebuilt = Conversion::fromString(text);
    EXPECT_EQ(rebuilt.value().text(), "I am a widget ");

    const std::string settledText = Conversion::toString(rebuilt);
    EXPECT_EQ(settledText, "I am a widget ");
    EXPECT_EQ(Conversion::fromString(settledText).value().text(), "I am a widget ");
}

TEST(WidgetHolder, TypeNameIsTheHoldersWhenGivenTheBareWidget)
{
    const Widget widget("anything");
    const Vitrine<Widget> holder(widget);

    EXPECT_EQ(Convert<Vitrine<Widget>>::typeName(widget), "Vitrine<Widget>");
    EXPECT_EQ(Convert<Vitrine<Widget>>::typeName(holder), "Vitrine<Widget>");
}

}  // namespace
