// Fuzzes Convert's fromString for the int and double holders, and its
// tryFromString for them and for unsigned, against a model built on the C
// library's own conversions, std::strtoll, std::strtoull and std::strtod.
// The stream skips the "C" locale's blanks, takes the longest run of
// characters that has a number's form, and converts that run as the C
// functions do, but for what the README tells of: an int out of range gives
// the nearest int, a double out of range the largest double (libstdc++, which
// the fuzz preset uses), and a run that is no number whole gives 0. The C
// functions' "inf", "nan" and hexadecimal forms are not a number's form here.
// tryFromString gives a value where that run is a number whole, in range (a
// double's underflow is no failure to libstdc++), with only blanks after it,
// and, for unsigned, without a minus sign.

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

// The longest run of characters after the "C" locale's blanks that has the
// form of an int ([+-]digits) or, where floating, of a double
// ([+-]digits[.digits][(e|E)[+-]digits], a digit before any exponent).
std::string numberForm(const std::string& text, bool floating)
{
    std::size_t position = text.find_first_not_of(" \t\n\v\f\r");
    std::string form;
    const auto takeOneOf = [&](const char* characters) {
        if (position < text.size() && text[position] != '\0' &&
            std::strchr(characters, text[position]) != nullptr) {
            form += text[position++];
            return true;
        }
        return false;
    };
    const auto takeDigits = [&] {
        bool any = false;
        while (takeOneOf("0123456789")) {
            any = true;
        }
        return any;
    };
    takeOneOf("+-");
    bool mantissa = takeDigits();
    if (floating) {
        if (takeOneOf(".")) {
            mantissa = takeDigits() || mantissa;
        }
        if (mantissa && takeOneOf("eE")) {
            takeOneOf("+-");
            takeDigits();
        }
    }
    return form;
}

int intModel(const std::string& text)
{
    const std::string form = numberForm(text, false);
    if (form.find_first_of("0123456789") == std::string::npos) {
        return 0;
    }
    const long long value = std::strtoll(form.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

double doubleModel(const std::string& text)
{
    const std::string form = numberForm(text, true);
    char* end = nullptr;
    const double value = std::strtod(form.c_str(), &end);
    if (form.empty() || end != form.c_str() + form.size()) {
        return 0.0;
    }
    if (std::isinf(value)) {
        return std::copysign(std::numeric_limits<double>::max(), value);
    }
    return value;
}

const char* const cBlanks = " \t\n\v\f\r";

// Whether the text after its number's form holds blanks alone.
bool onlyBlanksAfter(const std::string& text, const std::string& form)
{
    const std::size_t formStart = text.find_first_not_of(cBlanks);
    return formStart == std::string::npos ||
           text.find_first_not_of(cBlanks, formStart + form.size()) == std::string::npos;
}

std::optional<int> intTryModel(const std::string& text)
{
    const std::string form = numberForm(text, false);
    if (form.find_first_of("0123456789") == std::string::npos || !onlyBlanksAfter(text, form)) {
        return std::nullopt;
    }
    const long long value = std::strtoll(form.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<unsigned> unsignedTryModel(const std::string& text)
{
    const std::string form = numberForm(text, false);
    if (form.find_first_of("0123456789") == std::string::npos || form[0] == '-' ||
        !onlyBlanksAfter(text, form)) {
        return std::nullopt;
    }
    errno = 0;
    const unsigned long long value = std::strtoull(form.c_str(), nullptr, 10);
    if (errno == ERANGE || value > std::numeric_limits<unsigned>::max()) {
        return std::nullopt;
    }
    return static_cast<unsigned>(value);
}

std::optional<double> doubleTryModel(const std::string& text)
{
    const std::string form = numberForm(text, true);
    char* end = nullptr;
    const double value = std::strtod(form.c_str(), &end);
    if (form.empty() || end != form.c_str() + form.size() || std::isinf(value) ||
        !onlyBlanksAfter(text, form)) {
        return std::nullopt;
    }
    return value;
}

// The same value with the same sign, zeros included; the model gives no NaN.
bool sameValue(double first, double second)
{
    return first == second && std::signbit(first) == std::signbit(second);
}

bool sameValue(const std::optional<double>& first, const std::optional<double>& second)
{
    return first.has_value() == second.has_value() && (!first || sameValue(*first, *second));
}

template <typename Number>
void show(std::ostream& out, const std::optional<Number>& read)
{
    if (read) {
        out << *read;
    } else {
        out << "no value";
    }
}

template <typename Holder, typename Model, typename Same>
void expectTried(const char* name, const std::string& text, Model model, Same same)
{
    const std::optional<Holder> read = Convert<Holder>::tryFromString(text);
    const auto expected = model(text);
    std::remove_const_t<decltype(expected)> readValue;
    if (read) {
        Holder holder = *read;
        readValue = holder.value();
    }
    if (!same(readValue, expected)) {
        std::cerr.precision(17);
        std::cerr << "Convert<" << name << ">::tryFromString gives ";
        show(std::cerr, readValue);
        std::cerr << ", the model ";
        show(std::cerr, expected);
        std::cerr << '\n';
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const int readInt = Convert<Vitrine<int>>::fromString(text).value();
    if (readInt != intModel(text)) {
        std::cerr << "Convert<Vitrine<int>>::fromString gives " << readInt << ", the model "
                  << intModel(text) << '\n';
        std::abort();
    }
    const double readDouble = Convert<Vitrine<double>>::fromString(text).value();
    if (!sameValue(readDouble, doubleModel(text))) {
        std::cerr.precision(17);
        std::cerr << "Convert<Vitrine<double>>::fromString gives " << readDouble << ", the model "
                  << doubleModel(text) << '\n';
        std::abort();
    }
    const auto equal = [](const auto& first, const auto& second) { return first == second; };
    expectTried<Vitrine<int>>("Vitrine<int>", text, intTryModel, equal);
    expectTried<Vitrine<unsigned>>("Vitrine<unsigned>", text, unsignedTryModel, equal);
    expectTried<Vitrine<double>>(
        "Vitrine<double>", text, doubleTryModel, [](const auto& first, const auto& second) {
            return sameValue(first, second);
        });
    return 0;
}
