// Fuzzes toString then fromString: any int comes back exact, and any finite
// double comes back as the value its six-significant-digit text (printf's %g)
// reads as.
//
// Input layout: the bytes of an int, then those of a double; missing bytes are zero.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

template <typename Number>
Number numberAt(const std::uint8_t* data, std::size_t size, std::size_t offset)
{
    unsigned char bytes[sizeof(Number)] = {};
    if (offset < size) {
        std::memcpy(bytes, data + offset, std::min(sizeof bytes, size - offset));
    }
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

double readBackFromSixDigits(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return std::strtod(text, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Vitrine<int> number(numberAt<int>(data, size, 0));
    const int rebuiltNumber =
        Convert<Vitrine<int>>::fromString(Convert<Vitrine<int>>::toString(number)).value();
    if (rebuiltNumber != number.value()) {
        std::cerr << "int " << number.value() << " came back as " << rebuiltNumber << '\n';
        std::abort();
    }

    Vitrine<double> fraction(numberAt<double>(data, size, sizeof(int)));
    if (!std::isfinite(fraction.value())) {
        return 0;
    }
    const double rebuiltFraction =
        Convert<Vitrine<double>>::fromString(Convert<Vitrine<double>>::toString(fraction)).value();
    const double expected = readBackFromSixDigits(fraction.value());
    if (std::memcmp(&rebuiltFraction, &expected, sizeof expected) != 0) {
        std::cerr.precision(17);
        std::cerr << "double " << fraction.value() << " came back as " << rebuiltFraction
                  << ", not " << expected << '\n';
        std::abort();
    }
    return 0;
}
