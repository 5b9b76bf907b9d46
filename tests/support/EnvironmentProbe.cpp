// A program that does nothing but ask for one variable of the environment,
// VITRINE_ENVIRONMENT_PROBE, built as the demo is: what it is seen to ask
// for beyond that one, every file it opens and whatever memcheck finds in it
// is the machinery's.

#include <cstdlib>
#include <iostream>

int main()
{
    // The value is of no use: the asking is what is looked for.
    static_cast<void>(std::getenv("VITRINE_ENVIRONMENT_PROBE"));
    return std::cout.good() ? EXIT_SUCCESS : EXIT_FAILURE;
}
