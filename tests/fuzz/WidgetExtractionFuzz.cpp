// Fuzzes Widget's extraction from any initial text and any input against a
// plain model of it: the input split on the "C" locale's white space, each
// word appended with one blank after it.
//
// Input layout: the first byte gives the initial text's length, which takes
// that many of the following bytes (or all of them); the rest is read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "Widget.h"

namespace {

bool isCLocaleSpace(char character)
{
    return std::string(" \t\n\v\f\r").find(character) != std::string::npos;
}

struct ModelResult {
    std::string text;
    bool endsFailed;
};

ModelResult extractionModel(const std::string& initialText, const std::string& input)
{
    ModelResult result{initialText, true};
    std::size_t position = 0;
    while (position < input.size()) {
        while (position < input.size() && isCLocaleSpace(input[position])) {
            ++position;
        }
        const std::size_t wordStart = position;
        while (position < input.size() && !isCLocaleSpace(input[position])) {
            ++position;
        }
        if (position > wordStart) {
            result.text += input.substr(wordStart, position - wordStart) + ' ';
        }
    }
    // The last pass reads no word unless a word runs up to the input's end.
    result.endsFailed = input.empty() || isCLocaleSpace(input.back());
    return result;
}

[[noreturn]] void reportMismatch(const char* what)
{
    std::cerr << "Widget extraction differs from the model: " << what << '\n';
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const char* const bytes = reinterpret_cast<const char*>(data);
    const std::size_t initialLength = std::min<std::size_t>(data[0], size - 1);
    const std::string initialText(bytes + 1, initialLength);
    const std::string input(bytes + 1 + initialLength, size - 1 - initialLength);

    Widget widget(initialText);
    std::istringstream in(input);
    in >> widget;

    const ModelResult expected = extractionModel(initialText, input);
    if (widget.text() != expected.text) {
        reportMismatch("text");
    }
    if (!in.eof()) {
        reportMismatch("the stream is not at its end");
    }
    if (in.fail() != expected.endsFailed) {
        reportMismatch("failure flag");
    }
    if (in.bad()) {
        reportMismatch("the stream is bad");
    }
    return 0;
}
