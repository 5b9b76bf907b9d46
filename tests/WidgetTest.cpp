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

struct ExtractionCase {
    const char* name;
    const char* initialText;
    const char* input;
    const char* expectedText;
    bool endsAtEndOfInput;
    bool endsFailed;
};

void PrintTo(const ExtractionCase& extraction, std::ostream* out)
{
    *out << extraction.name;
}

class WidgetExtractionCases : public ::testing::TestWithParam<ExtractionCase> {};

TEST_P(WidgetExtractionCases, AppendsEachWordAndABlank)
{
    const ExtractionCase& extraction = GetParam();
    Widget widget(extraction.initialText);
    std::istringstream in(extraction.input);

    in >> widget;

    EXPECT_EQ(widget.text(), extraction.expectedText);
    EXPECT_EQ(in.eof(), extraction.endsAtEndOfInput);
    EXPECT_EQ(in.fail(), extraction.endsFailed);
    EXPECT_FALSE(in.bad());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs,
    WidgetExtractionCases,
    ::testing::Values(
        ExtractionCase{"Empty", "", "", "", true, true},
        ExtractionCase{"WhitespaceOnly", "", " \t\n \r", "", true, true},
        ExtractionCase{"Sentence", "", "I am a widget", "I am a widget ", true, false},
        ExtractionCase{
            "MixedWhitespace", "", "  I   am\ta\nwidget  ", "I am a widget ", true, true},
        ExtractionCase{"TrailingBlank", "", "I am a widget ", "I am a widget ", true, true},
        ExtractionCase{"AppendsToTheOldText", "x", "y z", "xy z ", true, false},
        ExtractionCase{"SingleWord", "", "word", "word ", true, false}),
    [](const ::testing::TestParamInfo<ExtractionCase>& extraction) {
        return extraction.param.name;
    });

TEST(WidgetExtraction, AStreamAtItsEndGivesNothingMore)
{
    Widget widget;
    std::istringstream in("one two");
    in >> widget;
    ASSERT_EQ(widget.text(), "one two ");

    in >> widget;

    EXPECT_EQ(widget.text(), "one two ");
    EXPECT_EQ(in.rdstate(), std::ios_base::eofbit);
}

TEST(WidgetExtraction, AFailedStreamIsLeftAsItIs)
{
    Widget widget("kept");
    std::istringstream in("unread words");
    in.setstate(std::ios_base::failbit);

    in >> widget;

    EXPECT_EQ(widget.text(), "kept");
    EXPECT_EQ(in.rdstate(), std::ios_base::failbit);
    EXPECT_EQ(in.rdbuf()->in_avail(), 12);
}

TEST(WidgetInsertion, WritesTheTextAsAnyTextIsWritten)
{
    Widget empty;
    Widget shortWidget("ab");

    std::ostringstream out;
    out << std::setw(5) << empty;
    EXPECT_EQ(out.str(), "     ");
    EXPECT_EQ(out.width(), 0);

    out << '|' << std::left << std::setfill('.') << std::setw(6) << shortWidget << shortWidget;
    EXPECT_EQ(out.str(), "     |ab....ab");
}

TEST(WidgetInsertion, WritesEveryByteOfTheTextNulsIncluded)
{
    using namespace std::string_literals;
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
