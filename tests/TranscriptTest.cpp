// The built vitrine-demo, run as a child process: what it writes, whatever
// it is started with, and how it ends when standard output refuses its writes.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

// The text with each line end as standard output in text mode writes it:
// "\r\n" on Windows, "\n" elsewhere.
std::string withPlatformLineEnds(const std::string& text)
{
#ifdef _WIN32
    std::string converted;
    for (const char character : text) {
        if (character == '\n') {
            converted += '\r';
        }
        converted += character;
    }
    return converted;
#else
    return text;
#endif
}

const std::string& expectedTranscript()
{
    static const std::string transcript = [] {
        std::ifstream file(EXPECTED_TRANSCRIPT_PATH, std::ios::binary);
        return withPlatformLineEnds(
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    }();
    return transcript;
}

// The message for a refused write up to its reason, as the manual page gives
// it (its template's hyphen escaped, its reason in italics), or "" where the
// page gives none.
std::string refusedWriteMessage()
{
    std::ifstream file(VITRINE_MANUAL_PATH, std::ios::binary);
    const std::string page(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>{});
    const std::string reason = R"(: \fI\%reason\fP")";
    const std::size_t end = page.find(reason);
    const std::size_t begin = page.rfind('"', end);
    if (end == std::string::npos || begin == std::string::npos) {
        return "";
    }
    std::string message;
    for (std::size_t at = begin + 1; at < end; ++at) {
        if (page.compare(at, 2, "\\-") != 0) {
            message += page[at];
        }
    }
    return message + ": ";
}

// Starts the demo as set up, through the emulator that runs the build's
// programs where it cross-compiles for another Linux: qemu-user runs the
// demo's own code, but a program it starts only as the host's kernel would.
ProgramOutcome runDemo(ProgramSetup setup)
{
    const std::vector<std::string> launcher{VITRINE_DEMO_LAUNCHER};
    if (launcher.empty()) {
        return runProgram(VITRINE_DEMO_PATH, setup);
    }
    std::vector<std::string> arguments(launcher.begin() + 1, launcher.end());
    arguments.emplace_back(VITRINE_DEMO_PATH);
    arguments.insert(arguments.end(), setup.arguments.begin(), setup.arguments.end());
    setup.arguments = arguments;
    return runProgram(launcher.front(), setup);
}

struct StartCase {
    const char* name;
    ProgramSetup setup;
};

void PrintTo(const StartCase& start, std::ostream* out)
{
    *out << start.name;
}

class TranscriptTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(TranscriptTest, WritesTheTranscriptAndExitsZero)
{
    ASSERT_FALSE(expectedTranscript().empty()) << "cannot read " << EXPECTED_TRANSCRIPT_PATH;

    const ProgramOutcome outcome = runDemo(GetParam().setup);

    EXPECT_EQ(outcome.standardOutput, expectedTranscript());
    EXPECT_EQ(outcome.standardError, "");
    EXPECT_EQ(outcome.exitStatus, 0);
}

std::string caseName(const ::testing::TestParamInfo<StartCase>& start)
{
    return start.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Starts,
    TranscriptTest,
    ::testing::Values(StartCase{"Plain", {}},
                      StartCase{"OneArgument", {{"--help"}}},
                      StartCase{"SeveralArguments", {{"x", "", "-v", "42"}}},
                      StartCase{"ClosedInput", {{}, InputSetup::closed}},
                      StartCase{
                          "EmptyEnvironment",
                          {{}, InputSetup::empty, OutputSetup::captured, EnvironmentSetup::empty}}),
    caseName);

// A write into a pipe whose reader has gone fails with EPIPE, but Windows'
// C run-time turns the system's error for it, ERROR_NO_DATA, into EINVAL.
#ifdef _WIN32
constexpr int pipeWithoutReader = EINVAL;
#else
constexpr int pipeWithoutReader = EPIPE;
#endif

// A standard output that refuses the demo's writes, and the errno that the
// refused write gives, whose text the message ends with.
struct RefusalCase {
    const char* name;
    OutputSetup output;
    int reason;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class RefusedOutputTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedOutputTest, ReportsTheFailureWithItsReasonAndExitsOne)
{
    const ProgramOutcome outcome = runDemo({{}, InputSetup::empty, GetParam().output});

    const std::string said = refusedWriteMessage() + std::strerror(GetParam().reason) + "\n";
    EXPECT_EQ(outcome.standardError, withPlatformLineEnds(said));
    EXPECT_EQ(outcome.exitStatus, 1);
}

std::string refusalName(const ::testing::TestParamInfo<RefusalCase>& refusal)
{
    return refusal.param.name;
}

const RefusalCase refusals[] = {
// Windows has no device that refuses every write.
#ifndef _WIN32
    {"DeviceFull", OutputSetup::full, ENOSPC},
#endif
    {"Closed", OutputSetup::closed, EBADF},
    {"ReaderGone", OutputSetup::readerGone, pipeWithoutReader},
};

INSTANTIATE_TEST_SUITE_P(Outputs, RefusedOutputTest, ::testing::ValuesIn(refusals), refusalName);

// As in a shell, where SIGPIPE keeps its default disposition: a write into a
// pipe whose reader has gone ends the demo by that signal, with no message.
// Windows has no SIGPIPE.
#ifndef _WIN32
TEST(DefaultSigpipe, APipeWithoutReaderEndsTheDemoSilently)
{
    const ProgramOutcome outcome = runDemo({{}, InputSetup::empty, OutputSetup::readerGoneSigpipe});

    EXPECT_EQ(outcome.standardError, "");
    EXPECT_EQ(outcome.exitStatus, -1);
    EXPECT_EQ(outcome.terminatingSignal, SIGPIPE);
}
#endif

}  // namespace
