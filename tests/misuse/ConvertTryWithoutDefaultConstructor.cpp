// A type without a default constructor, tried from text by Convert itself.
#include <vitrine/Convert.h>

#include "LackingTypes.h"

int main()
{
    return Convert<WithoutDefaultConstructor>::tryFromString("1").value().count;
}
