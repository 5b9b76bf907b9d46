// What tryFromString gives for the texts that the README's prose names, in
// its sections on errors: the README states each row, word for word, as
// `"text"` gives `answer`, and the test fails where the conversion gives
// another answer or the README no longer says so.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

#include <vitrine/Convert.h>

namespace {

// What tryFromString gives, as the README writes it: std::nullopt, or the
// value, a character type's by its code.
template <typename T>
std::string tried(const std::string& text)
{
    const std::optional<T> read = Convert<T>::tryFromString(text);
    if (!read) {
        return "std::nullopt";
    }
    std::ostringstream out;
    if constexpr (std::is_integral_v<T> && sizeof(T) == 1) {
        out << static_cast<int>(*read);
    } else {
        out << *read;
    }
    return out.str();
}

struct ProseExample {
    std::string (*tried)(const std::string&);
    const char* type;
    std::string text;
    const char* answer;
};

void PrintTo(const ProseExample& example, std::ostream* out)
{
    *out << example.type << " from \"" << example.text << '"';
}

// The README with every run of blanks and line ends as one blank, as its
// wrapped lines read.
std::string readmeWords()
{
    const std::ifstream file(VITRINE_README_PATH);
    std::ostringstream text;
    text << file.rdbuf();
    std::string words;
    for (const char character : text.str()) {
        const bool blank = std::isspace(static_cast<unsigned char>(character)) != 0;
        if (!blank) {
            words += character;
        } else if (!words.empty() && words.back() != ' ') {
            words += ' ';
        }
    }
    return words;
}

class ReadingExamples : public ::testing::TestWithParam<ProseExample> {};

TEST_P(ReadingExamples, GiveWhatTheReadmeSays)
{
    const ProseExample& example = GetParam();
    EXPECT_EQ(example.tried(example.text), example.answer);
    const std::string phrase =
        "`\"" + example.text + "\"` gives `" + std::string(example.answer) + "`";
    EXPECT_NE(readmeWords().find(phrase), std::string::npos)
        << "the README does not say " << phrase;
}

INSTANTIATE_TEST_SUITE_P(
    Readme,
    ReadingExamples,
    ::testing::Values(
        ProseExample{tried<int>, "int", "+42", "42"},
        ProseExample{tried<unsigned>, "unsigned", "-1", "std::nullopt"},
        ProseExample{tried<double>, "double", "0x1p3", "std::nullopt"},
        ProseExample{tried<double>, "double", "4.9e-324", "std::nullopt"},
        ProseExample{tried<double>, "double", "2.2250738585072014e-308", "std::nullopt"},
        ProseExample{tried<double>, "double", "1e-400", "std::nullopt"},
        ProseExample{tried<double>, "double", "nan", "std::nullopt"},
        ProseExample{tried<double>, "double", "2.22507e-308", "std::nullopt"},
        ProseExample{tried<std::string>, "std::string", "Alice Smith", "std::nullopt"},
        ProseExample{tried<std::string>, "std::string", "", "std::nullopt"},
        ProseExample{tried<std::uint8_t>, "std::uint8_t", "7", "55"},
        ProseExample{tried<unsigned>, "unsigned", "7", "7"}),
    [](const ::testing::TestParamInfo<ProseExample>& example) {
        std::string name = std::to_string(example.index);
        for (const char character : std::string(example.param.type)) {
            if (std::isalnum(static_cast<unsigned char>(character)) != 0) {
                name += character;
            }
        }
        return name;
    });

}  // namespace
