// A holder of a type without an insertion operator, turned into text.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

struct Opaque {};

int main()
{
    Vitrine<Opaque> holder;
    return static_cast<int>(Convert<Vitrine<Opaque>>::toString(holder).size());
}
