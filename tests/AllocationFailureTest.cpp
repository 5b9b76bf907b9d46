// Convert's operations when one allocation fails: for each allocation a call
// makes in turn, the call either throws std::bad_alloc or gives what it gives
// without failures. A wrong value, or the failure reported as another error, is the fault.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ios>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "FailingAllocator.h"
#include "Widget.h"

// From the failing allocator's build, 0 or 1: without it the malloc test
// below would silently not exist.
#ifndef VITRINE_REPLACES_C_ALLOCATION
#error "VITRINE_REPLACES_C_ALLOCATION must come from the failing allocator's build"
#endif

namespace {

// What a sweep expects to meet: a call that allocates nothing shows it, and a
// sweep that meets no allocation where it expects some has shown nothing.
enum class Allocations { none, some };

// What an exhausted allocation may surface as.
enum class Surfaces { asBadAlloc, asBadAllocOrRefusedWrite };

// libc++'s string buffer catches an exhausted allocation while its text grows
// and refuses the write instead, which the stream reports as
// std::ios_base::failure; elsewhere a write that runs out of memory throws
// std::bad_alloc like any other call.
#ifdef _LIBCPP_VERSION
constexpr Surfaces exhaustedWrite = Surfaces::asBadAllocOrRefusedWrite;
#else
constexpr Surfaces exhaustedWrite = Surfaces::asBadAlloc;
#endif

// Runs call once as it is, then once for each allocation it makes with that
// allocation failing, and checks that there were as many as expected.
// GoogleTest's macros count as branches of their own.
// NOLINTBEGIN(readability-function-cognitive-complexity)
template <typename Call>
void expectEachFailureThrowsOrChangesNothing(Allocations expected,
                                             Call call,
                                             Surfaces surfaces = Surfaces::asBadAlloc)
{
    const auto withoutFailures = call();
    long failAt = 1;
    for (;; ++failAt) {
        armAllocationFailure(failAt);
        try {
            const auto result = call();
            if (!disarmAllocationFailure()) {
                break;
            }
            EXPECT_EQ(result, withoutFailures) << "allocation " << failAt << " failed unreported";
        } catch (const std::bad_alloc&) {
            disarmAllocationFailure();
        } catch (const std::ios_base::failure&) {
            disarmAllocationFailure();
            if (surfaces != Surfaces::asBadAllocOrRefusedWrite) {
                ADD_FAILURE() << "allocation " << failAt
                              << " failed as std::ios_base::failure, not as std::bad_alloc";
            }
        }
    }
    const long allocations = failAt - 1;
    if (expected == Allocations::none) {
        EXPECT_EQ(allocations, 0) << "the call allocates";
    } else {
        EXPECT_GT(allocations, 0) << "the sweep met no allocation, so it showed nothing";
    }
}
// NOLINTEND(readability-function-cognitive-complexity)

// What reading a small number allocates depends on the library: libstdc++
// gathers a floating-point number's characters in a string of its own, and
// mingw-w64's allocates once as it reads an integer too.
#ifdef _LIBCPP_VERSION
constexpr Allocations readingADouble = Allocations::none;
#else
constexpr Allocations readingADouble = Allocations::some;
#endif
#ifdef __MINGW32__
constexpr Allocations readingAnInt = Allocations::some;
#else
constexpr Allocations readingAnInt = Allocations::none;
#endif

const std::string longWidgetText = "forty characters of text in four words..";
const std::string longWidgetWords = "several words, long enough for the heap, each read alone";

// A small number's text fits in a string's own storage, and the stream that
// writes it asks for none: writing one allocates nothing.
TEST(FailingAllocation, ToStringThrowsOrGivesTheText)
{
    Vitrine<int> number(42);
    Vitrine<double> fraction(3.1415927);
    Vitrine<Widget> widget(Widget{longWidgetText});

    expectEachFailureThrowsOrChangesNothing(
        Allocations::none, [&] { return Convert<Vitrine<int>>::toString(number); });
    expectEachFailureThrowsOrChangesNothing(
        Allocations::none, [&] { return Convert<Vitrine<double>>::toString(fraction); });
    expectEachFailureThrowsOrChangesNothing(
        Allocations::some,
        [&] { return Convert<Vitrine<Widget>>::toString(widget); },
        exhaustedWrite);
    // Longer than a string's own storage: the thread's kept writer grows.
    std::string longWord(40, 'w');
    expectEachFailureThrowsOrChangesNothing(
        Allocations::some,
        [&] { return Convert<std::string>::toString(longWord); },
        exhaustedWrite);
}

TEST(FailingAllocation, FromStringThrowsOrGivesTheValue)
{
    expectEachFailureThrowsOrChangesNothing(
        readingAnInt, [] { return Convert<Vitrine<int>>::fromString("42").value(); });
    expectEachFailureThrowsOrChangesNothing(Allocations::some, [] {
        return Convert<Vitrine<Widget>>::fromString(longWidgetWords).value().text();
    });
}

// An exhausted allocation is an error, not text that is no value: it throws
// std::bad_alloc, and never gives an empty optional.
TEST(FailingAllocation, TryFromStringThrowsOrGivesTheValue)
{
    expectEachFailureThrowsOrChangesNothing(readingAnInt, [] {
        const std::optional<Vitrine<int>> read = Convert<Vitrine<int>>::tryFromString("42");
        return read ? std::to_string(Vitrine<int>(*read).value()) : "no value";
    });
    expectEachFailureThrowsOrChangesNothing(Allocations::some, [] {
        const std::optional<Vitrine<Widget>> read =
            Convert<Vitrine<Widget>>::tryFromString(longWidgetWords);
        return read ? Vitrine<Widget>(*read).value().text() : "no value";
    });
    // A word too long for a string's own storage: the extraction allocates
    // its text inside the stream operation.
    const std::string longWord(40, 'w');
    expectEachFailureThrowsOrChangesNothing(Allocations::some, [&] {
        const std::optional<std::string> read = Convert<std::string>::tryFromString(longWord);
        return read ? *read : "no value";
    });
}

// Apart, because one platform's library cannot give what the test asks:
// mingw-w64's libstdc++ catches an exhausted allocation inside its
// floating-point conversion and reports it as unreadable text.
#ifndef __MINGW32__
TEST(FailingAllocation, DoubleFromStringThrowsOrGivesTheValue)
{
    expectEachFailureThrowsOrChangesNothing(
        readingADouble, [] { return Convert<Vitrine<double>>::fromString("3.14159").value(); });
}
#endif

// The names fit in a string's own storage; the demangler allocates its
// buffer with malloc, which fails here only where it can be replaced.
TEST(FailingAllocation, TypeNameThrowsOrGivesTheName)
{
    const Allocations demangler = failsCAllocations() ? Allocations::some : Allocations::none;
    expectEachFailureThrowsOrChangesNothing(demangler,
                                            [] { return Convert<Vitrine<int>>::typeName(0); });
    expectEachFailureThrowsOrChangesNothing(demangler,
                                            [] { return Convert<Vitrine<double>>::typeName(0.0); });
    expectEachFailureThrowsOrChangesNothing(
        demangler, [] { return Convert<Vitrine<Widget>>::typeName(Vitrine<Widget>()); });
}

// Without this, the type-name test could pass without ever failing one of the
// demangler's allocations, which come from malloc. Only where the build can
// replace malloc (glibc, and no sanitizer with a malloc of its own); elsewhere
// only operator new fails.
#if VITRINE_REPLACES_C_ALLOCATION
TEST(FailingAllocation, ReachesTheDemanglersAllocations)
{
    ASSERT_TRUE(failsCAllocations());
    armAllocationFailure(0);
    const std::string name = Convert<Vitrine<Widget>>::typeName(Vitrine<Widget>());
    disarmAllocationFailure();

    EXPECT_EQ(name, "Vitrine<Widget>");
    EXPECT_GT(countedCAllocations(), 0);
}
#endif

// Whether the library has C++20's view(), which came with the rvalue str()
// that hands a string stream's text out without copying it.
template <typename Stream, typename = void>
struct HasView : std::false_type {
};

template <typename Stream>
struct HasView<Stream, std::void_t<decltype(std::declval<Stream&>().view())>> : std::true_type {
};

template <typename Call>
long allocationsOf(Call call)
{
    armAllocationFailure(0);
    call();
    disarmAllocationFailure();
    return countedAllocations();
}

// toString moves the stream's text out where the library can, and copies it,
// one allocation more than the stream's own, where it cannot.
TEST(AllocationCount, ToStringCopiesTheTextOnlyWhereTheLibraryCannotMoveIt)
{
    std::string text(1000, 'x');
    const long streamAlone = allocationsOf([&] {
        std::ostringstream out;
        out << text;
    });
    const long conversion = allocationsOf([&] { return Convert<std::string>::toString(text); });

    EXPECT_GT(streamAlone, 0);
    EXPECT_EQ(conversion - streamAlone, HasView<std::ostringstream>::value ? 0 : 1);
}

// The blocks that a call takes from operator new and has not given back by
// its return.
template <typename Call>
long keptBlocksOf(Call call)
{
    armAllocationFailure(0);
    call();
    disarmAllocationFailure();
    return countedAllocations() - countedReleases();
}

struct KeepingCase {
    const char* conversion;
    std::function<void()> call;
};

// A conversion keeps nothing from the heap past its return, however long its
// text: the thread's kept streams hold none between calls, and a 64 MiB text
// converted once is not kept by them.
TEST(AllocationCount, AConversionKeepsNothingFromTheHeapPastItsReturn)
{
    std::string huge(std::size_t{64} << 20, 'w');
    Vitrine<std::string> heldHuge(huge);
    const std::string hugeNumber = std::string(std::size_t{64} << 20, ' ') + "42";
    int number = 42;
    Vitrine<Widget> widget(Widget{longWidgetText});
    const KeepingCase cases[] = {
        {"toString of a huge std::string", [&] { Convert<std::string>::toString(huge); }},
        {"toString of a held huge std::string",
         [&] { Convert<Vitrine<std::string>>::toString(heldHuge); }},
        {"fromString of a huge word", [&] { Convert<std::string>::fromString(huge); }},
        {"tryFromString of a huge word", [&] { Convert<std::string>::tryFromString(huge); }},
        {"tryFromString of a number after huge blanks",
         [&] { Convert<Vitrine<int>>::tryFromString(hugeNumber); }},
        {"toString of an int", [&] { Convert<int>::toString(number); }},
        {"toString of a widget", [&] { Convert<Vitrine<Widget>>::toString(widget); }},
        {"fromString of widget words",
         [] { Convert<Vitrine<Widget>>::fromString(longWidgetWords); }},
    };
    for (const KeepingCase& keeping : cases) {
        EXPECT_EQ(keptBlocksOf(keeping.call), 0) << keeping.conversion;
    }
}

// Nor does a conversion whose writing runs out of memory: the thread's kept
// writer, grown before the failure, is ended with the call.
TEST(AllocationCount, AConversionThatRunsOutOfMemoryKeepsNothingFromTheHeap)
{
    std::string longWord(std::size_t{4096}, 'w');
    long failAt = 1;
    for (;; ++failAt) {
        armAllocationFailure(failAt);
        try {
            Convert<std::string>::toString(longWord);
        } catch (const std::bad_alloc&) {
        } catch (const std::ios_base::failure&) {
        }
        if (!disarmAllocationFailure()) {
            break;
        }
        // The failed allocation gave no block; the exception itself comes
        // from malloc and goes back through free.
        EXPECT_EQ(countedAllocations() - 1 - countedCAllocations() - countedReleases(), 0)
            << "allocation " << failAt << " failed";
    }
    EXPECT_GT(failAt, 2) << "no allocation failed after the writer had grown";
}

// The standard library's types are read where the text lies: a long text
// costs no allocation more than a short one.
TEST(AllocationCount, ReadsTheLibrarysTypesWhereTheTextLies)
{
    const std::string longText = std::string(1000, ' ') + "42";
    EXPECT_EQ(allocationsOf([&] { return Convert<int>::tryFromString(longText); }),
              allocationsOf([] { return Convert<int>::tryFromString("42"); }));
    EXPECT_EQ(allocationsOf([&] { return Convert<Vitrine<int>>::fromString(longText); }),
              allocationsOf([] { return Convert<Vitrine<int>>::fromString("42"); }));
}

}  // namespace
