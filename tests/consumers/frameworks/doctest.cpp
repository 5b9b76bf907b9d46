// Checks that fail on purpose, each on a holder: doctest's message must show
// the value held, which it writes through the README's StringMaker.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
// The framework, through the README's lines, in place of its own header.
#include "DoctestHolders.h"

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Label.h"

// Beside the holder, where the framework's comparisons find it.
inline bool operator==(Vitrine<int> holder, int number)
{
    return holder.value() == number;
}

TEST_CASE("held values show in failed checks")
{
    Vitrine<int> count(41);
    Vitrine<Label> label(Label{"I am a label"});
    CAPTURE(label);
    INFO(count);
    INFO("held: " << count);
    CHECK(count == 42);
    REQUIRE(count == 43);
}
