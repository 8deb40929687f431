// Fixed-point text of the emulated printer, and its own cp1251 texts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "decimal_text.h"
#include "tape_text.h"

namespace emu {
namespace {

TEST(ParseFixed, ReadsTheUnitsOfTheDecimals)
{
    struct Case {
        const char* text;
        int decimals;
        std::int64_t value;
    };
    const Case cases[] = {
        {"12.50", 2, 1250}, {"12.5", 2, 1250}, {"12", 2, 1200},    {"-3", 2, -300},    {"+5.5", 2, 550},
        {".5", 2, 50},      {"1.", 0, 1},      {"500.00", 0, 500}, {"1.000", 3, 1000}, {"0.001", 3, 1},
    };
    // Values are in units of the last allowed decimal. "12.5" with two decimals is 1250 and ".5"
    // is 50. "500.00" with none is 500, since zeros past the allowed decimals are accepted.
    for (const auto& c : cases) EXPECT_EQ(ParseFixed(c.text, c.decimals), c.value) << c.text;
}

TEST(ParseFixed, RefusesWhatThePrinterCannotHold)
{
    for (const char* text : {"", "-", ".", "1,5", "12.51x", "1e3", "12.5", "1234567890123456", " 1"})
        EXPECT_THROW(ParseFixed(text, text == std::string("12.5") ? 0 : 2), std::invalid_argument) << text;
}

TEST(FormatFixed, WritesTheDecimals)
{
    EXPECT_EQ(FormatFixed(1250, 2), "12.50");
    EXPECT_EQ(FormatFixed(-5, 2), "-0.05");
    EXPECT_EQ(FormatFixed(7, 0), "7");
    EXPECT_EQ(FormatFixed(1000, 3), "1.000");
}

TEST(ScaleRounded, RoundsHalfAwayFromZeroAndSaturates)
{
    EXPECT_EQ(ScaleRounded(5, 1, 2), 3);
    EXPECT_EQ(ScaleRounded(-5, 1, 2), -3);
    // 1999 × 1500 / 1000 = 2998.5, which rounds away from zero.
    EXPECT_EQ(ScaleRounded(1999, 1500, 1000), 2999);  // 2998.5
    // A result past kSaturation is clamped to it, keeping its sign.
    EXPECT_EQ(ScaleRounded(1'000'000'000'000'000, 1'000'000'000'000, 1), kSaturation);
    EXPECT_EQ(ScaleRounded(-1'000'000'000'000'000, 1'000'000'000'000, 1), -kSaturation);
}

TEST(Cp1251, RussianLettersAndNumeroSign)
{
    EXPECT_EQ(Cp1251("ЧЕК № 1"), "\xD7\xC5\xCA \xB9 1");
    EXPECT_EQ(Cp1251("ёЁяА"), "\xB8\xA8\xFF\xC0");
    // A character with no cp1251 byte becomes '?'.
    EXPECT_EQ(Cp1251("€"), "?");
}

TEST(TapeRow, ValueFlushRight)
{
    EXPECT_EQ(TapeRow("A", "1.00").size(), kTapeWidth);
    // A label too long for the row keeps one space before the value.
    EXPECT_EQ(TapeRow(std::string(40, 'x'), "1"), std::string(40, 'x') + " 1");
}

}  // namespace
}  // namespace emu
