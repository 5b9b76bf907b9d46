// With FailingAllocator.cpp, a library to load into a program with LD_PRELOAD:
// from its loading until exit it fails the allocation numbered
// VITRINE_FAILING_ALLOCATION, and says at exit if the run never got there.

#include <cstdio>
#include <cstdlib>

#include "FailingAllocator.h"

namespace {

struct ArmedForTheWholeRun {
    ArmedForTheWholeRun()
    {
        const char* const setting = std::getenv("VITRINE_FAILING_ALLOCATION");
        armAllocationFailure(setting != nullptr ? std::strtol(setting, nullptr, 10) : 0);
    }
    ~ArmedForTheWholeRun()
    {
        if (!disarmAllocationFailure()) {
            std::fputs("failing allocation never reached\n", stderr);
        }
    }
    ArmedForTheWholeRun(const ArmedForTheWholeRun&) = delete;
    ArmedForTheWholeRun& operator=(const ArmedForTheWholeRun&) = delete;
} armedForTheWholeRun;

}  // namespace
