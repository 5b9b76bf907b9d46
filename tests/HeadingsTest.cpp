// The heading and line-break objects, with the narrow console stream's buffer
// swapped for a string, which then receives the wide writes as well.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Headings.h"
#include "WideConsole.h"

using namespace std::string_literals;

namespace {

// Sends std::cout to a string for the life of the test and restores it, with
// clean stream states, afterwards.
class ConsoleCapture {
public:
    ConsoleCapture() : previous_(std::cout.rdbuf(captured_.rdbuf())) {}
    ~ConsoleCapture()
    {
        std::cout.rdbuf(previous_);
        std::cout.clear();
        std::wcout.clear();
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string written() const { return captured_.str(); }
    void sendTo(std::streambuf* buffer) { std::cout.rdbuf(buffer); }

private:
    std::ostringstream captured_;
    std::streambuf* previous_;
};

// Puts a stand-in into one of the global function objects for the life of the test.
template <typename Signature>
class Replacement {
public:
    Replacement(std::function<Signature>& global, std::function<Signature> standIn)
        : global_(global), original_(std::exchange(global, std::move(standIn)))
    {
    }
    ~Replacement() { global_ = std::move(original_); }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

private:
    std::function<Signature>& global_;
    std::function<Signature> original_;
};

// A buffer that takes no character.
class RefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

struct WriteCase {
    const char* name;
    std::function<void()> write;
    std::string expected;
};

void PrintTo(const WriteCase& write, std::ostream* out)
{
    *out << write.name;
}

class HeadingOutputTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(HeadingOutputTest, WritesExactly)
{
    ConsoleCapture console;
    GetParam().write();
    EXPECT_EQ(console.written(), GetParam().expected);
}

const std::string multiByteText = "\xC3\xA9t\xC3\xA9";  // "été": three letters in five bytes

INSTANTIATE_TEST_SUITE_P(
    Writes,
    HeadingOutputTest,
    ::testing::Values(
        WriteCase{"Major",
                  [] { majorHeading("Demonstrating Templates"); },
                  "\n  Demonstrating Templates\n " + std::string(25, '=')},
        WriteCase{"Minor",
                  [] { minorHeading("Vitrine<int> and Convert<Vitrine<int>>"); },
                  "\n  Vitrine<int> and Convert<Vitrine<int>>\n " + std::string(40, '-')},
        WriteCase{"EmptyText", [] { minorHeading(""); }, "\n  \n --"},
        WriteCase{"TextStopsAtNulButRuleCountsAll",
                  [] { ruledHeading("ab\0cd"s, '*'); },
                  "\n  ab\n *******"},
        WriteCase{"RuleCountsBytesNotLetters",
                  [] { majorHeading(multiByteText); },
                  "\n  " + multiByteText + "\n ======="},
        WriteCase{"NulRuleCharacter", [] { ruledHeading("abc", '\0'); }, "\n  abc\n "},
        WriteCase{"NoLineBreaks", [] { lineBreaks(0); }, ""},
        WriteCase{"TwoLineBreaks", [] { lineBreaks(2); }, "\n\n"},
        WriteCase{"HeadingsInARow",
                  [] {
                      minorHeading("A");
                      minorHeading("B");
                  },
                  "\n  A\n ---\n  B\n ---"},
        WriteCase{"HeadingsWithABreakBetween",
                  [] {
                      minorHeading("A");
                      lineBreak();
                      minorHeading("B");
                  },
                  "\n  A\n ---\n\n  B\n ---"},
        WriteCase{"WideWriteThenNarrow",
                  [] {
                      lineBreak();
                      std::cout << "narrow";
                      wideConsole() << L" wide";
                  },
                  "\nnarrow wide"}),
    [](const ::testing::TestParamInfo<WriteCase>& write) { return write.param.name; });

TEST(HeadingDependents, CallTheCurrentRuledHeadingWithTheTextItself)
{
    std::vector<std::pair<const std::string*, char>> calls;
    const Replacement<void(const std::string&, char)> recorder(
        ruledHeading,
        [&calls](const std::string& text, char rule) { calls.emplace_back(&text, rule); });

    const std::string text = "Heading";
    majorHeading(text);
    minorHeading(text);

    const std::vector<std::pair<const std::string*, char>> expected{{&text, '='}, {&text, '-'}};
    EXPECT_EQ(calls, expected);
}

TEST(HeadingDependents, LineBreaksCallsTheCurrentLineBreakOncePerCount)
{
    int calls = 0;
    const Replacement<void()> counter(lineBreak, [&calls] { ++calls; });

    lineBreaks(0);
    EXPECT_EQ(calls, 0);
    lineBreaks(3);
    EXPECT_EQ(calls, 3);
}

TEST(ConsoleFailures, AWideWriteTheNarrowBufferRefusesFailsTheWideStream)
{
    ConsoleCapture console;
    RefusingBuffer refusing;
    console.sendTo(&refusing);

    lineBreak();

    EXPECT_TRUE(std::wcout.bad());
    EXPECT_FALSE(flushConsole());
}

TEST(ConsoleFailures, ANarrowWriteThatFailsIsReportedByTheFlush)
{
    ConsoleCapture console;
    RefusingBuffer refusing;
    console.sendTo(&refusing);

    std::cout << "lost";

    EXPECT_FALSE(flushConsole());
}

// The "C" locale's narrow characters are single bytes: ASCII alone with glibc,
// the bytes 0 to 255 with Windows' C run-time. A CJK character is neither.
TEST(ConsoleFailures, AWideCharacterTheLocaleCannotConvertFailsInsteadOfGarbling)
{
    ConsoleCapture console;

    wideConsole() << L"a\u4e2db";

    EXPECT_TRUE(std::wcout.bad());
    EXPECT_EQ(console.written(), "a");
}

TEST(ConsoleFailures, HealthyWritesFlushAsSuccess)
{
    ConsoleCapture console;
    majorHeading("Fine");
    lineBreaks(1);
    EXPECT_TRUE(flushConsole());
}

}  // namespace
