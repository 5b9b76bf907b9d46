#include "WideConsole.h"

#include <cerrno>
#include <cwchar>
#include <iostream>
#include <locale>
#include <streambuf>

namespace {

// An unbuffered wide stream buffer that converts what it is given with its
// locale's codecvt facet and passes the bytes on to std::cout's buffer.
class NarrowingBuffer : public std::wstreambuf {
public:
    NarrowingBuffer() : codecvt_(&std::use_facet<Codecvt>(getloc())) {}

protected:
    void imbue(const std::locale& locale) override { codecvt_ = &std::use_facet<Codecvt>(locale); }

    int_type overflow(int_type character) override
    {
        if (traits_type::eq_int_type(character, traits_type::eof())) {
            return traits_type::not_eof(character);
        }
        const char_type wide = traits_type::to_char_type(character);
        return xsputn(&wide, 1) == 1 ? character : traits_type::eof();
    }

    // Returns how many characters went through; a character that cannot be
    // converted, or bytes the target refuses, end the write there.
    std::streamsize xsputn(const char_type* characters, std::streamsize count) override
    {
        std::streambuf* const target = std::cout.rdbuf();
        if (target == nullptr) {
            return 0;
        }
        const char_type* const end = characters + count;
        const char_type* unsent = characters;
        while (unsent != end) {
            char bytes[256];
            const char_type* unconverted = unsent;
            char* bytesEnd = bytes;
            const auto result = codecvt_->out(
                state_, unsent, end, unconverted, bytes, bytes + sizeof bytes, bytesEnd);
            const std::streamsize byteCount = bytesEnd - bytes;
            if (target->sputn(bytes, byteCount) != byteCount) {
                break;
            }
            unsent = unconverted;
            if (result == std::codecvt_base::error || result == std::codecvt_base::noconv ||
                byteCount == 0) {
                break;
            }
        }
        return unsent - characters;
    }

    int sync() override
    {
        std::streambuf* const target = std::cout.rdbuf();
        return target == nullptr ? -1 : target->pubsync();
    }

private:
    using Codecvt = std::codecvt<wchar_t, char, std::mbstate_t>;

    const Codecvt* codecvt_;
    std::mbstate_t state_{};
};

// Puts the narrowing buffer under std::wcout for as long as it lives. It is
// a function's static, made at the first wide write and destroyed before the
// standard streams' last flush at exit, so it hands std::wcout its own buffer
// back first.
class WideConsoleRoute {
public:
    WideConsoleRoute() : previous_(putUnderWcout(buffer_)) {}
    ~WideConsoleRoute()
    {
        if (std::wcout.rdbuf() == &buffer_) {
            std::wcout.rdbuf(previous_);
        }
    }
    WideConsoleRoute(const WideConsoleRoute&) = delete;
    WideConsoleRoute& operator=(const WideConsoleRoute&) = delete;

private:
    // Gives the buffer the locale std::wcout has now, which may have been
    // imbued before this first write (putting a buffer under a stream does
    // not hand it the stream's locale), then puts it there. Returns the
    // buffer it replaced.
    static std::wstreambuf* putUnderWcout(NarrowingBuffer& buffer)
    {
        buffer.pubimbue(std::wcout.getloc());
        return std::wcout.rdbuf(&buffer);
    }

    NarrowingBuffer buffer_;
    std::wstreambuf* previous_;
};

}  // namespace

std::wostream& wideConsole()
{
    static const WideConsoleRoute route;  // LCOV_EXCL_BR_LINE: the guard's other ways need a race
    return std::wcout;
}

namespace {

// Flushes the stream; the errno of the failure this flush met, or 0. A stream
// that has failed before is not flushed again, and meets no failure now.
template <typename Stream>
int flushFailure(Stream& stream)
{
    errno = 0;
    stream.flush();
    return stream.fail() ? errno : 0;
}

}  // namespace

ConsoleFlush flushConsole()
{
    const int narrowError = flushFailure(std::cout);
    const int wideError = flushFailure(std::wcout);
    return {!std::cout.fail() && !std::wcout.fail(), narrowError != 0 ? narrowError : wideError};
}
