/*
 * Tests the frame checksum, status flag loading, sequence numbering and decimal scaling of the
 * TK530KZ driver. FrameChecksum sums the bytes in a range and writes the low 16 bits as four
 * nibbles, each added to '0', so 10 to 15 become ':' to '?'. For example, 0x24 + 0x21 + 0x4A +
 * 0x05 = 0x94 gives "0094", and 0xFF + 0xAD = 0x1AC gives "01:<".
 */
#include "frame_checksum.h"
#include "status_bits.h"
#include "tk530kz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Chars(const std::array<uint8_t, 4>& bcc) { return std::string(bcc.begin(), bcc.end()); }

TEST(FrameChecksum, WritesNibblesAsCharactersFromZeroToQuestionMark)
{
    struct Case {
        std::vector<uint8_t> bytes;
        std::string expected;
    };
    const Case cases[] = {
        {{0x24, 0x21, 0x4A, 0x05}, "0094"},
        {{0xAB, 0x00, 0x01, 0x00}, "00:<"},
        {{0xFF, 0xAD}, "01:<"},
        {{}, "0000"},
        {std::vector<uint8_t>(300, 0xFF), "2:=4"},  // 300 * 255 = 0x12AD4 -> low 16 bits 0x2AD4
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chars(FrameChecksum(c.bytes.data(), 0, static_cast<int>(c.bytes.size()))), c.expected);
}

TEST(FrameChecksum, CoversOnlyTheGivenRange)
{
    const uint8_t frame[] = {0x01, 0x24, 0x21, 0x4A, 0x05, 0x03};
    // The call with 1 and 5 sums only the four middle bytes, giving the same 0x94 as above.
    EXPECT_EQ(Chars(FrameChecksum(frame, 1, 5)), "0094");
}

TEST(StatusBits, FlagNumberIsEightTimesByteplusBit)
{
    StatusBits bits;
    const uint8_t status[6] = {0x21, 0x00, 0x08, 0x00, 0x20, 0x88};
    // Flag n is bit n%8 of status byte n/8, counting from the lowest bit: 0x21 sets flags 0 and 5,
    // and 0x88 in byte 5 sets 43 and 47.
    bits.LoadStatusBits(status);
    const std::string text = bits.StatusBitsText();
    ASSERT_EQ(text.size(), 48u);
    std::string expected(48, '0');
    for (int flag : {0, 5, 19, 37, 43, 47}) expected[flag] = '1';
    EXPECT_EQ(text, expected);
    bits.ClearStatusBits();
    EXPECT_EQ(bits.StatusBitsText(), std::string(48, '0'));
}

TEST(Sequence, RunsFrom0x21To0x3DThenWrapsTo0x20)
{
    TK530KZ device;
    EXPECT_EQ(device.NextSequence(), 0x21);
    // From 0x21, 27 more calls reach 0x3C, and 0x3D is the last value before the wrap to 0x20.
    for (int i = 0; i < 27; ++i) device.NextSequence();
    EXPECT_EQ(device.sequence, 0x3C);
    EXPECT_EQ(device.NextSequence(), 0x3D);
    EXPECT_EQ(device.NextSequence(), 0x20);
    EXPECT_EQ(device.NextSequence(), 0x21);
}

TEST(DecimalMultiplier, IsTenToTheDecimals)
{
    TK530KZ device;
    // A new device has zero decimals, so the multiplier is 10^0 = 1.
    EXPECT_EQ(device.DecimalMultiplier(), 1.0f);
    device.decimals = 2;
    EXPECT_EQ(device.DecimalMultiplier(), 100.0f);
}

}  // namespace
