// A type without an extraction operator, tried from text by Convert itself.
#include <vitrine/Convert.h>

#include "LackingTypes.h"

int main()
{
    return Convert<WithoutExtraction>::tryFromString("1").value().count;
}
