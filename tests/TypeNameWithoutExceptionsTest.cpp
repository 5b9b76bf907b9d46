// Built without exceptions: typeName gives the holder's name, and where the
// demangler runs out of memory ends the program with std::abort, as an
// uncaught std::bad_alloc would; a write that runs out of memory cuts its
// text short and leaves the next conversion whole.

#include <gtest/gtest.h>

#include <csignal>
#include <string>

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

// The first allocation of writing a text longer than a string holds in its
// own storage grows the stream's buffer: it fails, and the write stops where
// the storage ends, reporting nothing. The thread's writer, failed, is put
// back in order for the next call. Not with libc++, whose string buffer is
// compiled into the unit, here without exceptions, so that the exhausted
// allocation cannot be caught inside the write.
#ifndef _LIBCPP_VERSION
TEST(ConversionsWithoutExceptions, WriteInFullAfterAWriteThatRanOutOfMemory)
{
    std::string text(std::string().capacity() + 1, 'x');
    int number = 42;
    armAllocationFailure(1);
    const std::string cut = Convert<std::string>::toString(text);
    disarmAllocationFailure();

    EXPECT_EQ(cut, text.substr(0, std::string().capacity()));
    EXPECT_EQ(Convert<int>::toString(number), "42");
    EXPECT_EQ(Convert<std::string>::toString(text), text);
}
#endif

}  // namespace
