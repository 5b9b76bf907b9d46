// A holder of a type without an extraction operator, tried from text.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "LackingTypes.h"

int main()
{
    return Convert<Vitrine<WithoutExtraction>>::tryFromString("1").value().value().count;
}
