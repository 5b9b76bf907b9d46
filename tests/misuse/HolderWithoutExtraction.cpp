// A holder of a type without an extraction operator, built from text.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "LackingTypes.h"

int main()
{
    return Convert<Vitrine<WithoutExtraction>>::fromString("1").value().count;
}
