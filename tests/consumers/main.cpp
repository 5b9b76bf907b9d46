// Uses the holders through both include forms, as a consumer's code may.

#include <iostream>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Convert.h"
#include "Vitrine.h"

int main()
{
    Vitrine<int> holder(42);
    Vitrine<int> rebuilt =
        Convert<Vitrine<int>>::fromString(Convert<Vitrine<int>>::toString(holder));
    std::cout << Convert<Vitrine<int>>::typeName(rebuilt) << ' ' << rebuilt << '\n';
}
