// Reads a one-word text of 1 MiB through fromString, or through the same
// extraction from a std::istringstream written by hand, which copies the text,
// so that valgrind's DHAT can measure the most memory each holds at once.

#include <cstddef>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#if __has_include(<version>)
#include <version>
#endif

// Prints the reader that fromString uses; exits 1 if the word was not read
// whole, 2 on a wrong argument.
int main(int argc, char** argv)
{
    const bool throughConvert = argc == 2 && std::strcmp(argv[1], "convert") == 0;
    if (argc != 2 || (!throughConvert && std::strcmp(argv[1], "by-hand") != 0)) {
        std::cerr << "usage: conversion-memory convert|by-hand\n";
        return 2;
    }
    const std::string text(std::size_t{1} << 20, 'x');
    std::string value;
    if (throughConvert) {
        value = Convert<std::string>::fromString(text);
    } else {
        std::istringstream in(text);
        in >> value;
    }
#if defined(__cpp_lib_spanstream)
    const char* const reader = "std::ispanstream";
#else
    const char* const reader = "std::istringstream";
#endif
    std::cout << "through " << reader << '\n';
    return value.size() == text.size() ? 0 : 1;
}
