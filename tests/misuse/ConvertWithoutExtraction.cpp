// A type without an extraction operator, built from text by Convert itself.
#include <vitrine/Convert.h>

struct Opaque {};

int main()
{
    const Opaque value = Convert<Opaque>::fromString("text");
    static_cast<void>(value);
}
