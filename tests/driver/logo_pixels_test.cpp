/*
 * Tests LogoPixelsFromHex. It turns each pair of hex digits into eight pixel characters from bit 7
 * down, a set bit giving '0' and a clear bit '1'. An unpaired last digit is skipped. A pair with a
 * non-hex digit counts as 0 unless strict decoding is asked for, which throws
 * std::invalid_argument instead.
 */
#include "logo_pixels.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(LogoPixels, DecodesEachHexPairBitSevenFirstWithSetBitsAsZero)
{
    const struct {
        std::string hex;
        std::string pixels;
    } cases[] = {
        {"80FF", "0111111100000000"},
        {"0f", "11110000"},
        {"0F", "11110000"},
        {"80FF0", "0111111100000000"},  // a last single character is ignored
        {"ZZ", "11111111"},             // not hex: 0
        {"1Z", "11111111"},
        {"", ""},
        {"A", ""},
    };
    // 0x80 has only bit 7 set, so it gives "01111111", and 0xFF gives eight zeros.
    for (const auto& c : cases) EXPECT_EQ(LogoPixelsFromHex(c.hex, false), c.pixels) << c.hex;
}

TEST(LogoPixels, StrictDecodingRefusesWhatIsNotHex)
{
    EXPECT_EQ(LogoPixelsFromHex("0f80", true), "1111000001111111");
    EXPECT_THROW(LogoPixelsFromHex("00ZZ", true), std::invalid_argument);
    EXPECT_NO_THROW(LogoPixelsFromHex("00Z", true)) << "the unpaired last character is never read";
}

}  // namespace
