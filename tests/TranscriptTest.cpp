// The built vitrine-demo, run as a child process: what it writes, whatever
// it is started with, and how it ends when standard output refuses its writes.

#include <gtest/gtest.h>

#include <csignal>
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

class RefusedOutputTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(RefusedOutputTest, ReportsTheFailureAndExitsOne)
{
    if (!outputSetupExists(GetParam().setup.output)) {
        GTEST_SKIP() << "this platform has no such output";
    }
    const ProgramOutcome outcome = runDemo(GetParam().setup);

    EXPECT_EQ(outcome.standardError,
              withPlatformLineEnds("vitrine-demo: cannot write to standard output\n"));
    EXPECT_EQ(outcome.exitStatus, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs,
    RefusedOutputTest,
    ::testing::Values(StartCase{"DeviceFull", {{}, InputSetup::empty, OutputSetup::full}},
                      StartCase{"Closed", {{}, InputSetup::empty, OutputSetup::closed}},
                      StartCase{"ReaderGone", {{}, InputSetup::empty, OutputSetup::readerGone}}),
    caseName);

// As in a shell, where SIGPIPE keeps its default disposition: a write into a
// pipe whose reader has gone ends the demo by that signal, with no message.
TEST(DefaultSigpipe, APipeWithoutReaderEndsTheDemoSilently)
{
    if (!outputSetupExists(OutputSetup::readerGoneSigpipe)) {
        GTEST_SKIP() << "this platform has no SIGPIPE";
    }
#ifndef _WIN32
    const ProgramOutcome outcome = runDemo({{}, InputSetup::empty, OutputSetup::readerGoneSigpipe});

    EXPECT_EQ(outcome.standardError, "");
    EXPECT_EQ(outcome.exitStatus, -1);
    EXPECT_EQ(outcome.terminatingSignal, SIGPIPE);
#endif
}

}  // namespace
