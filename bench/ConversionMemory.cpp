// The memory that fromString holds at its peak, beyond the text it is given:
// Convert's against the same extraction from a std::istringstream written by
// hand, which copies the text, for a large one-word text.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <new>
#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#if __has_include(<version>)
#include <version>
#endif

namespace {

// The bytes that operator new has handed out and that are not yet freed, and
// the most of them at any moment since the last reset: kept by the replaced
// operator new and delete, so neither can be const.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::size_t bytesInUse = 0;
std::size_t peakBytesInUse = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// Each block keeps its size before the bytes it hands out, so that its
// release knows how many bytes come back.
constexpr std::size_t header = alignof(std::max_align_t);

void* allocate(std::size_t size)
{
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    auto* block = static_cast<unsigned char*>(std::malloc(header + size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    std::memcpy(block, &size, sizeof size);
    bytesInUse += size;
    if (bytesInUse > peakBytesInUse) {
        peakBytesInUse = bytesInUse;
    }
    return block + header;
}

void release(void* bytes) noexcept
{
    if (bytes == nullptr) {
        return;
    }
    unsigned char* const block = static_cast<unsigned char*>(bytes) - header;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    bytesInUse -= size;
    std::free(block);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
}

std::string handWrittenFromString(const std::string& text)
{
    std::istringstream in(text);
    std::string value;
    in >> value;
    return value;
}

// The most that reading the text held at once beyond the text, the value read
// included, as a multiple of the text's size.
double peakBeyondTheText(std::string (*read)(const std::string&), const std::string& text)
{
    peakBytesInUse = bytesInUse;
    const std::size_t before = bytesInUse;
    const std::string value = read(text);
    if (value.size() != text.size()) {
        std::fputs("conversion-memory: the word was not read whole\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return static_cast<double>(peakBytesInUse - before) / static_cast<double>(text.size());
}

}  // namespace

// The replaced allocation functions; the array and sized forms come to these.
void* operator new(std::size_t size)
{
    return allocate(size);
}

void operator delete(void* bytes) noexcept
{
    release(bytes);
}

void operator delete(void* bytes, std::size_t /*size*/) noexcept
{
    release(bytes);
}

// Prints one row of count-instructions' memory table; exits 1 if fromString
// holds more than the code by hand, or, where it reads through
// std::ispanstream, not about one text less.
int main()
{
    constexpr std::size_t textSize = std::size_t{1} << 20;
    const std::string text(textSize, 'x');
    const double convert = peakBeyondTheText(Convert<std::string>::fromString, text);
    const double byHand = peakBeyondTheText(handWrittenFromString, text);
#if defined(__cpp_lib_spanstream)
    const char* const reader = "std::ispanstream";
    const double target = byHand - 0.9;
#else
    const char* const reader = "std::istringstream";
    const double target = byHand;
#endif
    const char* const standard = __cplusplus > 202002L   ? "C++23"
                                 : __cplusplus > 201703L ? "C++20"
                                                         : "C++17";
    const bool withinTarget = convert <= target;
    std::cout << std::fixed << std::setprecision(2) << "| fromString of a " << textSize
              << "-byte word, " << standard << ", through " << reader << " | " << convert << " | "
              << byHand << " | " << (withinTarget ? "ok" : "OVER") << " (target " << target
              << ") |\n";
    return withinTarget ? EXIT_SUCCESS : EXIT_FAILURE;
}
