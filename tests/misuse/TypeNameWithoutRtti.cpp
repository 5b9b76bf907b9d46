// typeName in a build without run-time type information; the conversions
// compile there.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

int main()
{
    Vitrine<int> holder(42);
    const std::string text = Convert<Vitrine<int>>::toString(holder);
    return static_cast<int>(Convert<Vitrine<int>>::typeName(holder).size() + text.size());
}
