// Built without exceptions: typeName, with the demangler out of memory, ends
// the program with std::abort, as an uncaught std::bad_alloc would. Run
// without an argument, it writes the name and exits 0; with one, the first
// allocation of typeName, the demangler's, fails.

#include <cstdio>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "FailingAllocator.h"

int main(int argumentCount, char** /*arguments*/)
{
    armAllocationFailure(argumentCount > 1 ? 1 : 0);
    const std::string name = Convert<Vitrine<int>>::typeName(Vitrine<int>());
    disarmAllocationFailure();
    std::puts(name.c_str());
    return 0;
}
