// A type without an insertion operator, turned into text by Convert itself.
#include <vitrine/Convert.h>

struct Opaque {};

int main()
{
    Opaque value;
    return static_cast<int>(Convert<Opaque>::toString(value).size());
}
