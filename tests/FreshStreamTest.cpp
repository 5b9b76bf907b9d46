// Each conversion writes or reads through a stream in the state a newly made
// one has, whatever a type's own operator did to the stream of an earlier
// call, within a conversion of another type's operator, and under the global
// locale of the moment; and which conversions the thread's kept streams serve.

#include <gtest/gtest.h>

#include <cstddef>
#include <ios>
#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

// The index of the stream words that the probes and meddlers below use.
int wordIndex()
{
    static const int index = std::ios_base::xalloc();
    return index;
}

// Digits grouped by threes with a comma: a locale that no host lacks.
struct ThousandsByComma : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

std::locale groupingLocale()
{
    // The locale owns the facet and deletes it with its last copy.
    return {std::locale::classic(),
            new ThousandsByComma};  // NOLINT(cppcoreguidelines-owning-memory)
}

// What a newly made stream's format shows: flags, precision, width, fill,
// the exception mask, the probes' word and pointer, its tie and whether its
// locale groups digits. A fresh stream's state is good.
std::string describe(std::ios& stream)
{
    std::ostringstream description;
    description << "flags " << stream.flags() << ", precision " << stream.precision() << ", width "
                << stream.width() << ", fill " << static_cast<int>(stream.fill()) << ", mask "
                << stream.exceptions() << ", word " << stream.iword(wordIndex()) << ", pointer "
                << (stream.pword(wordIndex()) != nullptr) << ", tie " << (stream.tie() != nullptr)
                << ", grouping \""
                << std::use_facet<std::numpunct<char>>(stream.getloc()).grouping() << "\", state "
                << stream.rdstate();
    return description.str();
}

// A type whose operators write or read nothing but what their stream is like.
struct Probe {
    std::string seen;
};

std::ostream& operator<<(std::ostream& out, Probe& /*probe*/)
{
    const std::string seen = describe(out);
    return out << seen;
}

std::istream& operator>>(std::istream& in, Probe& probe)
{
    probe.seen = describe(in);
    return in;
}

std::string freshWriterDescription()
{
    std::ostringstream fresh;
    fresh.exceptions(std::ios_base::badbit);
    return describe(fresh);
}

std::string freshReaderDescription()
{
    std::istringstream fresh("probe");
    fresh.exceptions(std::ios_base::badbit);
    return describe(fresh);
}

// What a type's operator may do to its stream after its own work.
using Meddling = void (*)(std::ios&);

void leaveAlone(std::ios& /*stream*/) {}

// What the meddler below does; the test sets it.
Meddling& currentMeddling()
{
    static Meddling meddling = leaveAlone;
    return meddling;
}

// A type that writes or reads one word, then meddles with its stream.
struct Meddler {
    std::string word = "meddled";
};

std::ostream& operator<<(std::ostream& out, Meddler& meddler)
{
    out << meddler.word;
    currentMeddling()(out);
    return out;
}

std::istream& operator>>(std::istream& in, Meddler& meddler)
{
    in >> meddler.word;
    currentMeddling()(in);
    return in;
}

// Conversions of the library's types, bare and held, and of the probe, whose
// answers a newly made stream gives as freshAnswers says.
std::vector<std::string> followingAnswers()
{
    int hexLooking = 255;
    int grouped = 1234567;
    double fraction = 3.1415927;
    bool truth = true;
    Vitrine<int> held(255);
    Probe probe;
    std::vector<std::string> answers;
    answers.push_back(Convert<int>::toString(hexLooking));
    answers.push_back(Convert<int>::toString(grouped));
    answers.push_back(Convert<double>::toString(fraction));
    answers.push_back(Convert<bool>::toString(truth));
    answers.push_back(Convert<Vitrine<int>>::toString(held));
    answers.push_back(std::to_string(Convert<int>::fromString(" 42")));
    answers.push_back(std::to_string(Convert<Vitrine<int>>::fromString("-7").value()));
    try {
        const std::optional<int> read = Convert<int>::tryFromString("1,234");
        answers.push_back(read ? std::to_string(*read) : "nothing");
        const std::optional<int> unreadable = Convert<int>::tryFromString("abc");
        answers.push_back(unreadable ? std::to_string(*unreadable) : "nothing");
    } catch (const std::ios_base::failure&) {
        answers.emplace_back("threw");
    }
    answers.push_back(Convert<std::string>::fromString("  word rest"));
    answers.push_back(Convert<Probe>::toString(probe));
    answers.push_back(Convert<Probe>::fromString("probe").seen);
    return answers;
}

std::vector<std::string> freshAnswers()
{
    return {"255",
            "1234567",
            "3.14159",
            "1",
            "255",
            "42",
            "-7",
            "nothing",
            "nothing",
            "word",
            freshWriterDescription(),
            freshReaderDescription()};
}

// Runs every conversion of a meddler, bare and held, each of which may throw
// what its operator made it throw.
void convertMeddlers()
{
    Meddler meddler;
    Vitrine<Meddler> held;
    const auto ignoringErrors = [](auto conversion) {
        try {
            conversion();
        } catch (const std::exception&) {  // What the meddling makes the call throw.
        }
    };
    ignoringErrors([&] { return Convert<Meddler>::toString(meddler); });
    ignoringErrors([&] { return Convert<Vitrine<Meddler>>::toString(held); });
    ignoringErrors([] { return Convert<Meddler>::fromString("word"); });
    ignoringErrors([] { return Convert<Vitrine<Meddler>>::tryFromString("word"); });
}

// The events that have reached countEvent.
int& callbackEvents()
{
    static int events = 0;
    return events;
}

void countEvent(std::ios_base::event /*event*/, std::ios_base& /*stream*/, int /*index*/)
{
    ++callbackEvents();
}

// Another buffer, and something to point at, for the meddlings below.
std::stringbuf& elsewhere()
{
    static std::stringbuf buffer;
    return buffer;
}

int& pointedAt()
{
    static int target = 0;
    return target;
}

struct MeddlingCase {
    const char* name;
    Meddling meddling;
};

void PrintTo(const MeddlingCase& meddlingCase, std::ostream* out)
{
    *out << meddlingCase.name;
}

class FreshStreamAfterMeddling : public ::testing::TestWithParam<MeddlingCase> {};

// Whatever an operator did to its stream, the conversions after it give what
// a newly made stream gives.
TEST_P(FreshStreamAfterMeddling, GivesTheNewStreamsAnswers)
{
    currentMeddling() = GetParam().meddling;
    convertMeddlers();
    currentMeddling() = leaveAlone;
    EXPECT_EQ(followingAnswers(), freshAnswers());
}

INSTANTIATE_TEST_SUITE_P(
    Meddlings,
    FreshStreamAfterMeddling,
    ::testing::Values(
        MeddlingCase{"nothing", leaveAlone},
        MeddlingCase{"hex_uppercase_showbase",
                     [](std::ios& s) {
                         s.flags(std::ios_base::hex | std::ios_base::uppercase |
                                 std::ios_base::showbase);
                     }},
        MeddlingCase{
            "showpos_boolalpha_noskipws",
            [](std::ios& s) { s.flags(std::ios_base::showpos | std::ios_base::boolalpha); }},
        MeddlingCase{"precision_scientific",
                     [](std::ios& s) {
                         s.precision(2);
                         s.setf(std::ios_base::scientific, std::ios_base::floatfield);
                     }},
        MeddlingCase{"width_fill",
                     [](std::ios& s) {
                         s.width(8);
                         s.fill('*');
                     }},
        MeddlingCase{"locale", [](std::ios& s) { s.imbue(groupingLocale()); }},
        MeddlingCase{"buffer_locale", [](std::ios& s) { s.rdbuf()->pubimbue(groupingLocale()); }},
        MeddlingCase{"word", [](std::ios& s) { s.iword(wordIndex()) = 1; }},
        MeddlingCase{"pointer", [](std::ios& s) { s.pword(wordIndex()) = &pointedAt(); }},
        MeddlingCase{"callback", [](std::ios& s) { s.register_callback(countEvent, 0); }},
        MeddlingCase{"tie", [](std::ios& s) { s.tie(&std::cout); }},
        MeddlingCase{
            "failure_mask",
            [](std::ios& s) { s.exceptions(std::ios_base::failbit | std::ios_base::badbit); }},
        MeddlingCase{"no_mask", [](std::ios& s) { s.exceptions(std::ios_base::goodbit); }},
        MeddlingCase{"failbit", [](std::ios& s) { s.setstate(std::ios_base::failbit); }},
        MeddlingCase{"eofbit", [](std::ios& s) { s.setstate(std::ios_base::eofbit); }},
        MeddlingCase{"badbit", [](std::ios& s) { s.setstate(std::ios_base::badbit); }},
        MeddlingCase{"buffer", [](std::ios& s) { s.rdbuf(&elsewhere()); }},
        MeddlingCase{"throws",
                     [](std::ios& /*stream*/) { throw std::runtime_error("from the operator"); }}),
    [](const ::testing::TestParamInfo<MeddlingCase>& meddlingCase) {
        return std::string(meddlingCase.param.name);
    });

// An operator that asks its stream to throw on a failure and reads to the
// end has tryFromString throw, as the look past the blanks after it fails.
TEST(FreshStream, AFailureMaskFromAnOperatorThrowsAtTheLookPastTheBlanks)
{
    currentMeddling() = [](std::ios& s) {
        s.exceptions(std::ios_base::failbit | std::ios_base::badbit);
    };
    EXPECT_THROW(Convert<Meddler>::tryFromString("word"), std::ios_base::failure);
    currentMeddling() = leaveAlone;
}

// A callback that an operator registers hears its stream end before the
// conversion returns, as with a stream made for the call, and nothing after.
TEST(FreshStream, ACallbackHearsItsStreamEndBeforeTheConversionReturns)
{
    currentMeddling() = [](std::ios& s) { s.register_callback(countEvent, 0); };
    Meddler meddler;
    callbackEvents() = 0;
    Convert<Meddler>::toString(meddler);
    const int afterWriting = callbackEvents();
    Convert<Meddler>::fromString("word");
    const int afterReading = callbackEvents();
    currentMeddling() = leaveAlone;
    followingAnswers();

    EXPECT_EQ(afterWriting, 1);
    EXPECT_EQ(afterReading, 2);
    EXPECT_EQ(callbackEvents(), 2);
}

// A type whose operators convert within themselves: another type through
// Convert, a meddler among them, then their own number on their own stream.
struct Nesting {
    int number = 0;
    std::string inner;
};

std::ostream& operator<<(std::ostream& out, Nesting& nesting)
{
    Vitrine<int> held(nesting.number);
    currentMeddling() = [](std::ios& s) { s.flags(std::ios_base::hex | std::ios_base::showbase); };
    Meddler meddler;
    const std::string meddled = Convert<Meddler>::toString(meddler);
    currentMeddling() = leaveAlone;
    out << Convert<Vitrine<int>>::toString(held) << ' ' << meddled << ' ';
    return out << nesting.number;
}

std::istream& operator>>(std::istream& in, Nesting& nesting)
{
    std::string first;
    std::string second;
    in >> first;
    nesting.number = Convert<int>::fromString(first);
    std::optional<double> fraction = Convert<double>::tryFromString(first + ".5");
    nesting.inner = fraction ? Convert<double>::toString(*fraction) : "";
    in >> second;
    nesting.inner += "," + Convert<std::string>::fromString(second);
    return in;
}

// A conversion within a conversion has a stream of its own: neither changes
// what the other writes or reads.
TEST(FreshStream, AConversionWithinAConversionHasAStreamOfItsOwn)
{
    Nesting written{255, ""};
    Vitrine<Nesting> heldNesting(Nesting{17, ""});
    EXPECT_EQ(Convert<Nesting>::toString(written), "255 meddled 255");
    EXPECT_EQ(Convert<Vitrine<Nesting>>::toString(heldNesting), "17 meddled 17");

    const Nesting read = Convert<Nesting>::fromString("42 word");
    EXPECT_EQ(read.number, 42);
    EXPECT_EQ(read.inner, "42.5,word");
    const std::optional<Nesting> tried = Convert<Nesting>::tryFromString(" 8 rest ");
    EXPECT_EQ(tried.value_or(Nesting{0, "no value"}).inner, "8.5,rest");
    EXPECT_EQ(followingAnswers(), freshAnswers());
}

// One step of a program that changes the global locale between conversions,
// and what each conversion then gives.
struct LocaleStep {
    const char* name;
    std::locale (*global)();
    const char* grouped;
    const char* fraction;
    int read;
    const char* tried;
};

std::string conversionsUnder(const LocaleStep& step)
{
    int grouped = 1234567;
    double fraction = 1234.5;
    Vitrine<int> held(1234567);
    const std::optional<Vitrine<int>> tried = Convert<Vitrine<int>>::tryFromString("1,234");
    return std::string(step.name) + ": " + Convert<int>::toString(grouped) + " " +
           Convert<double>::toString(fraction) + " " + Convert<Vitrine<int>>::toString(held) + " " +
           std::to_string(Convert<int>::fromString("1,234")) + " " +
           (tried ? std::to_string(Vitrine<int>(*tried).value()) : "nothing");
}

// Each conversion takes the global locale of its moment, as a stream made for
// it would: a change between calls shows in the next call, and one undone
// leaves nothing behind.
TEST(FreshStream, TakesTheGlobalLocaleOfEachCall)
{
    const auto classic = [] { return std::locale::classic(); };
    const auto namedC = [] { return std::locale("C"); };
    const LocaleStep steps[] = {
        {"classic", classic, "1234567", "1234.5", 1, "nothing"},
        {"grouping", groupingLocale, "1,234,567", "1,234.5", 1234, "1234"},
        {"classic again", classic, "1234567", "1234.5", 1, "nothing"},
        {"grouping again", groupingLocale, "1,234,567", "1,234.5", 1234, "1234"},
        {"named C", namedC, "1234567", "1234.5", 1, "nothing"},
    };
    const std::locale previous = std::locale::global(std::locale::classic());
    std::vector<std::string> given;
    std::vector<std::string> expected;
    for (const LocaleStep& step : steps) {
        std::locale::global(step.global());
        given.push_back(conversionsUnder(step));
        expected.push_back(std::string(step.name) + ": " + step.grouped + " " + step.fraction +
                           " " + step.grouped + " " + std::to_string(step.read) + " " + step.tried);
    }
    std::locale::global(previous);
    EXPECT_EQ(given, expected);
    EXPECT_EQ(followingAnswers(), freshAnswers());
}

struct ServingCase {
    const char* type;
    bool (*served)();
    bool expected;
};

void PrintTo(const ServingCase& servingCase, std::ostream* out)
{
    *out << servingCase.type;
}

// Whether a conversion of T, bare or held, writes through the thread's kept
// writer and reads through its kept reader.
template <typename T>
bool servedFromKeptStreams()
{
    vitrine::detail::TextWriter<T> writer;
    const std::string text = "7";
    vitrine::detail::TextReader<T> reader(text);
    auto& keptWriter = vitrine::detail::kept<vitrine::detail::KeptWriter>().stream;
    auto& keptReader = vitrine::detail::kept<vitrine::detail::KeptReader>().stream;
    const bool writes = &writer.stream() == &keptWriter;
    const bool reads = &reader.stream() == &keptReader;
    return writes && reads;
}

class KeptStreams : public ::testing::TestWithParam<ServingCase> {};

// The kept streams serve the types whose operators are the library's own
// under the classic locale, and no type of one's own.
TEST_P(KeptStreams, ServeTheLibrarysOwnOperatorsAlone)
{
    EXPECT_EQ(GetParam().served(), GetParam().expected);
}

enum Colour { red };

INSTANTIATE_TEST_SUITE_P(
    Types,
    KeptStreams,
    ::testing::Values(ServingCase{"int", servedFromKeptStreams<int>, true},
                      ServingCase{"unsigned_char", servedFromKeptStreams<unsigned char>, true},
                      ServingCase{"bool", servedFromKeptStreams<bool>, true},
                      ServingCase{"long_double", servedFromKeptStreams<long double>, true},
                      ServingCase{"const_int", servedFromKeptStreams<const int>, true},
                      ServingCase{"std_string", servedFromKeptStreams<std::string>, true},
                      ServingCase{
                          "const_std_string", servedFromKeptStreams<const std::string>, true},
                      ServingCase{"Vitrine_int", servedFromKeptStreams<Vitrine<int>>, true},
                      ServingCase{"Vitrine_Vitrine_std_string",
                                  servedFromKeptStreams<Vitrine<Vitrine<std::string>>>,
                                  true},
                      ServingCase{"Probe", servedFromKeptStreams<Probe>, false},
                      ServingCase{"Vitrine_Probe", servedFromKeptStreams<Vitrine<Probe>>, false},
                      ServingCase{"enum", servedFromKeptStreams<Colour>, false},
                      ServingCase{"const_char_pointer", servedFromKeptStreams<const char*>, false}),
    [](const ::testing::TestParamInfo<ServingCase>& servingCase) {
        return std::string(servingCase.param.type);
    });

// Under another global locale, even a type of the library's is written and
// read through streams made for the call.
TEST(KeptStreams, ServeNothingUnderAnotherGlobalLocale)
{
    const std::locale previous = std::locale::global(groupingLocale());
    const bool served = servedFromKeptStreams<int>();
    std::locale::global(previous);
    EXPECT_FALSE(served);
    EXPECT_TRUE(servedFromKeptStreams<int>());
}

// What the thread keeps between calls is small and fixed: two streams in
// thread-local storage, at most 1 KiB together.
TEST(KeptStreams, TakeAtMostAKibibyteOfThreadLocalStorage)
{
    const std::size_t kept = sizeof(vitrine::detail::KeptSlot<vitrine::detail::KeptWriter>) +
                             sizeof(vitrine::detail::KeptSlot<vitrine::detail::KeptReader>);
    EXPECT_LE(kept, std::size_t{1024});
}

// The kept streams are kept: a mark put on each (a precision no conversion
// of the library's types sets or reads) stays through the calls, but for the
// writer after a text longer than a string holds in its own storage, which
// ends it; the next call makes another, unmarked.
TEST(KeptStreams, AreKeptBetweenCallsButTheWriterAfterALongText)
{
    auto& writer = vitrine::detail::kept<vitrine::detail::KeptWriter>().stream;
    auto& reader = vitrine::detail::kept<vitrine::detail::KeptReader>().stream;
    constexpr std::streamsize mark = 17;
    writer.precision(mark);
    reader.precision(mark);
    int number = 42;
    std::string shortText(std::string().capacity(), 's');
    std::string longText(std::string().capacity() + 1, 'l');
    std::vector<std::string> given;
    given.push_back(Convert<int>::toString(number));
    given.push_back(Convert<std::string>::toString(shortText));
    given.push_back(std::to_string(Convert<int>::fromString("7")));
    given.push_back(Convert<std::string>::fromString(longText));
    const std::streamsize writerAfterShortTexts =
        vitrine::detail::kept<vitrine::detail::KeptWriter>().stream.precision();
    given.push_back(Convert<std::string>::toString(longText));
    const std::streamsize writerAfterALongText =
        vitrine::detail::kept<vitrine::detail::KeptWriter>().stream.precision();
    const std::streamsize readerAfterAll =
        vitrine::detail::kept<vitrine::detail::KeptReader>().stream.precision();
    vitrine::detail::kept<vitrine::detail::KeptReader>().stream.precision(6);

    EXPECT_EQ(given, (std::vector<std::string>{"42", shortText, "7", longText, longText}));
    EXPECT_EQ(writerAfterShortTexts, mark);
    EXPECT_EQ(writerAfterALongText, 6);
    EXPECT_EQ(readerAfterAll, mark);
}

struct SeekCase {
    const char* name;
    std::streamoff offset;
    std::ios_base::seekdir way;
    std::ios_base::openmode which;
};

void PrintTo(const SeekCase& seekCase, std::ostream* out)
{
    *out << seekCase.name;
}

// Where a seek leads and what is read there, from the text's fourth character.
std::string seekFromTheFourth(std::streambuf& buffer, const SeekCase& seek)
{
    buffer.pubseekoff(3, std::ios_base::beg, std::ios_base::in);
    const std::streamoff reached = buffer.pubseekoff(seek.offset, seek.way, seek.which);
    const std::streamoff again =
        buffer.pubseekpos(std::streampos(reached < 0 ? 1 : reached), std::ios_base::in);
    return std::to_string(reached) + " then " + std::to_string(again) + ", reads " +
           std::to_string(buffer.sgetc());
}

class KeptReaderSeeks : public ::testing::TestWithParam<SeekCase> {};

// The kept reader's buffer seeks as a string stream's that only reads does.
TEST_P(KeptReaderSeeks, AsAStringStreamsBufferDoes)
{
    const std::string text = "seven";
    vitrine::detail::TextSpanBuffer kept;
    kept.pointAt(text);
    std::stringbuf copying(text, std::ios_base::in);
    EXPECT_EQ(seekFromTheFourth(kept, GetParam()), seekFromTheFourth(copying, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Seeks,
    KeptReaderSeeks,
    ::testing::Values(SeekCase{"begin", 0, std::ios_base::beg, std::ios_base::in},
                      SeekCase{"second", 2, std::ios_base::beg, std::ios_base::in},
                      SeekCase{"end", 0, std::ios_base::end, std::ios_base::in},
                      SeekCase{"before_the_end", -2, std::ios_base::end, std::ios_base::in},
                      SeekCase{"past_the_end", 1, std::ios_base::end, std::ios_base::in},
                      SeekCase{"before_the_begin", -1, std::ios_base::beg, std::ios_base::in},
                      SeekCase{"here", 0, std::ios_base::cur, std::ios_base::in},
                      SeekCase{"back", -1, std::ios_base::cur, std::ios_base::in},
                      SeekCase{"on", 1, std::ios_base::cur, std::ios_base::in},
                      SeekCase{"back_to_the_begin", -3, std::ios_base::cur, std::ios_base::in},
                      SeekCase{"on_to_the_end", 2, std::ios_base::cur, std::ios_base::in},
                      SeekCase{"writing", 1, std::ios_base::beg, std::ios_base::out}),
    [](const ::testing::TestParamInfo<SeekCase>& seekCase) {
        return std::string(seekCase.param.name);
    });

}  // namespace
