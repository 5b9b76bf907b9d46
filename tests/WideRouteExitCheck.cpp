// After main returns: the wide console route must have handed std::wcout its
// own buffer back before the standard streams' last flush at exit, which would
// otherwise write through a buffer already destroyed. Exits 1 if it has not.

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "WideConsole.h"

namespace {

std::wstreambuf* wcoutsOwnBuffer = nullptr;

void checkWcoutHasItsOwnBuffer()
{
    if (std::wcout.rdbuf() != wcoutsOwnBuffer) {
        std::fputs("std::wcout still writes through the route at exit\n", stderr);
        std::_Exit(1);
    }
}

}  // namespace

int main()
{
    wcoutsOwnBuffer = std::wcout.rdbuf();
    // Registered before the route is made, so it runs after the route is destroyed.
    std::atexit(checkWcoutHasItsOwnBuffer);

    wideConsole() << L"routed\n";

    if (std::wcout.rdbuf() == wcoutsOwnBuffer) {
        std::fputs("the wide console stream is not routed\n", stderr);
        return 1;
    }
    return 0;
}
