// Checks that fail on purpose, each on a holder: Catch2's message must show
// the value held, which it writes through the README's StringMaker. Built
// with VITRINE_FAULT_INFO_OF_A_HOLDER or VITRINE_FAULT_INFO_WRITES_A_HOLDER,
// it must not compile: Catch2's INFO writes a const reference.
#define CATCH_CONFIG_MAIN
// The framework, through the README's lines, in place of its own header.
#include "CatchHolders.h"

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
    INFO("held: " << Convert<Vitrine<int>>::toString(count));
#if defined(VITRINE_FAULT_INFO_OF_A_HOLDER)
    INFO(count);
#elif defined(VITRINE_FAULT_INFO_WRITES_A_HOLDER)
    INFO("held: " << count);
#endif
    CHECK(count == 42);
    REQUIRE(count == 43);
}
