// SPDX-License-Identifier: MIT
// The streams a conversion writes and reads through: for the standard library's own operators under
// the classic locale, one of each kept per thread between calls, else a new one for the call.
#ifndef VITRINE_HOLDERS_DETAIL_KEPTSTREAM_H
#define VITRINE_HOLDERS_DETAIL_KEPTSTREAM_H

#include <vitrine/detail/Streamable.h>

#ifndef VITRINE_HOLDERS_BEFORE_CXX17
#include <array>
#include <cstddef>
#include <ios>
#include <istream>
#include <limits>
#include <locale>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_spanstream)
#include <span>
#include <spanstream>
#endif

template <typename T>
class Vitrine;

namespace vitrine::detail {

// Makes the stream's operations let an exception from within, such as an
// exhausted allocation, through instead of turning it into a state that
// nothing reads; a write that the buffer refuses raises std::ios_base::failure.
// Text that cannot be read still only sets the failure state. Without
// exceptions it leaves the stream as it is, so that an error stays the
// stream's own state and does not end the program.
template <typename Stream>
void passErrorsThrough([[maybe_unused]] Stream& stream)
{
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
    stream.exceptions(std::ios_base::badbit);
#endif
}

// True where T is written and read by the standard library's own operators,
// which leave a stream nothing but its state and width (the arithmetic and
// character types and std::string), or is a holder of such a T. A type of
// one's own may leave anything, words, callbacks, a buffer of its own.
template <typename T>
struct HasLibraryOperators
    : std::bool_constant<std::is_arithmetic<std::remove_cv_t<T>>::value ||
                         std::is_same<std::remove_cv_t<T>, std::string>::value> {
};

template <typename T>
struct HasLibraryOperators<Vitrine<T>> : HasLibraryOperators<T> {
};

// Where one Kept, a stream and what it reads from, is kept for the thread.
// Trivially destructible, so that nothing is registered to run when the
// thread ends, which would allocate and could fail where no caller can be
// told: what it holds between calls needs no ending (no memory from the heap,
// the classic locale).
template <typename Kept>
struct KeptSlot {
    alignas(Kept) std::array<unsigned char, sizeof(Kept)> storage;
    Kept* made;
};

template <typename Kept>
KeptSlot<Kept>& keptSlot()
{
    thread_local KeptSlot<Kept> slot{};
    return slot;
}

// The thread's Kept, made where there is none, as a new one is made.
template <typename Kept>
Kept& kept()
{
    // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
    auto& slot = keptSlot<Kept>();
    if (slot.made == nullptr) {
        // Made in the slot's own storage, and ended there: nothing to delete.
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
        slot.made = ::new (static_cast<void*>(slot.storage.data())) Kept();
    }
    return *slot.made;
    // LCOV_EXCL_BR_STOP
}

// Clears what the last call's operations left of the stream's state.
inline void clearState(std::ios& stream)
{
    if (stream.rdstate() != std::ios_base::goodbit) {
        stream.clear();
    }
}

// A kept stream serves a T whose operators are the library's while the
// global locale is the classic one, which a kept stream was made with.
inline bool globalLocaleIsClassic()
{
    // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
    static const std::locale& classic = std::locale::classic();
    return std::locale() == classic;
    // LCOV_EXCL_BR_STOP
}

// The writer kept for the thread: a string stream that passes errors through.
struct KeptWriter {
    // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
    KeptWriter() { passErrorsThrough(stream); }
    // LCOV_EXCL_BR_STOP
    std::ostringstream stream;
};

// The stream toString writes T through: the thread's kept one, emptied, or a
// new one. text() gives what was written.
template <typename T>
class TextWriter {
public:
    TextWriter()
    {
        if constexpr (HasLibraryOperators<T>::value) {
            // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
            const bool classic = globalLocaleIsClassic();
            // LCOV_EXCL_BR_STOP
            if (classic) {
                // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
                std::ostringstream& writer = kept<KeptWriter>().stream;
                writer.str(std::string());
                clearState(writer);
                // LCOV_EXCL_BR_STOP
                stream_ = &writer;
                kept_ = true;
                return;
            }
        }
        // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
        stream_ = &own_.emplace();
        passErrorsThrough(*stream_);
        // LCOV_EXCL_BR_STOP
    }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    TextWriter(TextWriter&&) = delete;
    TextWriter& operator=(TextWriter&&) = delete;

    // A text longer than a string holds in its own storage, or one whose
    // writing threw, may have left memory from the heap in the kept stream:
    // it is ended, and the next call makes another.
    ~TextWriter()
    {
        if (kept_ && written_ > std::string().capacity()) {
            auto& slot = keptSlot<KeptWriter>();
            slot.made->~KeptWriter();
            slot.made = nullptr;
        }
    }

    std::ostringstream& stream() { return *stream_; }

    // Moves the text out where the library has C++20's rvalue str(), copies
    // it where it has only the const one.
    std::string text()
    {
        // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
        std::string written = std::move(stream()).str();
        // LCOV_EXCL_BR_STOP
        written_ = written.size();
        return written;
    }

private:
    std::ostringstream* stream_ = nullptr;
    bool kept_ = false;
    std::optional<std::ostringstream> own_;
    std::size_t written_ = std::numeric_limits<std::size_t>::max();
};

// A buffer that reads a text where it lies, as std::ispanstream's does, in
// every standard, and seeks within it as a string stream's buffer does.
class TextSpanBuffer : public std::streambuf {
public:
    void pointAt(const std::string& text)
    {
        // The get area is typed char*; nothing writes through it: a putback
        // of another character fails, as in a string stream that only reads.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
        char* const begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }

protected:
    pos_type
    seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override
    {
        off_type from = gptr() - eback();
        if (way == std::ios_base::beg) {
            from = 0;
        } else if (way == std::ios_base::end) {
            from = egptr() - eback();
        }
        const off_type position = from + offset;
        if ((which & std::ios_base::in) == 0 || position < 0 || position > egptr() - eback()) {
            return {off_type(-1)};
        }
        setg(eback(), eback() + position, egptr());
        return {position};
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};

// The reader kept for the thread: a stream over a TextSpanBuffer that passes
// errors through. It never holds memory from the heap.
struct KeptReader {
    // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
    KeptReader() { passErrorsThrough(stream); }
    // LCOV_EXCL_BR_STOP
    TextSpanBuffer buffer;
    std::istream stream{&buffer};
};

// Whether nothing but blanks, as the stream's locale tells them, is left
// unread. An extraction that reached the end left none, and where the
// stream's exception mask is as it was, needs no further look; after an
// operator that may have changed the mask, the look past them with std::ws
// throws where the mask asks.
inline bool nothingButBlanksLeft(std::istream& in, bool maskAsItWas)
{
    if (maskAsItWas && in.eof()) {
        return true;
    }
    return (in >> std::ws).eof();
}

// The stream that fromString reads through where it makes one. Its type
// depends on the standard library and the standard, and a return type is no
// part of a function's mangled name: each kind is in an inline namespace of
// its own, as the standard library keeps apart what its configurations
// define differently, so that units built as different standards in one
// program each keep theirs.
#if defined(__cpp_lib_spanstream)
inline namespace span_reader {

// Where the library has std::ispanstream: one that reads the text where it lies.
using ReaderStream = std::ispanstream;

// What the reader is made from.
inline std::span<const char> readerSource(const std::string& text)
{
    return {text.data(), text.size()};
}

#else
inline namespace copying_reader {

// Where the library has no std::ispanstream: a string stream that holds a
// copy of the text.
using ReaderStream = std::istringstream;

inline const std::string& readerSource(const std::string& text)
{
    return text;
}

#endif

inline ReaderStream textReader(const std::string& text)
{
    return ReaderStream(readerSource(text));
}

// The stream fromString and tryFromString read T through: the thread's kept
// one, set on the text, or a new one.
template <typename T>
class TextReader {
public:
    explicit TextReader(const std::string& text)
    {
        if constexpr (HasLibraryOperators<T>::value) {
            // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
            const bool classic = globalLocaleIsClassic();
            // LCOV_EXCL_BR_STOP
            if (classic) {
                // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
                auto& reader = kept<KeptReader>();
                reader.buffer.pointAt(text);
                clearState(reader.stream);
                // LCOV_EXCL_BR_STOP
                stream_ = &reader.stream;
                return;
            }
        }
        // LCOV_EXCL_BR_START: an exception's way only (gcovr.cfg)
        stream_ = &own_.emplace(readerSource(text));
        passErrorsThrough(*stream_);
        // LCOV_EXCL_BR_STOP
    }

    std::istream& stream() { return *stream_; }

    // The library's own operators leave the exception mask as it was.
    bool onlyBlanksLeft() { return nothingButBlanksLeft(*stream_, HasLibraryOperators<T>::value); }

private:
    std::istream* stream_ = nullptr;
    std::optional<ReaderStream> own_;
};

}  // namespace span_reader or copying_reader

}  // namespace vitrine::detail

#endif
#endif
