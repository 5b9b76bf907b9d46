// Uses the installed headers as the project's own code does.

#include <iostream>

#include "Convert.h"
#include "Vitrine.h"

int main()
{
    Vitrine<int> holder(42);
    Vitrine<int> rebuilt =
        Convert<Vitrine<int>>::fromString(Convert<Vitrine<int>>::toString(holder));
    std::cout << Convert<Vitrine<int>>::typeName(rebuilt) << ' ' << rebuilt << '\n';
}
