// Vitrine and Convert on built-in types: defaults, access, the forwarding
// stream operators, conversion to text and back, and type names. Built with
// uninitialised locals filled with a pattern, so that a value that should be
// initialised and is not shows as other than zero.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "misuse/LackingTypes.h"

namespace {

// A parameterised case's name from its place in the table and its text: the
// letters and digits kept, each run of anything else one underscore, so that
// no name holds a blank, a line end or a quote.
std::string caseName(std::size_t index, const std::string& text)
{
    std::string name = std::to_string(index) + "_";
    for (const char character : text) {
        if (std::isalnum(static_cast<unsigned char>(character)) != 0) {
            name += character;
        } else if (name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

TEST(Vitrine, DefaultHoldsZero)
{
    EXPECT_EQ(Vitrine<int>().value(), 0);
    EXPECT_EQ(Vitrine<double>().value(), 0.0);
}

// A value that remembers how it was made.
struct Provenance {
    Provenance() : how("default") {}
    Provenance(const Provenance& /*original*/) : how("copied") {}
    Provenance(Provenance&& /*original*/) noexcept : how("moved") {}
    Provenance& operator=(const Provenance& /*original*/)
    {
        how = "assigned";
        return *this;
    }
    Provenance& operator=(Provenance&& /*original*/) noexcept
    {
        how = "move-assigned";
        return *this;
    }
    ~Provenance() = default;

    std::string how;
};

TEST(Vitrine, ConstructsItsValueAsACopy)
{
    const Provenance original;
    Vitrine<Provenance> holder(original);
    EXPECT_EQ(holder.value().how, "copied");
}

// The declared destructor leaves the holder without move operations.
TEST(Vitrine, IsCopiedEvenWhenMoved)
{
    // Modifiable and moved, so that a move constructor would be chosen if there were one.
    Vitrine<Provenance> holder{Provenance()};  // NOLINT(misc-const-correctness)
    Vitrine<Provenance> copy(holder);
    EXPECT_EQ(copy.value().how, "copied");
    Vitrine<Provenance> moved(std::move(holder));  // NOLINT(performance-move-const-arg)
    EXPECT_EQ(moved.value().how, "copied");
}

// Assigned as it is copied: through its value's copy assignment, even from a
// holder that is moved.
TEST(Vitrine, IsAssignedAsACopyEvenWhenMoved)
{
    Vitrine<Provenance> original;  // NOLINT(misc-const-correctness): moved below
    Vitrine<Provenance> assigned;
    assigned = original;
    EXPECT_EQ(assigned.value().how, "assigned");
    Vitrine<Provenance> moveAssigned;
    moveAssigned = std::move(original);  // NOLINT(performance-move-const-arg)
    EXPECT_EQ(moveAssigned.value().how, "assigned");
}

// Not explicit: a value converts to a holder wherever one is expected.
static_assert(std::is_convertible_v<const int&, Vitrine<int>>);
static_assert(std::is_convertible_v<const double&, Vitrine<double>>);

// The destructor is declared with a body of its own, so even a holder of an
// int is not trivially destroyed or copied.
static_assert(!std::is_trivially_destructible_v<Vitrine<int>>);
static_assert(!std::is_trivially_copyable_v<Vitrine<int>>);

// Its copies throw only where T's do, as the implicit ones would: generic
// code that asks, such as a container choosing between copies, is told so.
static_assert(std::is_nothrow_copy_constructible_v<Vitrine<int>>);
static_assert(std::is_nothrow_copy_assignable_v<Vitrine<int>>);
static_assert(!std::is_nothrow_copy_constructible_v<Vitrine<std::string>>);

// A holder can be made empty only where its T can.
static_assert(std::is_default_constructible_v<Vitrine<int>>);
static_assert(!std::is_default_constructible_v<Vitrine<WithoutDefaultConstructor>>);

// Whether Convert<T>::toString takes an argument of this kind.
template <typename T, typename Argument, typename = void>
struct TakesToString : std::false_type {
};

template <typename T, typename Argument>
struct TakesToString<T,
                     Argument,
                     std::void_t<decltype(Convert<T>::toString(std::declval<Argument>()))>>
    : std::true_type {
};

// toString takes a named, modifiable value or holder, and nothing else.
static_assert(TakesToString<int, int&>::value);
static_assert(!TakesToString<int, int>::value);
static_assert(!TakesToString<int, const int&>::value);
static_assert(TakesToString<Vitrine<int>, Vitrine<int>&>::value);
static_assert(!TakesToString<Vitrine<int>, Vitrine<int>>::value);
static_assert(!TakesToString<Vitrine<int>, const Vitrine<int>&>::value);
static_assert(!TakesToString<Vitrine<int>, const Vitrine<int>>::value);

// Generic code may convert a value of a const type: Convert<const T> names it
// and writes it as Convert<T> does.
TEST(Convert, OfAConstTypeNamesAndWritesItsValue)
{
    const int answer = 42;
    EXPECT_EQ(Convert<const int>::toString(answer), "42");
    EXPECT_EQ(Convert<const int>::typeName(answer), Convert<int>::typeName(answer));
}

// Whether a T can be written or read into through a stream, asked as generic
// code asks: GoogleTest's printer asks it of a const T&, other libraries of a
// temporary T.
template <typename T, typename = void>
struct Writable : std::false_type {
};

template <typename T>
struct Writable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<T>())>>
    : std::true_type {
};

template <typename T, typename = void>
struct Readable : std::false_type {
};

template <typename T>
struct Readable<T, std::void_t<decltype(std::declval<std::istream&>() >> std::declval<T>())>>
    : std::true_type {
};

// A named, modifiable holder can be written and read into; asked of a const
// or temporary one, the answer is no, not an error.
static_assert(Writable<Vitrine<int>&>::value);
static_assert(!Writable<const Vitrine<int>&>::value);
static_assert(!Writable<Vitrine<int>>::value);
static_assert(Readable<Vitrine<int>&>::value);
static_assert(!Readable<const Vitrine<int>&>::value);
static_assert(!Readable<Vitrine<int>>::value);

// A type that GoogleTest cannot write, as large as a holder of an int.
struct Unwritable {
    int value;
};

// Written through a modifiable reference, which it changes: each write shows
// how many writes this object has had.
struct CountsWrites {
    int writes = 0;
};

std::ostream& operator<<(std::ostream& out, CountsWrites& counted)
{
    return out << "write " << ++counted.writes;
}

// Written, and never copied.
struct Uncopyable {
    Uncopyable() = default;
    Uncopyable(const Uncopyable&) = delete;
    Uncopyable& operator=(const Uncopyable&) = delete;
    ~Uncopyable() = default;
    int value = 42;
};

std::ostream& operator<<(std::ostream& out, Uncopyable& uncopyable)
{
    return out << uncopyable.value;
}

// GoogleTest prints a value in a failed assertion through a const reference:
// a holder shows its value, written through T's own operator.
TEST(Vitrine, PrintsInGoogleTestAsItsValueIsWritten)
{
    const Vitrine<int> number(42);
    const Vitrine<std::string> text(std::string("hello world"));
    const Vitrine<Vitrine<double>> nested(Vitrine<double>(2.5));
    EXPECT_EQ(::testing::PrintToString(number), "42");
    EXPECT_EQ(::testing::PrintToString(text), "hello world");
    EXPECT_EQ(::testing::PrintToString(nested), "2.5");
}

// What is written is a copy: T's operator, which may change what it writes,
// leaves the printed holder as it was.
TEST(Vitrine, PrintsInGoogleTestACopy)
{
    const Vitrine<CountsWrites> counted;
    EXPECT_EQ(::testing::PrintToString(counted), "write 1");
    EXPECT_EQ(::testing::PrintToString(counted), "write 1");
}

// A holder of a T that has no << of its own, or cannot be copied, is printed
// as GoogleTest prints any value it cannot write: by its bytes, though a
// modifiable holder of an uncopyable T can be written.
TEST(Vitrine, PrintsInGoogleTestByItsBytesWhereTCannotBeWrittenOrCopied)
{
    const Vitrine<WithoutInsertion> unwritable;
    Vitrine<Uncopyable> uncopyable;
    std::ostringstream written;
    written << uncopyable;
    EXPECT_EQ(written.str(), "42");
    EXPECT_EQ(::testing::PrintToString(unwritable), ::testing::PrintToString(Unwritable{1}));
    EXPECT_EQ(::testing::PrintToString(uncopyable), ::testing::PrintToString(Unwritable{42}));
}

TEST(Vitrine, ValueChangesTheHolder)
{
    Vitrine<int> holder(42);
    holder.value() = 7;

    std::ostringstream out;
    out << holder;
    EXPECT_EQ(out.str(), "7");
}

// The form a case's values take: bare, or each in a holder.
template <typename T>
using Bare = T;

template <typename T>
T& valueOf(Vitrine<T>& holder)
{
    return holder.value();
}

template <typename T>
T& valueOf(T& value)
{
    return value;
}

// A stream's state by the names of its bits, "good" where none is set.
std::string stateName(std::ios_base::iostate state)
{
    std::string names;
    if ((state & std::ios_base::eofbit) != 0) {
        names += "|eof";
    }
    if ((state & std::ios_base::failbit) != 0) {
        names += "|fail";
    }
    if ((state & std::ios_base::badbit) != 0) {
        names += "|bad";
    }
    return names.empty() ? "good" : names.substr(1);
}

// What the stream receives, or what is read and the state the stream is left in.
// A holder is written through its modifiable value(), so the values written
// are not const, bare ones neither.
// NOLINTBEGIN(misc-const-correctness)
template <template <typename> class As>
std::string writtenInARow()
{
    As<int> first(42);
    As<int> second(7);
    std::ostringstream out;
    out << first << second;
    return out.str();
}

template <template <typename> class As>
std::string writtenWithWidthAndPrecision()
{
    As<int> number(42);
    As<double> fraction(3.1415927);
    std::ostringstream out;
    out << std::setw(5) << number << '|' << std::setprecision(3) << fraction;
    return out.str();
}
// NOLINTEND(misc-const-correctness)

template <template <typename> class As>
std::string readTwoInARow()
{
    As<int> first{};
    As<int> second{};
    std::istringstream in(" 12\t-3 rest");
    in >> first >> second;
    return std::to_string(valueOf(first)) + " " + std::to_string(valueOf(second)) + ", " +
           stateName(in.rdstate());
}

template <template <typename> class As>
std::string readFromLetters()
{
    As<int> unread(5);
    std::istringstream in("abc");
    in >> unread;
    return std::to_string(valueOf(unread)) + ", " + stateName(in.rdstate());
}

template <template <typename> class As>
std::string readToTheEnd()
{
    As<int> last{};
    std::istringstream in("7");
    in >> last;
    return std::to_string(valueOf(last)) + ", " + stateName(in.rdstate());
}

struct StreamCase {
    const char* name;
    std::string (*throughHolders)();
    std::string (*throughValues)();
    const char* expected;
};

void PrintTo(const StreamCase& streamCase, std::ostream* out)
{
    *out << streamCase.name;
}

class VitrineStreams : public ::testing::TestWithParam<StreamCase> {};

// A holder's operators forward to its value's and add nothing: the same
// stream work gives the same, through holders or on the bare values.
TEST_P(VitrineStreams, DoWhatTheValuesOperatorsDo)
{
    EXPECT_EQ(GetParam().throughHolders(), GetParam().expected);
    EXPECT_EQ(GetParam().throughValues(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    VitrineStreams,
    ::testing::Values(
        StreamCase{"WrittenInARow", writtenInARow<Vitrine>, writtenInARow<Bare>, "427"},
        StreamCase{"WrittenWithWidthAndPrecision",
                   writtenWithWidthAndPrecision<Vitrine>,
                   writtenWithWidthAndPrecision<Bare>,
                   "   42|3.14"},
        StreamCase{"ReadTwoInARow", readTwoInARow<Vitrine>, readTwoInARow<Bare>, "12 -3, good"},
        StreamCase{"ReadFromLetters", readFromLetters<Vitrine>, readFromLetters<Bare>, "0, fail"},
        StreamCase{"ReadToTheEnd", readToTheEnd<Vitrine>, readToTheEnd<Bare>, "7, eof"}),
    [](const ::testing::TestParamInfo<StreamCase>& streamCase) { return streamCase.param.name; });

TEST(Convert, IntRoundTripKeepsTheValue)
{
    Vitrine<int> holder(42);

    const std::string text = Convert<Vitrine<int>>::toString(holder);
    EXPECT_EQ(text, "42");
    EXPECT_EQ(Convert<Vitrine<int>>::fromString(text).value(), 42);
}

// Whatever the floating-point type: a value with more digits comes back changed.
TEST(Convert, FloatingPointRoundTripKeepsSixSignificantDigits)
{
    Vitrine<double> holder(3.1415927);

    const std::string text = Convert<Vitrine<double>>::toString(holder);
    EXPECT_EQ(text, "3.14159");
    const double rebuilt = Convert<Vitrine<double>>::fromString(text).value();
    EXPECT_EQ(rebuilt, 3.14159);
    EXPECT_NE(rebuilt, 3.1415927);

    double sum = 0.1 + 0.2;
    EXPECT_EQ(Convert<double>::toString(sum), "0.3");
    EXPECT_NE(Convert<double>::fromString(Convert<double>::toString(sum)), sum);

    long double pi = 3.14159265358979323846L;
    EXPECT_EQ(Convert<long double>::toString(pi), "3.14159");
    EXPECT_NE(Convert<long double>::fromString(Convert<long double>::toString(pi)), pi);
}

// Each of these values is written differently under some other flag or
// precision than the defaults; toString must give the default form.
struct WriteCase {
    double value;
    const char* text;
};

void PrintTo(const WriteCase& write, std::ostream* out)
{
    *out << write.text;
}

class ConvertDoubleToString : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ConvertDoubleToString, WritesAsADefaultStream)
{
    Vitrine<double> holder(GetParam().value);
    std::ostringstream defaultStream;
    defaultStream << GetParam().value;

    const std::string text = Convert<Vitrine<double>>::toString(holder);

    EXPECT_EQ(text, defaultStream.str());
    EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values,
    ConvertDoubleToString,
    ::testing::Values(WriteCase{0.5, "0.5"},
                      WriteCase{42.0, "42"},
                      WriteCase{1e-05, "1e-05"},
                      WriteCase{1e+21, "1e+21"},
                      WriteCase{123456789.0, "1.23457e+08"},
                      WriteCase{-0.0, "-0"},
                      WriteCase{std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
                      WriteCase{std::numeric_limits<double>::max(), "1.79769e+308"}),
    [](const ::testing::TestParamInfo<WriteCase>& write) {
        return caseName(write.index, write.param.text);
    });

struct ReadCase {
    const char* text;
    int expected;
};

void PrintTo(const ReadCase& read, std::ostream* out)
{
    *out << '"' << read.text << '"';
}

class ConvertIntFromString : public ::testing::TestWithParam<ReadCase> {};

// Through a holder, and bare, where nothing but fromString initialises the value.
TEST_P(ConvertIntFromString, ReadsLeniently)
{
    EXPECT_EQ(Convert<Vitrine<int>>::fromString(GetParam().text).value(), GetParam().expected);
    EXPECT_EQ(Convert<int>::fromString(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts,
                         ConvertIntFromString,
                         ::testing::Values(ReadCase{"42", 42},
                                           ReadCase{"abc", 0},
                                           ReadCase{"42abc", 42},
                                           ReadCase{"", 0},
                                           ReadCase{" \t\n", 0},
                                           ReadCase{" \t\n 42", 42},
                                           ReadCase{"-17 8", -17}),
                         [](const ::testing::TestParamInfo<ReadCase>& read) {
                             return caseName(read.index, read.param.text);
                         });

// A type of a user's own, read as two numbers with a slash between them.
struct Fraction {
    int numerator = 0;
    int denominator = 1;
};

std::istream& operator>>(std::istream& in, Fraction& fraction)
{
    char slash = 0;
    in >> fraction.numerator >> slash >> fraction.denominator;
    if (slash != '/') {
        in.setstate(std::ios_base::failbit);
    }
    return in;
}

// What tryFromString gives as text: the value as the standard's << writes it
// (truth values by name, one-byte numbers by their code, floating-point
// values with every digit), a holder as its value, or "nothing".
template <typename T>
std::string shownRead(const std::optional<T>& read)
{
    if (!read) {
        return "nothing";
    }
    const T& value = *read;
    std::ostringstream out;
    if constexpr (std::is_same_v<T, Fraction>) {
        out << value.numerator << '/' << value.denominator;
    } else if constexpr (std::is_same_v<T, Vitrine<int>> || std::is_same_v<T, Vitrine<unsigned>>) {
        T holder = value;  // A holder is written through its modifiable value().
        out << holder;
    } else if constexpr (std::is_same_v<T, bool>) {
        out << std::boolalpha << value;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == 1) {
        out << static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out << '"' << value << '"';
    } else {
        out.precision(std::numeric_limits<T>::max_digits10);
        out << value;
    }
    return out.str();
}

template <typename T>
std::string tried(const std::string& text)
{
    return shownRead(Convert<T>::tryFromString(text));
}

struct TryCase {
    std::string (*read)(const std::string&);
    const char* type;
    std::string text;
    const char* expected;
};

void PrintTo(const TryCase& tryCase, std::ostream* out)
{
    *out << tryCase.type << " from \"" << tryCase.text << '"';
}

class ConvertTryFromString : public ::testing::TestWithParam<TryCase> {};

// A value only where the whole text, but for blanks, is one value of T.
TEST_P(ConvertTryFromString, GivesAValueOnlyForTheWholeText)
{
    EXPECT_EQ(GetParam().read(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts,
    ConvertTryFromString,
    ::testing::Values(TryCase{tried<int>, "int", "42", "42"},
                      TryCase{tried<int>, "int", " \t\n42 \t\n\v\f\r", "42"},
                      TryCase{tried<int>, "int", "-17", "-17"},
                      TryCase{tried<int>, "int", "+8", "8"},
                      TryCase{tried<int>, "int", "42abc", "nothing"},
                      TryCase{tried<int>, "int", "42 7", "nothing"},
                      TryCase{tried<int>, "int", "", "nothing"},
                      TryCase{tried<int>, "int", " \t\n", "nothing"},
                      TryCase{tried<int>, "int", "abc", "nothing"},
                      TryCase{tried<int>, "int", "99999999999", "nothing"},
                      TryCase{tried<int>, "int", "-99999999999", "nothing"},
                      // A minus sign before an unsigned number is no value, zero included,
                      // blanks before it or not; a character type reads it as a character.
                      TryCase{tried<unsigned>, "unsigned", "7", "7"},
                      TryCase{tried<unsigned>, "unsigned", "+7", "7"},
                      TryCase{tried<unsigned>, "unsigned", "4294967295", "4294967295"},
                      TryCase{tried<unsigned>, "unsigned", "4294967296", "nothing"},
                      TryCase{tried<unsigned>, "unsigned", "-1", "nothing"},
                      TryCase{tried<unsigned>, "unsigned", " \t-1", "nothing"},
                      TryCase{tried<unsigned>, "unsigned", "-0", "nothing"},
                      TryCase{tried<unsigned short>, "unsigned short", "65535", "65535"},
                      TryCase{tried<unsigned short>, "unsigned short", "-1", "nothing"},
                      TryCase{tried<unsigned long>, "unsigned long", "-1", "nothing"},
                      TryCase{tried<unsigned long long>,
                              "unsigned long long",
                              "18446744073709551615",
                              "18446744073709551615"},
                      TryCase{tried<unsigned long long>, "unsigned long long", "-1", "nothing"},
                      TryCase{tried<unsigned char>, "unsigned char", "-", "45"},
                      TryCase{tried<unsigned char>, "unsigned char", "2", "50"},
                      TryCase{tried<unsigned char>, "unsigned char", "200", "nothing"},
                      TryCase{tried<double>, "double", "3.25", "3.25"},
                      TryCase{tried<double>, "double", "-1.5e3 ", "-1500"},
                      TryCase{tried<double>, "double", "1.5e", "nothing"},
                      TryCase{tried<double>, "double", "1e400", "nothing"},
                      TryCase{tried<double>, "double", "-1e400", "nothing"},
                      TryCase{tried<float>, "float", "3.5e39", "nothing"},
                      TryCase{tried<bool>, "bool", "1", "true"},
                      TryCase{tried<bool>, "bool", "0", "false"},
                      TryCase{tried<bool>, "bool", "true", "nothing"},
                      TryCase{tried<bool>, "bool", "2", "nothing"},
                      TryCase{tried<std::string>, "std::string", "hello", "\"hello\""},
                      TryCase{tried<std::string>, "std::string", "  hello \t", "\"hello\""},
                      TryCase{tried<std::string>, "std::string", "hello world", "nothing"},
                      TryCase{tried<std::string>, "std::string", " ", "nothing"},
                      // A holder reads as its value does, the minus sign included.
                      TryCase{tried<Vitrine<int>>, "Vitrine<int>", "42", "42"},
                      TryCase{tried<Vitrine<int>>, "Vitrine<int>", "42abc", "nothing"},
                      TryCase{tried<Vitrine<unsigned>>, "Vitrine<unsigned>", "5", "5"},
                      TryCase{tried<Vitrine<unsigned>>, "Vitrine<unsigned>", "-1", "nothing"},
                      TryCase{tried<Fraction>, "Fraction", "3/4", "3/4"},
                      TryCase{tried<Fraction>, "Fraction", " 3 / 4 ", "3/4"},
                      TryCase{tried<Fraction>, "Fraction", "3/4/", "nothing"},
                      TryCase{tried<Fraction>, "Fraction", "3", "nothing"}),
    [](const ::testing::TestParamInfo<TryCase>& tryCase) {
        return caseName(tryCase.index, std::string(tryCase.param.type) + " " + tryCase.param.text);
    });

// The standard libraries differ in reading them: libstdc++'s extraction takes
// neither and leaves 0, libc++'s reads both.
TEST(Convert, NotANumberAndInfinityAreWrittenAndReadAsTheLibraryReadsThem)
{
    Vitrine<double> notANumber(std::numeric_limits<double>::quiet_NaN());
    Vitrine<double> infinity(std::numeric_limits<double>::infinity());

    EXPECT_EQ(Convert<Vitrine<double>>::toString(notANumber), "nan");
    EXPECT_EQ(Convert<Vitrine<double>>::toString(infinity), "inf");
    const double readNotANumber = Convert<Vitrine<double>>::fromString("nan").value();
    const double readInfinity = Convert<Vitrine<double>>::fromString("inf").value();
#ifdef _LIBCPP_VERSION
    EXPECT_TRUE(std::isnan(readNotANumber));
    EXPECT_EQ(readInfinity, infinity.value());
#else
    EXPECT_EQ(readNotANumber, 0.0);
    EXPECT_EQ(readInfinity, 0.0);
#endif
}

// A value whose own stream operators set a state bit part-way, as a
// user-defined type's may, without throwing.
struct SetsState {
    std::ios_base::iostate state = std::ios_base::goodbit;
};

std::ostream& operator<<(std::ostream& out, SetsState& value)
{
    out << "ab";
    out.setstate(value.state);
    return out << "cd";
}

std::istream& operator>>(std::istream& in, SetsState& value)
{
    in.setstate(std::ios_base::badbit);
    value.state = std::ios_base::badbit;
    return in;
}

TEST(Convert, AnInsertionThatSetsFailbitCutsTheTextThere)
{
    Vitrine<SetsState> holder(SetsState{std::ios_base::failbit});
    EXPECT_EQ(Convert<Vitrine<SetsState>>::toString(holder), "ab");
}

TEST(Convert, AnOperatorThatSetsBadbitMakesTheConversionThrow)
{
    Vitrine<SetsState> holder(SetsState{std::ios_base::badbit});
    EXPECT_THROW(Convert<Vitrine<SetsState>>::toString(holder), std::ios_base::failure);
    EXPECT_THROW(Convert<Vitrine<SetsState>>::fromString("x"), std::ios_base::failure);
    EXPECT_THROW(Convert<Vitrine<SetsState>>::tryFromString("x"), std::ios_base::failure);
}

// A type whose own stream operators refuse with an exception of their own.
struct Refusal : std::runtime_error {
    Refusal() : std::runtime_error("refused") {}
};

struct Refuses {};

std::ostream& operator<<(std::ostream& /*out*/, Refuses& /*value*/)
{
    throw Refusal();
}

std::istream& operator>>(std::istream& /*in*/, Refuses& /*value*/)
{
    throw Refusal();
}

TEST(Convert, AnExceptionFromTheTypesOperatorLeavesTheCallAsItself)
{
    Vitrine<Refuses> holder;
    EXPECT_THROW(Convert<Vitrine<Refuses>>::toString(holder), Refusal);
    EXPECT_THROW(Convert<Vitrine<Refuses>>::fromString("x"), Refusal);
    EXPECT_THROW(Convert<Vitrine<Refuses>>::tryFromString("x"), Refusal);
}

// Each check asks only for what its operation uses: a type that lacks
// something else converts, bare and in a holder (tests/misuse has the rest).
TEST(Convert, EachOperationNeedsOnlyWhatItUses)
{
    WithoutExtraction written;
    Vitrine<WithoutExtraction> writtenHolder;
    EXPECT_EQ(Convert<WithoutExtraction>::toString(written), "1");
    EXPECT_EQ(Convert<Vitrine<WithoutExtraction>>::toString(writtenHolder), "1");

    EXPECT_EQ(Convert<WithoutInsertion>::fromString("5").count, 5);
    EXPECT_EQ(Convert<Vitrine<WithoutInsertion>>::fromString("6").value().count, 6);
    EXPECT_EQ(Convert<WithoutInsertion>::tryFromString("5").value_or(WithoutInsertion{}).count, 5);
    EXPECT_EQ(Convert<Vitrine<WithoutInsertion>>::tryFromString("6")
                  .value_or(Vitrine<WithoutInsertion>())
                  .value()
                  .count,
              6);

    WithoutDefaultConstructor unmade(7);
    Vitrine<WithoutDefaultConstructor> unmadeHolder(WithoutDefaultConstructor(8));
    EXPECT_EQ(Convert<WithoutDefaultConstructor>::toString(unmade), "7");
    EXPECT_EQ(Convert<Vitrine<WithoutDefaultConstructor>>::toString(unmadeHolder), "8");
}

// A class with a virtual function, so that typeid could tell the dynamic type.
struct Shape {
    Shape() = default;
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;
    Shape(Shape&&) = default;
    Shape& operator=(Shape&&) = default;
    virtual ~Shape() = default;
};
struct Circle : Shape {};

TEST(Convert, TypeNameDependsOnTheTypeAlone)
{
    const std::string name = Convert<Vitrine<int>>::typeName(Vitrine<int>(1));
    EXPECT_EQ(Convert<Vitrine<int>>::typeName(Vitrine<int>()), name);
    EXPECT_EQ(Convert<Vitrine<int>>::typeName(-5), name);

    const Circle circle;
    const Shape& circleAsShape = circle;
    EXPECT_EQ(Convert<Shape>::typeName(circleAsShape), Convert<Shape>::typeName(Shape()));
}

TEST(Convert, TypeNamesAreReadable)
{
    EXPECT_EQ(Convert<Vitrine<int>>::typeName(0), "Vitrine<int>");
    EXPECT_EQ(Convert<Vitrine<double>>::typeName(0.0), "Vitrine<double>");
    // The demangled name in full, aliases and default arguments spelt out.
#if defined(__GLIBCXX__) && _GLIBCXX_USE_CXX11_ABI
    EXPECT_EQ(Convert<std::string>::typeName(""),
              "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >");
#endif
}

}  // namespace
