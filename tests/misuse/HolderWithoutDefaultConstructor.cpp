// A holder of a type without a default constructor, built from text.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "LackingTypes.h"

int main()
{
    return Convert<Vitrine<WithoutDefaultConstructor>>::fromString("1").value().count;
}
