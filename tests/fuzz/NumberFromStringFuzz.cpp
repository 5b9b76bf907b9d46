// Fuzzes Convert's fromString for the int and double holders against the bare
// std::istringstream extraction of the same bytes, bit for bit (any NaN
// matching any NaN).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

template <typename Number>
Number bareExtraction(const std::string& text)
{
    std::istringstream in(text);
    Number value{};
    in >> value;
    return value;
}

bool sameBits(double first, double second)
{
    if (std::isnan(first) && std::isnan(second)) {
        return true;
    }
    return std::memcmp(&first, &second, sizeof first) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (Convert<Vitrine<int>>::fromString(text).value() != bareExtraction<int>(text)) {
        std::cerr << "Convert<Vitrine<int>>::fromString differs from the bare extraction\n";
        std::abort();
    }
    if (!sameBits(Convert<Vitrine<double>>::fromString(text).value(),
                  bareExtraction<double>(text))) {
        std::cerr << "Convert<Vitrine<double>>::fromString differs from the bare extraction\n";
        std::abort();
    }
    return 0;
}
