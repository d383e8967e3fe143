/*
 * Checks how numbers are written as text and read back, in a notation that must not depend on the
 * device. Writing has a form with up to four decimals and a general one with seven significant
 * digits; reading accepts a point or a comma and yields no value for malformed text. The last
 * tests send written values back through the parser and repeat some conversions under a foreign
 * locale.
 */
#include "Engine/Platform/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

using Engine::Numbers;

TEST(Numbers, FixedFourDecimals) {
    // Halves round away from zero, so 0.03125 gives 0.0313 and -0.00005 gives -0.0001. Trailing
    // zeros are dropped, a carry may run into the whole part (9.99995 gives 10), and a value that
    // rounds to zero loses its minus sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {2.0, "2"},
        {-3, "-3"},
        {0.12345, "0.1235"},
        {0.12344, "0.1234"},
        {1.00005, "1.0001"},  // a half as written rounds up, whatever the binary value
        {0.03125, "0.0313"},
        {-0.03125, "-0.0313"},
        {-0.00001, "0"},
        {-0.00005, "-0.0001"},
        {0.99999, "1"},
        {9.99995, "10"},
        {0.0001, "0.0001"},
        {0.1f, "0.1"},          // a float widened to double reads as written
        {-45.6789f, "-45.6789"},
        {359.99999, "360"},
        {1234567.25, "1234567.25"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Numbers::FormatFixed4(value), expected) << value;
}

TEST(Numbers, GeneralSevenSignificantDigits) {
    // Plain notation covers 0.0001 up to seven whole digits. Rounding comes before that choice:
    // 9999999.5 becomes 10000000, which has eight digits and is therefore written as 1E+07. The
    // exponent has a sign and at least two digits.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {1.5, "1.5"},
        {-2, "-2"},
        {1234567.8, "1234568"},
        {9999999.5, "1E+07"},
        {12345678, "1.234568E+07"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.000012345678, "1.234568E-05"},
        {0.1f, "0.1"},
        {3.14159265358979, "3.141593"},
        {-0.5f, "-0.5"},
        {1e300, "1E+300"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Numbers::FormatGeneral(value), expected) << value;
}

TEST(Numbers, NonFiniteValuesHaveNames) {
    EXPECT_EQ(Numbers::FormatFixed4(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Numbers::FormatGeneral(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_TRUE(std::isinf(*Numbers::ParseDouble("Infinity")));
    EXPECT_TRUE(std::isnan(*Numbers::ParseDouble("NaN")));
}

TEST(Numbers, ParsingIsTolerantOfSeparatorAndSpaces) {
    // Values outside the range of a double are still accepted: 1e400 becomes infinity and 1e-400
    // becomes zero.
    const std::pair<const char*, double> accepted[] = {
        {"1.5", 1.5}, {"1,5", 1.5},   {" -0,25 ", -0.25}, {"+3", 3},          {".5", 0.5},
        {"5.", 5},    {"1E-05", 1e-5}, {"1.234568E+07", 12345680}, {"-0", 0}, {"007", 7},
        {"1e400", std::numeric_limits<double>::infinity()}, {"1e-400", 0},
    };
    for (const auto& [text, expected] : accepted) {
        auto value = Numbers::ParseDouble(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_DOUBLE_EQ(*value, expected) << text;
    }
    // The whole text must be one number. A second separator, a leftover character, an exponent
    // without digits or a lone separator refuses it instead of yielding the part read so far.
    for (const char* text : {"", " ", "abc", "1.2.3", "1,2,3", "1.5x", "--1", "1e", ".", "1 2", "0x10", ","}) {
        EXPECT_FALSE(Numbers::ParseDouble(text).has_value()) << text;
    }
    EXPECT_FLOAT_EQ(*Numbers::ParseFloat("0,75"), 0.75f);
}

TEST(Numbers, IntegersParseWholeOrNotAtAll) {
    EXPECT_EQ(Numbers::ParseInt(" 42 "), 42);
    EXPECT_EQ(Numbers::ParseInt("-7"), -7);
    EXPECT_EQ(Numbers::ParseInt("+7"), 7);
    EXPECT_EQ(Numbers::ParseInt("2147483647"), std::numeric_limits<int>::max());
    // One above the largest int is refused, neither wrapped nor clamped.
    EXPECT_FALSE(Numbers::ParseInt("2147483648").has_value());
    EXPECT_EQ(Numbers::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(Numbers::ParseInt64("9223372036854775808").has_value());
    // Stricter than ParseDouble: even a fraction of zero is refused, with either separator.
    for (const char* text : {"", "1.0", "1,0", "12a", "- 1", "+-1", "0x1"}) {
        EXPECT_FALSE(Numbers::ParseInt(text).has_value()) << text;
    }
    EXPECT_EQ(Numbers::FormatInt(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(Numbers, WrittenValuesReadBack) {
    for (double value : {0.0, 1.5, -12.3456, 1234567.0, 0.0001, 3.1415926}) {
        // Four decimals can be off by half of the last one, which is 0.00005.
        EXPECT_NEAR(*Numbers::ParseDouble(Numbers::FormatFixed4(value)), value, 0.00005) << value;
        // Seven significant digits keep the relative error below 1e-6. For zero the tolerance is
        // zero too, so it must come back exactly.
        EXPECT_NEAR(*Numbers::ParseDouble(Numbers::FormatGeneral(value)), value, std::fabs(value) * 1e-6) << value;
    }
}

namespace {

// A device notation with ',' as decimal separator and '.' for thousands.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits, so a stream using this locale
    // would write 1234.5 as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST(Numbers, TheDeviceLocaleDoesNotChangeTheNotation) {
    // The locale takes ownership of the new facet. A locale built this way has no name, so making
    // it global leaves the C locale alone, which is why that one is set separately.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The C locale too, where a German one is installed.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");
    EXPECT_EQ(Numbers::FormatFixed4(1234.5), "1234.5");
    EXPECT_EQ(Numbers::FormatGeneral(0.25), "0.25");
    EXPECT_EQ(Numbers::FormatGeneral(12345678), "1.234568E+07");
    EXPECT_DOUBLE_EQ(*Numbers::ParseDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(*Numbers::ParseDouble("1,5"), 1.5);
    if (german) std::setlocale(LC_ALL, "C");
    // Both locales apply to the whole process and have to be put back for the tests that follow.
    std::locale::global(previous);
}
