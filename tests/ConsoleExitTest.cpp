// How the console streams end a run, each case in a child process of its own
// (a death test) whose exit the test judges: the wide route handing std::wcout
// its buffer back when the program exits, and flushConsole on a device that
// refuses every write. Nothing in this program touches the console streams
// outside a child, so each child meets them as a program starts with them.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "WideConsole.h"

namespace {

// What the exit handler checks: set in the child, read after it exits.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::wstringbuf replacement;
std::wstreambuf* wcoutsOwnBuffer = nullptr;
std::wstreambuf* bufferExpectedAtExit = nullptr;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// Runs after the route is destroyed: the standard streams' last flush at exit,
// still to come, must not write through a buffer already gone.
void checkWcoutsBufferAtExit()
{
    if (std::wcout.rdbuf() != bufferExpectedAtExit) {
        std::fputs("std::wcout does not have the buffer it should have at exit\n", stderr);
        std::_Exit(1);
    }
    // The replacement is destroyed before the standard streams' last flush.
    std::wcout.rdbuf(wcoutsOwnBuffer);
}

// Makes the route and exits as a return from main does, having given
// std::wcout a buffer of its own after the route if replaceAfterRoute.
[[noreturn]] void exitWithTheRoute(bool replaceAfterRoute)
{
    wcoutsOwnBuffer = std::wcout.rdbuf();
    bufferExpectedAtExit = replaceAfterRoute ? &replacement : wcoutsOwnBuffer;
    // Registered before the route is made, so it runs after the route is destroyed.
    std::atexit(checkWcoutsBufferAtExit);

    wideConsole() << L"routed\n";

    if (std::wcout.rdbuf() == wcoutsOwnBuffer) {
        std::fputs("the wide console stream is not routed\n", stderr);
        std::_Exit(1);
    }
    if (replaceAfterRoute) {
        std::wcout.rdbuf(&replacement);
    }
    std::exit(0);
}

TEST(WideRouteAtExit, HandsStdWcoutItsOwnBufferBack)
{
    EXPECT_EXIT(exitWithTheRoute(false), ::testing::ExitedWithCode(0), "");
}

TEST(WideRouteAtExit, LeavesABufferGivenAfterIt)
{
    EXPECT_EXIT(exitWithTheRoute(true), ::testing::ExitedWithCode(0), "");
}

#ifdef __linux__
// flushConsole with standard output on /dev/full and the standard streams
// unsynchronised from C's, so that each keeps its own buffer: the held text,
// written through std::cout, or straight to std::wcout if wide, fails to go
// out. Writes what flushConsole reported to standard error.
[[noreturn]] void flushOnAFullDevice(bool wide)
{
    // Standard output on /dev/full before any stream has written to it.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
    if (std::freopen("/dev/full", "w", stdout) == nullptr) {
        std::perror("/dev/full");
        std::_Exit(2);
    }
    std::ios_base::sync_with_stdio(false);

    if (wide) {
        std::wcout << L"held in std::wcout's buffer\n";
    } else {
        std::cout << "held in std::cout's buffer\n";
    }
    const ConsoleFlush flushed = flushConsole();
    std::cerr << "written: " << flushed.written << ", error: " << flushed.error << '\n';
    std::exit(0);  // as a return from main would, so that the exit handlers run
}

TEST(FlushConsoleOnAFullDevice, ReportsARefusedWriteAndItsReason)
{
    const std::string refused = "^written: 0, error: " + std::to_string(ENOSPC) + "\n$";
    EXPECT_EXIT(flushOnAFullDevice(false), ::testing::ExitedWithCode(0), refused) << "std::cout";
    EXPECT_EXIT(flushOnAFullDevice(true), ::testing::ExitedWithCode(0), refused) << "std::wcout";
}
#endif

}  // namespace
