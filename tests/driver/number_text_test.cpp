// Numbers to text and back: rounding, stops, range limits, locale independence.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "number_text.h"

namespace {

struct FormatCase {
    double value;
    // A negative count gives six decimals, as the -1 and -5 rows show.
    int decimals;
    const char* text;
};

TEST(FormatDouble, RoundsTheStoredValueHalfAwayFromZero)
{
    // Rounding works on the exact binary value. 0.125 is stored exactly and rounds up to 0.13,
    // while 2.675 and 1.005 sit just below their halves and round down. At 20 places, 0.1 shows
    // the exact stored digits.
    const FormatCase cases[] = {
        {0.125, 2, "0.13"},  // exact half: up, where printf would go to even
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {12.5, 0, "13"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.0625, 3, "0.063"},
        {2.675, 2, "2.67"},  // stored just below the half
        {1.005, 2, "1.00"},
        {9.995, 2, "9.99"},
        {0.1, 20, "0.10000000000000000555"},
        {9.5, 0, "10"},  // carry adds a digit
        {-9.5, 0, "-10"},
        {99.95, 1, "100.0"},  // stored just above the half
        {0.96, 1, "1.0"},
        {3, 3, "3.000"},
        {7.654321, -1, "7.654321"},
        {7.6543215, -5, "7.654322"},
        {1234567.891, 2, "1234567.89"},
        {0, 2, "0.00"},
        {0, 0, "0"},
        {1e20, 2, "100000000000000000000.00"},
        {1e-7, -1, "0.000000"},
        {5e-7, 6, "0.000000"},  // 5e-7 is stored just below
        {-1e-7, 2, "-0.00"},    // a negative value keeps its sign
        {DBL_MIN, 3, "0.000"},
        {std::numeric_limits<double>::denorm_min(), 2, "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDouble(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(FormatDouble, HugeValuesAreWrittenInFullWithoutExponent)
{
    // DBL_MAX has 309 integer digits, so with two decimals it is 312 characters with no exponent.
    const std::string max = FormatDouble(DBL_MAX, 2);
    EXPECT_EQ(max.size(), 309u + 3u);
    EXPECT_EQ(max.substr(0, 16), "1797693134862315");
    EXPECT_EQ(max.substr(max.size() - 3), ".00");
    EXPECT_EQ(max.find_first_not_of("0123456789."), std::string::npos);

    const std::string min = FormatDouble(-DBL_MAX, 0);
    EXPECT_EQ(min.size(), 1u + 309u);
    EXPECT_EQ(min[0], '-');

    // The text holds the sign, 309 digits, the point and kMaxFormatDecimals places.
    const std::string longest = FormatDouble(-DBL_MAX, kMaxFormatDecimals);
    EXPECT_EQ(longest.size(), 1u + 309u + 1u + kMaxFormatDecimals);
}

TEST(FormatDouble, TinyValuesKeepEveryExactDigit)
{
    // The smallest subnormal, 2^-1074, has 323 zeros after the point before its first significant
    // digit.
    const std::string tiny = FormatDouble(std::numeric_limits<double>::denorm_min(), kMaxFormatDecimals);
    EXPECT_EQ(tiny.size(), 2u + kMaxFormatDecimals);
    EXPECT_EQ(tiny.substr(0, 2 + 323), "0." + std::string(323, '0'));
    EXPECT_EQ(tiny.back(), '5');  // 2^-1074 ends in 5
}

TEST(FormatDouble, ExcessiveDecimalsAreCapped)
{
    // INT_MAX decimals are cut to kMaxFormatDecimals instead of being written in full.
    EXPECT_EQ(FormatDouble(1.0, INT_MAX), "1." + std::string(kMaxFormatDecimals, '0'));
}

TEST(FormatDouble, NonFiniteValuesGiveTheirNames)
{
    // A NaN loses its sign, but negative infinity keeps its minus.
    EXPECT_EQ(FormatDouble(std::nan(""), 2), "nan");
    EXPECT_EQ(FormatDouble(-std::nan(""), 2), "nan");
    EXPECT_EQ(FormatDouble(HUGE_VAL, 2), "inf");
    EXPECT_EQ(FormatDouble(-HUGE_VAL, 0), "-inf");
}

// What goes into a command as an amount: the same text, but never "nan" or "inf".
TEST(AmountText, FiniteValuesAsFormattedAndNoneForNaNOrInfinity)
{
    EXPECT_EQ(AmountText(12.5, 2), "12.50");
    // Finite amounts round exactly as FormatDouble does, so -0.125 gives -0.13.
    EXPECT_EQ(AmountText(-0.125, 2), "-0.13");
    EXPECT_EQ(AmountText(3, 0), "3");
    EXPECT_EQ(AmountText(std::nan(""), 2), std::nullopt);
    EXPECT_EQ(AmountText(-std::nan(""), 2), std::nullopt);
    EXPECT_EQ(AmountText(HUGE_VAL, 2), std::nullopt);
    EXPECT_EQ(AmountText(-HUGE_VAL, 0), std::nullopt);
}

TEST(IsNumberText, OneNumberAndNothingElse)
{
    // Surrounding blanks, a sign, leading zeros, a bare leading or trailing point and an exponent
    // with digits are accepted. A comma, inf, nan, hex, a dangling exponent and a second sign or
    // point are not.
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"12.50", true}, {" 3 ", true},  {"\t-4\t", true}, {"+7", true},     {"0012", true}, {"1.5e2", true},
        {".5", true},    {"5.", true},   {"-1E-3", true},  {"12,50", false}, {"abc", false}, {"12abc", false},
        {"", false},     {"  ", false},  {"-", false},     {".", false},     {"1 2", false}, {"1.2.3", false},
        {"inf", false},  {"nan", false}, {"0x10", false},  {"1e", false},    {"e5", false},  {"--1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNumberText(c.text), c.number) << '"' << c.text << '"';
}

struct IntCase {
    const char* text;
    int value;
};

TEST(ParseInt, ReadsTheLeadingNumber)
{
    // Overflow saturates: above 2147483647 gives INT_MAX and below -2147483648 gives INT_MIN,
    // however many digits there are. A sign not followed by a digit gives 0, and "0x1A" stops at
    // the x after reading 0.
    const IntCase cases[] = {
        {"0012", 12},
        {"-7", -7},
        {"+7", 7},
        {"12abc", 12},
        {"12;5", 12},
        {"1.9", 1},
        {"  42", 42},
        {"\t\r\n-3", -3},
        {"0x1A", 0},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+-1", 0},
        {"- 5", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseInt, WideTextIsNarrowedFirst)
{
    // Wide text is narrowed before parsing, so only ASCII digits count, and the text after -7 is
    // ignored.
    EXPECT_EQ(ParseIntW(u"0012"), 12);
    EXPECT_EQ(ParseIntW(u" -7 шт"), -7);
    EXPECT_EQ(ParseIntW(u"\u0663"), 0);  // a non-Latin digit is no digit
    EXPECT_EQ(ParseIntW(u""), 0);
}

struct DoubleCase {
    std::string text;
    double value;
};

TEST(ParseDouble, ReadsTheLeadingNumber)
{
    // Reading stops at the first character that can't extend the number, such as a comma or an e,
    // e+ or e- with no digit. Results beyond the range saturate to plus or minus DBL_MAX, and
    // values too small become 0. The exponent applies to the whole digit string, so 1 and 400
    // zeros with e-399 gives 10.
    const DoubleCase cases[] = {
        {"12,50", 12},
        {"1.5e2", 150},
        {"1.5E-1", 0.15},
        {"0012.5", 12.5},
        {"123.45", 123.45},
        {"-7", -7},
        {"  +3.25", 3.25},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1e", 1},
        {"1e+", 1},
        {"2e-x", 2},
        {"12abc", 12},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"e5", 0},
        {"abc", 0},
        {"inf", 0},
        {"nan", 0},
        {"0x10", 0},
        {"1e400", DBL_MAX},
        {"-1e400", -DBL_MAX},
        {"1e99999999999999999999999", DBL_MAX},
        {"1" + std::string(400, '0'), DBL_MAX},
        {"1e-400", 0},
        {"-1e-99999999999999999999999", 0},
        {"0." + std::string(400, '0') + "1", 0},
        {"0." + std::string(400, '0') + "1e800", DBL_MAX},
        {"1" + std::string(400, '0') + "e-800", 0},
        {"1" + std::string(400, '0') + "e-399", 10},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseFloat, ReadsInSinglePrecisionWithinItsRange)
{
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"0.1", 0.1f},         {"1.5e2", 150.0f}, {"12,5", 12.0f}, {"3.4e39", FLT_MAX},
        {"-3.4e39", -FLT_MAX}, {"1e-50", 0.0f},   {"", 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseDigits, EmptyAndDigitOnlyForms)
{
    // Empty text gives 0, and a signed number is read as it stands.
    const IntCase digits[] = {{"", 0}, {"15", 15}, {"x", 0}, {"-4", -4}};
    for (const auto& c : digits) EXPECT_EQ(ParseDigitsToInt(c.text), c.value) << '"' << c.text << '"';

    // Every digit in the text is joined and everything else, a minus sign included, is skipped, so
    // "1a2b3" gives 123 and "-5" gives 5; too many digits saturate at INT_MAX.
    const IntCase digitsOnly[] = {
        {"COM3", 3}, {"(COM12)", 12}, {"1a2b3", 123}, {"-5", 5}, {"abc", 0}, {"", 0}, {"99999999999", INT_MAX},
    };
    for (const auto& c : digitsOnly) EXPECT_EQ(ParseDigitsOnlyToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(IntToStr, WritesPlainDecimal)
{
    // INT_MIN is written in full, though its magnitude doesn't fit in an int.
    const IntCase cases[] = {{"0", 0}, {"-5", -5}, {"4096", 4096}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(IntToStr(c.value), c.text);
    EXPECT_EQ(NumberToWString(-12), u"-12");
}

TEST(PadTwoDigits, OnlyOneCharacterIsPadded)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"7", "07"}, {"", ""}, {"12", "12"}, {"123", "123"}, {"x", "0x"}};
    // Only a one-character input gets a leading 0, whatever that character is; empty or longer
    // text comes back unchanged.
    for (const auto& c : cases) EXPECT_EQ(PadTwoDigits(c.in), c.out);
}

// A locale whose decimal point is ',' and that groups thousands.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    // Groups of three, so a writer that follows the locale would put blanks inside 1234567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberText, RegionalSettingsDoNotMatter)
{
    // The global C++ locale gets ',' as the decimal point and thousand grouping, yet results must
    // keep '.' and no grouping. EXPECT failures don't return early, so the previous locale is
    // always restored.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    EXPECT_EQ(FormatDouble(1234.5, 2), "1234.50");
    EXPECT_EQ(ParseDouble("1234.5"), 1234.5);
    EXPECT_EQ(IntToStr(1234567), "1234567");
    std::locale::global(previous);
}

}  // namespace
