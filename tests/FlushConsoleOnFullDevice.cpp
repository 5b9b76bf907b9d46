// flushConsole with standard output on /dev/full and the standard streams
// unsynchronised from C's, so that each keeps its own buffer: the held text
// fails to go out, and flushConsole must say so. With the argument "narrow"
// the program writes through std::cout alone, with "wide" straight to
// std::wcout alone. Exits 0 if flushConsole reports the failure and its
// reason, the device's ENOSPC, 1 if not.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "WideConsole.h"

int main(int argumentCount, char** arguments)
{
    const bool wide = argumentCount > 1 && std::strcmp(arguments[1], "wide") == 0;
    // Standard output on /dev/full before any stream has written; stdout
    // keeps the stream, and the C library closes it at exit.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
    if (std::freopen("/dev/full", "w", stdout) == nullptr) {
        std::perror("/dev/full");
        return 2;
    }
    std::ios_base::sync_with_stdio(false);

    if (wide) {
        std::wcout << L"held in std::wcout's buffer\n";
    } else {
        std::cout << "held in std::cout's buffer\n";
    }
    const ConsoleFlush flushed = flushConsole();
    if (flushed.written) {
        std::fputs("flushConsole reported text refused by /dev/full as written\n", stderr);
        return 1;
    }
    if (flushed.error != ENOSPC) {
        std::cerr << "flushConsole gave the reason " << flushed.error << ", not ENOSPC (" << ENOSPC
                  << ")\n";
        return 1;
    }
    return 0;
}
