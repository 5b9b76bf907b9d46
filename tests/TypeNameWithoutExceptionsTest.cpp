// Built without exceptions: typeName gives the holder's name, and where the
// demangler runs out of memory ends the program with std::abort, as an
// uncaught std::bad_alloc would.

#include <gtest/gtest.h>

#include <csignal>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "FailingAllocator.h"

namespace {

TEST(TypeNameWithoutExceptions, GivesTheName)
{
    EXPECT_EQ(Convert<Vitrine<int>>::typeName(Vitrine<int>()), "Vitrine<int>");
}

TEST(TypeNameWithoutExceptions, AbortsWhereTheDemanglerRunsOutOfMemory)
{
    // The first allocation of typeName is the demangler's.
    EXPECT_EXIT(
        {
            armAllocationFailure(1);
            static_cast<void>(Convert<Vitrine<int>>::typeName(Vitrine<int>()));
        },
        ::testing::KilledBySignal(SIGABRT),
        "");
}

}  // namespace
