// Reads a one-word text of 1 MiB through fromString, as a std::string or as a
// word of a type of one's own, or through the same extraction from a
// std::istringstream written by hand, which copies the text, so that
// valgrind's DHAT can measure the most memory each holds at once.

#include <cstddef>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#if __has_include(<version>)
#include <version>
#endif

namespace {

// A type of one's own: one word, read as a std::string reads it.
struct Word {
    std::string text;
};

std::istream& operator>>(std::istream& in, Word& word)
{
    return in >> word.text;
}

}  // namespace

// Prints the reader that fromString uses; exits 1 if the word was not read
// whole, 2 on a wrong argument.
int main(int argc, char** argv)
{
    const std::string way = argc == 2 ? argv[1] : "";
    if (way != "convert" && way != "convert-own" && way != "by-hand") {
        std::cerr << "usage: conversion-memory convert|convert-own|by-hand\n";
        return 2;
    }
    const std::string text(std::size_t{1} << 20, 'x');
    std::string value;
    const char* reader = "std::istringstream";
    if (way == "convert") {
        value = Convert<std::string>::fromString(text);
        reader = "the thread's kept reader";
    } else if (way == "convert-own") {
        value = Convert<Word>::fromString(text).text;
#if defined(__cpp_lib_spanstream)
        reader = "std::ispanstream";
#endif
    } else {
        std::istringstream in(text);
        in >> value;
    }
    std::cout << "through " << reader << '\n';
    return value.size() == text.size() ? 0 : 1;
}
