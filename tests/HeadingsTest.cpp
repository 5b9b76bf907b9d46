// The heading and line-break objects, with the narrow console stream's buffer
// swapped for a string, which then receives the wide writes as well.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ConsoleCapture.h"
#include "Headings.h"
#include "WideConsole.h"

using namespace std::string_literals;

namespace {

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
    std::function<Signature>&
        global_;  // NOLINT(cppcoreguidelines-avoid-const-or-ref-data-members):
                  // the global it restores
    std::function<Signature> original_;
};

// Makes the wide route, then puts the buffer under std::wcout in its place;
// returns the route's buffer.
std::wstreambuf* replaceTheWideRoute(std::wstreambuf* buffer)
{
    wideConsole();
    return std::wcout.rdbuf(buffer);
}

// Gives std::wcout a string of its own besides the captured std::cout, so
// that what each stream receives shows apart. The wide route is handed back
// to std::wcout afterwards.
class SplitConsole {
public:
    SplitConsole() : wideBefore_(replaceTheWideRoute(wide_.rdbuf())) {}
    ~SplitConsole() { std::wcout.rdbuf(wideBefore_); }
    SplitConsole(const SplitConsole&) = delete;
    SplitConsole& operator=(const SplitConsole&) = delete;

    std::string narrow() const { return narrow_.written(); }
    std::wstring wide() const { return wide_.str(); }

private:
    ConsoleCapture narrow_;
    std::wostringstream wide_;
    std::wstreambuf* wideBefore_;
};

// What a write gives on the console, both streams together, and what of it
// each stream receives: the text lines std::cout, the rule lines and line
// breaks std::wcout.
struct WriteCase {
    const char* name;
    std::function<void()> write;
    std::string console;
    std::string narrow;
    std::wstring wide;
};

void PrintTo(const WriteCase& write, std::ostream* out)
{
    *out << write.name;
}

class HeadingOutputTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(HeadingOutputTest, WritesExactly)
{
    const ConsoleCapture console;
    GetParam().write();
    EXPECT_EQ(console.written(), GetParam().console);
}

TEST_P(HeadingOutputTest, EachPartGoesToItsOwnStream)
{
    const SplitConsole console;
    GetParam().write();
    EXPECT_EQ(console.narrow(), GetParam().narrow);
    EXPECT_TRUE(console.wide() == GetParam().wide) << "the wide stream received something else";
}

const std::string multiByteText = "\xC3\xA9t\xC3\xA9";  // "été": three letters in five bytes

INSTANTIATE_TEST_SUITE_P(
    Writes,
    HeadingOutputTest,
    ::testing::Values(
        WriteCase{"Major",
                  [] { majorHeading("Demonstrating Templates"); },
                  "\n  Demonstrating Templates\n " + std::string(25, '='),
                  "\n  Demonstrating Templates",
                  L"\n " + std::wstring(25, L'=')},
        WriteCase{"Minor",
                  [] { minorHeading("Vitrine<int> and Convert<Vitrine<int>>"); },
                  "\n  Vitrine<int> and Convert<Vitrine<int>>\n " + std::string(40, '-'),
                  "\n  Vitrine<int> and Convert<Vitrine<int>>",
                  L"\n " + std::wstring(40, L'-')},
        WriteCase{"Ruled", [] { ruledHeading("a", '~'); }, "\n  a\n ~~~", "\n  a", L"\n ~~~"},
        WriteCase{"EmptyText", [] { minorHeading(""); }, "\n  \n --", "\n  ", L"\n --"},
        WriteCase{"TextStopsAtNulButRuleCountsAll",
                  [] { ruledHeading("ab\0cd"s, '*'); },
                  "\n  ab\n *******",
                  "\n  ab",
                  L"\n *******"},
        WriteCase{"RuleCountsBytesNotLetters",
                  [] { majorHeading(multiByteText); },
                  "\n  " + multiByteText + "\n =======",
                  "\n  " + multiByteText,
                  L"\n ======="},
        WriteCase{
            "NulRuleCharacter", [] { ruledHeading("abc", '\0'); }, "\n  abc\n ", "\n  abc", L"\n "},
        WriteCase{"LineBreak", [] { lineBreak(); }, "\n", "", L"\n"},
        WriteCase{"NoLineBreaks", [] { lineBreaks(0); }, "", "", L""},
        WriteCase{"TwoLineBreaks", [] { lineBreaks(2); }, "\n\n", "", L"\n\n"},
        WriteCase{"HeadingsInARow",
                  [] {
                      minorHeading("A");
                      minorHeading("B");
                  },
                  "\n  A\n ---\n  B\n ---",
                  "\n  A\n  B",
                  L"\n ---\n ---"},
        WriteCase{"HeadingsWithABreakBetween",
                  [] {
                      minorHeading("A");
                      lineBreak();
                      minorHeading("B");
                  },
                  "\n  A\n ---\n\n  B\n ---",
                  "\n  A\n  B",
                  L"\n ---\n\n ---"},
        WriteCase{"WideWriteThenNarrow",
                  [] {
                      lineBreak();
                      std::cout << "narrow";
                      wideConsole() << L" wide";
                  },
                  "\nnarrow wide",
                  "narrow",
                  L"\n wide"}),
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

// Each heading is a modifiable global: a stand-in can take its place.
TEST(HeadingDependents, EachHeadingTakesAStandIn)
{
    std::string calls;
    const Replacement<void(const std::string&)> major(
        majorHeading, [&calls](const std::string& text) { calls += "major " + text + ";"; });
    const Replacement<void(const std::string&)> minor(
        minorHeading, [&calls](const std::string& text) { calls += "minor " + text + ";"; });
    const Replacement<void(unsigned int)> breaks(
        lineBreaks, [&calls](unsigned int count) { calls += std::to_string(count) + ";"; });
    majorHeading("a");
    minorHeading("b");
    lineBreaks(2);
    EXPECT_EQ(calls, "major a;minor b;2;");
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
    // The write failed before the flush: whatever errno holds now is no reason of it.
    errno = EIO;
    const ConsoleFlush flushed = flushConsole();
    EXPECT_FALSE(flushed.written);
    EXPECT_EQ(flushed.error, 0);
}

TEST(ConsoleFailures, ANarrowWriteThatFailsIsReportedByTheFlush)
{
    ConsoleCapture console;
    RefusingBuffer refusing;
    console.sendTo(&refusing);

    std::cout << "lost";
    errno = EIO;
    const ConsoleFlush flushed = flushConsole();

    EXPECT_FALSE(flushed.written);
    EXPECT_EQ(flushed.error, 0);
}

// The "C" locale's narrow characters are single bytes: ASCII alone with glibc,
// the bytes 0 to 255 with Windows' C run-time. A CJK character is neither.
TEST(ConsoleFailures, AWideCharacterTheLocaleCannotConvertFailsInsteadOfGarbling)
{
    const ConsoleCapture console;

    wideConsole() << L"a\u4e2db";

    EXPECT_TRUE(std::wcout.bad());
    EXPECT_EQ(console.written(), "a");
}

TEST(ConsoleFailures, HealthyWritesFlushAsSuccess)
{
    const ConsoleCapture console;
    majorHeading("Fine");
    lineBreaks(1);
    EXPECT_TRUE(flushConsole().written);
}

}  // namespace
