// Test fixtures for the console streams: std::cout sent to a string, which
// then receives the routed wide writes too, and stream buffers that misbehave.
#ifndef VITRINE_TESTS_CONSOLECAPTURE_H
#define VITRINE_TESTS_CONSOLECAPTURE_H

#include <iostream>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string>

// Sends std::cout to a string for the life of the test and restores it, with
// clean stream states and std::wcout's locale, afterwards.
class ConsoleCapture {
public:
    ConsoleCapture()
        : previous_(std::cout.rdbuf(captured_.rdbuf())), wideLocale_(std::wcout.getloc())
    {
    }
    ~ConsoleCapture()
    {
        std::cout.rdbuf(previous_);
        std::wcout.imbue(wideLocale_);
        std::cout.clear();
        std::wcout.clear();
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string written() const { return captured_.str(); }
    // Through the capture, which puts std::cout back when it ends.
    // NOLINTNEXTLINE(readability-convert-member-functions-to-static)
    void sendTo(std::streambuf* buffer) { std::cout.rdbuf(buffer); }

private:
    std::ostringstream captured_;
    std::streambuf* previous_;
    std::locale wideLocale_;
};

// A buffer that takes no character.
class RefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type /*character*/) override { return traits_type::eof(); }
};

#endif
