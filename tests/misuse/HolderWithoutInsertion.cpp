// A holder of a type without an insertion operator, turned into text.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "LackingTypes.h"

int main()
{
    Vitrine<WithoutInsertion> holder;
    return static_cast<int>(Convert<Vitrine<WithoutInsertion>>::toString(holder).size());
}
