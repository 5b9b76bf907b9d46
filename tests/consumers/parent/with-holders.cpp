// The parent's code that links the holders is built as their C++17, and
// their headers give it no warning.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

static_assert(__cplusplus >= 201703L, "Vitrine::holders left the parent's code below C++17");

int parentConverts()
{
    Vitrine<int> held(42);
    return Convert<Vitrine<int>>::fromString(Convert<Vitrine<int>>::toString(held)).value();
}
