// Convert's operations when one allocation fails: for each allocation a call
// makes in turn, the call either throws or gives what it gives without failures.
// A wrong value or name returned as if nothing had happened is the fault.

#include <gtest/gtest.h>

#include <ios>
#include <new>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "FailingAllocator.h"
#include "Widget.h"

namespace {

// Runs call once as it is, then once for each allocation it makes with that
// allocation failing. Returns how many allocations there were.
template <typename Call>
long expectEachFailureThrowsOrChangesNothing(Call call)
{
    const auto expected = call();
    long failAt = 1;
    for (;; ++failAt) {
        armAllocationFailure(failAt);
        try {
            const auto result = call();
            if (!disarmAllocationFailure()) {
                break;
            }
            EXPECT_EQ(result, expected) << "allocation " << failAt << " failed unreported";
        } catch (const std::bad_alloc&) {
            disarmAllocationFailure();
        } catch (const std::ios_base::failure&) {
            disarmAllocationFailure();
        }
    }
    return failAt - 1;
}

const std::string longWidgetText = "forty characters of text in four words..";
const std::string longWidgetWords = "several words, long enough for the heap, each read alone";

TEST(FailingAllocation, ToStringThrowsOrGivesTheText)
{
    Vitrine<int> number(42);
    Vitrine<double> fraction(3.1415927);
    Vitrine<Widget> widget(Widget{longWidgetText});

    expectEachFailureThrowsOrChangesNothing(
        [&] { return Convert<Vitrine<int>>::toString(number); });
    expectEachFailureThrowsOrChangesNothing(
        [&] { return Convert<Vitrine<double>>::toString(fraction); });
    EXPECT_GT(expectEachFailureThrowsOrChangesNothing(
                  [&] { return Convert<Vitrine<Widget>>::toString(widget); }),
              0);
}

TEST(FailingAllocation, FromStringThrowsOrGivesTheValue)
{
    expectEachFailureThrowsOrChangesNothing(
        [] { return Convert<Vitrine<int>>::fromString("42").value(); });
    EXPECT_GT(expectEachFailureThrowsOrChangesNothing([] {
                  return Convert<Vitrine<Widget>>::fromString(longWidgetWords).value().text();
              }),
              0);
}

// Apart, because one platform's library cannot give what the test asks.
TEST(FailingAllocation, DoubleFromStringThrowsOrGivesTheValue)
{
#ifdef __MINGW32__
    GTEST_SKIP() << "mingw-w64's libstdc++ catches an exhausted allocation inside its "
                    "floating-point conversion and reports it as unreadable text";
#endif
    expectEachFailureThrowsOrChangesNothing(
        [] { return Convert<Vitrine<double>>::fromString("3.14159").value(); });
}

TEST(FailingAllocation, TypeNameThrowsOrGivesTheName)
{
    expectEachFailureThrowsOrChangesNothing([] { return Convert<Vitrine<int>>::typeName(0); });
    expectEachFailureThrowsOrChangesNothing([] { return Convert<Vitrine<double>>::typeName(0.0); });
    expectEachFailureThrowsOrChangesNothing(
        [] { return Convert<Vitrine<Widget>>::typeName(Vitrine<Widget>()); });
}

// Without this, the type-name test could pass without ever failing one of the
// demangler's allocations, which come from malloc.
TEST(FailingAllocation, ReachesTheDemanglersAllocations)
{
    if (!failsCAllocations()) {
        GTEST_SKIP() << "malloc cannot be replaced here; only operator new fails";
    }
    armAllocationFailure(0);
    const std::string name = Convert<Vitrine<Widget>>::typeName(Vitrine<Widget>());
    disarmAllocationFailure();

    EXPECT_EQ(name, "Vitrine<Widget>");
    EXPECT_GT(countedCAllocations(), 0);
}

}  // namespace
