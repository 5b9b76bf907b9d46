// Checks that fail on purpose, each on a holder: GoogleTest's message must
// show the value held, which it prints through the holders' PrintTo.

#include <gtest/gtest.h>

#include <string>

#include <vitrine/Vitrine.h>

#include "Label.h"

// Beside the holder, where GoogleTest's comparisons find it.
inline bool operator==(Vitrine<Label> holder, Vitrine<Label> other)
{
    return holder.value().text == other.value().text;
}

namespace {

bool holdsAnEvenNumber(Vitrine<int> holder)
{
    return holder.value() % 2 == 0;
}

bool holdsNothing(Vitrine<std::string> holder)
{
    return holder.value().empty();
}

TEST(HeldValues, ShowInFailedChecks)
{
    Vitrine<int> count(41);
    EXPECT_PRED1(holdsAnEvenNumber, count);
    const Vitrine<std::string> greeting(std::string("hello world"));
    EXPECT_PRED1(holdsNothing, greeting);
    Vitrine<Label> label(Label{"I am a label"});
    EXPECT_EQ(label, Vitrine<Label>(Label{"another label"}));
}

}  // namespace
