// Vitrine and Convert on built-in types: defaults, access, the forwarding
// stream operators, conversion to text and back, and type names.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace {

TEST(Vitrine, DefaultHoldsZero)
{
    EXPECT_EQ(Vitrine<int>().value(), 0);
    EXPECT_EQ(Vitrine<double>().value(), 0.0);
}

TEST(Vitrine, ValueChangesTheHolder)
{
    Vitrine<int> holder(42);
    holder.value() = 7;

    std::ostringstream out;
    out << holder;
    EXPECT_EQ(out.str(), "7");
}

TEST(Vitrine, InsertionAddsNothingOfItsOwn)
{
    Vitrine<int> first(42);
    Vitrine<int> second(7);

    std::ostringstream out;
    out << first << second;
    EXPECT_EQ(out.str(), "427");
}

TEST(Vitrine, InsertionFormatsAsTheBareValue)
{
    Vitrine<int> number(42);
    Vitrine<double> fraction(3.1415927);

    std::ostringstream out;
    out << std::setw(5) << number << '|' << std::setprecision(3) << fraction;
    EXPECT_EQ(out.str(), "   42|3.14");
}

TEST(Vitrine, ExtractionReadsOneValueEach)
{
    Vitrine<int> first;
    Vitrine<int> second;

    std::istringstream in(" 12\t-3 rest");
    in >> first >> second;
    EXPECT_EQ(first.value(), 12);
    EXPECT_EQ(second.value(), -3);
    EXPECT_TRUE(in.good());
}

TEST(Convert, IntRoundTripKeepsTheValue)
{
    Vitrine<int> holder(42);

    const std::string text = Convert<Vitrine<int>>::toString(holder);
    EXPECT_EQ(text, "42");
    EXPECT_EQ(Convert<Vitrine<int>>::fromString(text).value(), 42);
}

TEST(Convert, DoubleRoundTripKeepsSixSignificantDigits)
{
    Vitrine<double> holder(3.1415927);

    const std::string text = Convert<Vitrine<double>>::toString(holder);
    EXPECT_EQ(text, "3.14159");
    const double rebuilt = Convert<Vitrine<double>>::fromString(text).value();
    EXPECT_EQ(rebuilt, 3.14159);
    EXPECT_NE(rebuilt, 3.1415927);
}

struct ReadCase {
    const char* text;
    int expected;
};

void PrintTo(const ReadCase& read, std::ostream* out)
{
    *out << '"' << read.text << '"';
}

class ConvertIntFromString : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ConvertIntFromString, ReadsLeniently)
{
    EXPECT_EQ(Convert<Vitrine<int>>::fromString(GetParam().text).value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts,
                         ConvertIntFromString,
                         ::testing::Values(ReadCase{"42", 42},
                                           ReadCase{"abc", 0},
                                           ReadCase{"42abc", 42},
                                           ReadCase{"", 0},
                                           ReadCase{" \t\n 42", 42},
                                           ReadCase{"-17 8", -17}));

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

TEST(Convert, TypeNameDependsOnTheTypeAlone)
{
    const std::string name = Convert<Vitrine<int>>::typeName(Vitrine<int>(1));
    EXPECT_EQ(Convert<Vitrine<int>>::typeName(Vitrine<int>()), name);
    EXPECT_EQ(Convert<Vitrine<int>>::typeName(-5), name);
}

TEST(Convert, TypeNamesAreReadable)
{
    EXPECT_EQ(Convert<Vitrine<int>>::typeName(0), "Vitrine<int>");
    EXPECT_EQ(Convert<Vitrine<double>>::typeName(0.0), "Vitrine<double>");
}

}  // namespace
