// A const holder read from a stream: the holder is read through its
// modifiable value() only.
#include <sstream>

#include <vitrine/Vitrine.h>

int main()
{
    const Vitrine<int> holder(42);
    std::istringstream in("7");
    in >> holder;
}
