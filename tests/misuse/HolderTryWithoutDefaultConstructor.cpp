// A holder of a type without a default constructor, tried from text.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "LackingTypes.h"

int main()
{
    return Convert<Vitrine<WithoutDefaultConstructor>>::tryFromString("1").value().value().count;
}
