// The wide console route made after std::wcout has been given a locale: a
// program of its own, so that nothing before this test has made the route.

#include <gtest/gtest.h>

#include <iostream>
#include <locale>
#include <stdexcept>
#include <string>

#include "ConsoleCapture.h"
#include "WideConsole.h"

namespace {

TEST(WideConsoleFirstUse, ConvertsByTheLocaleImbuedBeforeIt)
{
    std::locale utf8;
    try {
        utf8 = std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no C.UTF-8 locale here";
    }
    const ConsoleCapture console;
    std::wcout.imbue(utf8);

    wideConsole() << L"caf\u00e9";

    EXPECT_EQ(console.written(), "caf\xC3\xA9");
    EXPECT_TRUE(std::wcout.good());
}

}  // namespace
