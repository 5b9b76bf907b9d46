// A const holder written to a stream: the holder is written through its
// modifiable value() only.
#include <iostream>

#include <vitrine/Vitrine.h>

int main()
{
    const Vitrine<int> holder(42);
    std::cout << holder;
}
