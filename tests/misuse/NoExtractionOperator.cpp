// A holder of a type without an extraction operator, built from text.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

struct Opaque {};

int main()
{
    const Vitrine<Opaque> holder = Convert<Vitrine<Opaque>>::fromString("text");
    static_cast<void>(holder);
}
