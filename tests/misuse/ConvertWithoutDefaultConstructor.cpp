// A type without a default constructor, built from text by Convert itself.
#include <vitrine/Convert.h>

#include "LackingTypes.h"

int main()
{
    return Convert<WithoutDefaultConstructor>::fromString("1").count;
}
