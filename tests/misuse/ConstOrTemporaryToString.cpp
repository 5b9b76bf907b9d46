// A value that toString cannot take, as it writes its argument through a
// modifiable reference: the case is chosen by the macro the test defines.
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#if defined(CONST_HOLDER_PARAMETER)
// A function that takes a holder by reference to const and converts it.
std::string priceText(const Vitrine<double>& price)
{
    return Convert<Vitrine<double>>::toString(price);
}
#endif

int main()
{
#if defined(CONST_HOLDER)
    const Vitrine<int> holder(42);
    return static_cast<int>(Convert<Vitrine<int>>::toString(holder).size());
#elif defined(TEMPORARY_HOLDER)
    return static_cast<int>(Convert<Vitrine<int>>::toString(Vitrine<int>(42)).size());
#elif defined(CONST_HOLDER_PARAMETER)
    return static_cast<int>(priceText(Vitrine<double>(9.5)).size());
#elif defined(TEMPORARY_VALUE)
    return static_cast<int>(Convert<int>::toString(42).size());
#endif
}
