// After main returns: the wide console route must have handed std::wcout its
// own buffer back before the standard streams' last flush at exit, which would
// otherwise write through a buffer already destroyed. With the argument
// "replaced", the program gives std::wcout a buffer of its own after the route
// is made, and the route must leave that one in place. Exits 1 if not.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

#include "WideConsole.h"

namespace {

// What the exit handler checks: set in main, read after it returns.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::wstringbuf replacement;
std::wstreambuf* wcoutsOwnBuffer = nullptr;
std::wstreambuf* bufferExpectedAtExit = nullptr;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void checkWcoutsBufferAtExit()
{
    if (std::wcout.rdbuf() != bufferExpectedAtExit) {
        std::fputs("std::wcout does not have the buffer it should have at exit\n", stderr);
        std::_Exit(1);
    }
    // The replacement is destroyed before the standard streams' last flush.
    std::wcout.rdbuf(wcoutsOwnBuffer);
}

}  // namespace

int main(int argumentCount, char** arguments)
{
    const bool replaced = argumentCount > 1 && std::strcmp(arguments[1], "replaced") == 0;
    wcoutsOwnBuffer = std::wcout.rdbuf();
    bufferExpectedAtExit = replaced ? &replacement : wcoutsOwnBuffer;
    // Registered before the route is made, so it runs after the route is destroyed.
    std::atexit(checkWcoutsBufferAtExit);

    wideConsole() << L"routed\n";

    if (std::wcout.rdbuf() == wcoutsOwnBuffer) {
        std::fputs("the wide console stream is not routed\n", stderr);
        return 1;
    }
    if (replaced) {
        std::wcout.rdbuf(&replacement);
    }
    return 0;
}
