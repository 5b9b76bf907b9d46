// The wide console route: wide writes converted by std::wcout's locale and
// handed, byte for byte and in order, to whatever buffer std::cout has.

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <iostream>
#include <locale>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "WideConsole.h"

namespace {

// A buffer that holds what it is given until it is synced, and then answers
// the sync with the result it was made with.
class HoldingBuffer : public std::streambuf {
public:
    explicit HoldingBuffer(int syncResult) : syncResult_(syncResult) { setp(held_, held_ + size); }

    [[nodiscard]] const std::string& delivered() const { return delivered_; }
    [[nodiscard]] int syncs() const { return syncs_; }

protected:
    int sync() override
    {
        ++syncs_;
        delivered_.append(pbase(), pptr());
        setp(held_, held_ + size);
        return syncResult_;
    }

private:
    static constexpr int size = 64;
    char held_[size]{};
    std::string delivered_;
    int syncs_ = 0;
    int syncResult_;
};

// A buffer that takes the first bytes up to its limit, and refuses the rest.
class LimitedBuffer : public std::streambuf {
public:
    explicit LimitedBuffer(std::size_t limit) : limit_(limit) {}
    [[nodiscard]] const std::string& taken() const { return taken_; }

protected:
    int_type overflow(int_type character) override
    {
        if (traits_type::eq_int_type(character, traits_type::eof()) || taken_.size() == limit_) {
            return traits_type::eof();
        }
        taken_ += traits_type::to_char_type(character);
        return character;
    }

private:
    std::size_t limit_;
    std::string taken_;
};

TEST(WideConsoleRoute, EachWriteGoesToTheBufferStdCoutHasAtItsTime)
{
    ConsoleCapture console;
    const std::ostringstream first;
    const std::ostringstream second;

    console.sendTo(first.rdbuf());
    wideConsole() << L"one";
    console.sendTo(second.rdbuf());
    wideConsole() << L"two";

    EXPECT_EQ(first.str(), "one");
    EXPECT_EQ(second.str(), "two");
    EXPECT_EQ(console.written(), "");
}

TEST(WideConsoleRoute, APartlyRefusedWriteFailsAfterTheBytesTaken)
{
    ConsoleCapture console;
    LimitedBuffer limited(3);
    console.sendTo(&limited);

    wideConsole() << L"abcdef";

    EXPECT_EQ(limited.taken(), "abc");
    EXPECT_TRUE(std::wcout.bad());
}

TEST(WideConsoleRoute, WithNoNarrowBufferWritesOfAnyLengthAndFlushesFail)
{
    ConsoleCapture console;
    console.sendTo(nullptr);

    wideConsole() << L"lost";
    EXPECT_TRUE(std::wcout.bad());

    std::wcout.clear();
    wideConsole().put(L'x');
    EXPECT_TRUE(std::wcout.bad());

    std::wcout.clear();
    wideConsole() << std::flush;
    EXPECT_TRUE(std::wcout.bad());
}

// The character whose code is end-of-file asks the buffer to flush, as
// overflow's contract has it: nothing is written, and the call succeeds.
TEST(WideConsoleRoute, OverflowWithEndOfFileWritesNothingAndSucceeds)
{
    const ConsoleCapture console;
    using Traits = std::char_traits<wchar_t>;

    const auto result = wideConsole().rdbuf()->sputc(Traits::to_char_type(Traits::eof()));

    EXPECT_FALSE(Traits::eq_int_type(result, Traits::eof()));
    EXPECT_EQ(console.written(), "");
}

// A converter that passes characters as bytes up to an 'X', and there gives
// the answer it was made with, having converted nothing more.
class ConversionStoppingAtX : public std::codecvt<wchar_t, char, std::mbstate_t> {
public:
    explicit ConversionStoppingAtX(result answer) : answer_(answer) {}

protected:
    result do_out(state_type& /*state*/,
                  const intern_type* from,
                  const intern_type* fromEnd,
                  const intern_type*& fromNext,
                  extern_type* to,
                  extern_type* toEnd,
                  extern_type*& toNext) const override
    {
        while (from != fromEnd && to != toEnd && *from != L'X') {
            *to++ = static_cast<extern_type>(*from++);
        }
        fromNext = from;
        toNext = to;
        return from == fromEnd ? ok : answer_;
    }

private:
    result answer_;
};

struct ConversionStop {
    const char* name;
    std::codecvt_base::result answer;
};

void PrintTo(const ConversionStop& stop, std::ostream* out)
{
    *out << stop.name;
}

class ConversionStops : public ::testing::TestWithParam<ConversionStop> {};

// Whatever the converter answers where it stops, the write ends there, as a
// failure, with the bytes before it delivered; it never goes round for ever.
TEST_P(ConversionStops, EndTheWriteAsFailedAfterTheBytesConverted)
{
    const ConsoleCapture console;
    wideConsole().imbue(
        std::locale(std::locale::classic(), new ConversionStoppingAtX(GetParam().answer)));

    wideConsole() << L"abXcd";

    EXPECT_EQ(console.written(), "ab");
    EXPECT_TRUE(std::wcout.bad());
}

INSTANTIATE_TEST_SUITE_P(
    Answers,
    ConversionStops,
    ::testing::Values(ConversionStop{"Error", std::codecvt_base::error},
                      ConversionStop{"NoConversion", std::codecvt_base::noconv},
                      ConversionStop{"PartialWithoutProgress", std::codecvt_base::partial},
                      ConversionStop{"OkWithoutProgress", std::codecvt_base::ok}),
    [](const ::testing::TestParamInfo<ConversionStop>& stop) { return stop.param.name; });

struct CharacterWrite {
    const char* name;
    std::function<void(std::wostream&)> write;
    std::string expected;
};

void PrintTo(const CharacterWrite& write, std::ostream* out)
{
    *out << write.name;
}

class SingleCharacterWrites : public ::testing::TestWithParam<CharacterWrite> {};

TEST_P(SingleCharacterWrites, AreConvertedLikeAnyOther)
{
    const ConsoleCapture console;
    GetParam().write(wideConsole());
    EXPECT_EQ(console.written(), GetParam().expected);
    EXPECT_TRUE(std::wcout.good());
}

TEST_P(SingleCharacterWrites, FailWhereTheNarrowSideRefusesTheByte)
{
    ConsoleCapture console;
    RefusingBuffer refusing;
    console.sendTo(&refusing);

    GetParam().write(wideConsole());

    EXPECT_TRUE(std::wcout.bad());
}

INSTANTIATE_TEST_SUITE_P(
    Writes,
    SingleCharacterWrites,
    ::testing::Values(
        CharacterWrite{"Put", [](std::wostream& out) { out.put(L'x'); }, "x"},
        CharacterWrite{"Character", [](std::wostream& out) { out << L'y'; }, "y"},
        CharacterWrite{"NarrowCharacter", [](std::wostream& out) { out << 'z'; }, "z"},
        CharacterWrite{"EndOfLine", [](std::wostream& out) { out << std::endl; }, "\n"}),
    [](const ::testing::TestParamInfo<CharacterWrite>& write) { return write.param.name; });

TEST(WideConsoleFlush, PushesTheBytesThroughTheNarrowBuffer)
{
    ConsoleCapture console;
    HoldingBuffer holding(0);
    console.sendTo(&holding);

    wideConsole() << L"ab";
    EXPECT_EQ(holding.delivered(), "");
    wideConsole() << std::flush;

    EXPECT_EQ(holding.delivered(), "ab");
    EXPECT_EQ(holding.syncs(), 1);
    EXPECT_TRUE(std::wcout.good());
}

TEST(WideConsoleFlush, ReportsAFailingSync)
{
    ConsoleCapture console;
    HoldingBuffer holding(-1);
    console.sendTo(&holding);

    wideConsole() << L"ab" << std::flush;

    EXPECT_EQ(holding.syncs(), 1);
    EXPECT_TRUE(std::wcout.bad());
}

// std::wcout given a UTF-8 locale: every Debian machine has C.UTF-8, and a
// machine without it shows these cases as skipped. A wchar_t of 16 bits
// (Windows, whose mingw-w64 libstdc++ knows no locale but "C" either) holds no
// character beyond U+FFFF: there the cases do not exist.
#if WCHAR_MAX > 0xFFFF
class WideConsoleInUtf8 : public ::testing::Test {
protected:
    void SetUp() override
    {
        try {
            utf8_ = std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "no C.UTF-8 locale here";
        }
        wideConsole().imbue(utf8_);
    }

    // Shared with the tests, as GoogleTest's fixtures are.
    ConsoleCapture console_;  // NOLINT(*-non-private-member-variables-in-classes)
    std::locale utf8_;        // NOLINT(*-non-private-member-variables-in-classes)
};

struct EncodedCharacter {
    const char* name;
    const wchar_t* wide;
    const char* utf8;
};

void PrintTo(const EncodedCharacter& character, std::ostream* out)
{
    *out << character.name;
}

const EncodedCharacter encodedCharacters[] = {
    {"OneByte", L"a", "a"},
    {"TwoBytes", L"\u00e9", "\xC3\xA9"},
    {"ThreeBytes", L"\u4e2d", "\xE4\xB8\xAD"},
    {"FourBytes", L"\U0001F600", "\xF0\x9F\x98\x80"},
};

class WideConsoleUtf8Characters : public WideConsoleInUtf8,
                                  public ::testing::WithParamInterface<EncodedCharacter> {};

TEST_P(WideConsoleUtf8Characters, ReachStandardOutputAsTheLocaleEncodesThem)
{
    wideConsole() << GetParam().wide;
    wideConsole().put(GetParam().wide[0]);

    EXPECT_EQ(console_.written(), std::string(GetParam().utf8) + GetParam().utf8);
    EXPECT_TRUE(std::wcout.good());
}

INSTANTIATE_TEST_SUITE_P(Characters,
                         WideConsoleUtf8Characters,
                         ::testing::ValuesIn(encodedCharacters),
                         [](const ::testing::TestParamInfo<EncodedCharacter>& character) {
                             return character.param.name;
                         });
#endif

struct LongWrite {
    const char* name;
    const char* locale;  // std::wcout's, or nullptr for the "C" locale it starts with.
    std::wstring piece;
    std::string encodedPiece;
};

void PrintTo(const LongWrite& write, std::ostream* out)
{
    *out << write.name;
}

// Characters of one byte each, and characters of every length in UTF-8, so
// that some straddle the end of a piece that the route converts; the second
// only where wchar_t holds characters beyond U+FFFF.
std::vector<LongWrite> longWrites()
{
    std::vector<LongWrite> writes{
        {"OneByteEach", nullptr, L"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz"}};
#if WCHAR_MAX > 0xFFFF
    LongWrite mixed{"MixedLengthsInUtf8", "C.UTF-8", L"", ""};
    for (const EncodedCharacter& character : encodedCharacters) {
        mixed.piece += character.wide;
        mixed.encodedPiece += character.utf8;
    }
    writes.push_back(mixed);
#endif
    return writes;
}

class WideConsoleLongWrites : public ::testing::TestWithParam<LongWrite> {};

// Far longer than any piece the route converts at a time.
TEST_P(WideConsoleLongWrites, ArriveWholeAndInOrder)
{
    const ConsoleCapture console;
    if (GetParam().locale != nullptr) {
        try {
            wideConsole().imbue(std::locale(GetParam().locale));
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "no " << GetParam().locale << " locale here";
        }
    }
    std::wstring wide;
    std::string expected;
    while (expected.size() < 5000) {
        wide += GetParam().piece;
        expected += GetParam().encodedPiece;
    }

    wideConsole() << wide;

    EXPECT_EQ(console.written().size(), expected.size());
    EXPECT_TRUE(console.written() == expected) << "the bytes arrived changed or out of order";
    EXPECT_TRUE(std::wcout.good());
}

INSTANTIATE_TEST_SUITE_P(Writes,
                         WideConsoleLongWrites,
                         ::testing::ValuesIn(longWrites()),
                         [](const ::testing::TestParamInfo<LongWrite>& write) {
                             return write.param.name;
                         });

}  // namespace
