/*
 * Converts a held double to text and back, then prints the result.
 */
#include <iostream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

int main()
{
    // 9.5 needs only two significant digits, so its text loses nothing.
    Vitrine<double> price(9.5);
    const std::string text = Convert<Vitrine<double>>::toString(price);
    Vitrine<double> again = Convert<Vitrine<double>>::fromString(text);
    std::cout << Convert<Vitrine<double>>::typeName(again) << ": " << again << '\n';
}
