// A type without an insertion operator, turned into text by Convert itself.
#include <vitrine/Convert.h>

#include "LackingTypes.h"

int main()
{
    WithoutInsertion value;
    return static_cast<int>(Convert<WithoutInsertion>::toString(value).size());
}
