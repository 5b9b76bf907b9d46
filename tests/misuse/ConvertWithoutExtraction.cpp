// A type without an extraction operator, built from text by Convert itself.
#include <vitrine/Convert.h>

#include "LackingTypes.h"

int main()
{
    return Convert<WithoutExtraction>::fromString("1").count;
}
