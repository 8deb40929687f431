/*
 * Tests StatusFlags, a set of 48 numbered flags packed into six status bytes, where flag f is bit
 * f%8 of byte f/8. Resolved and Bytes raise the two summary signs, flag 5 and flag 37, from their
 * source flags. The tests check every other flag against the source lists, the packing against
 * hand-built bytes, a round trip through bytes, and the range check.
 */
#include "status_flags.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace emu {
namespace {

// The flags marked '#' (error sign) and '*' (fiscal-memory error sign) in the printer's manual.
const std::set<int> kHashFlags{0, 1, 4, 9, 10, 11, 12, 16};
const std::set<int> kStarFlags{32, 36, 40, 42};

class SummarySignTest : public ::testing::TestWithParam<int> { };

// Flag 5 is the OR of the '#' flags of bytes 0..2, flag 37 of the '*' flags of bytes 4..5.
TEST_P(SummarySignTest, OnlySourceFlagsRaiseTheSigns)
{
    const int flag = GetParam();
    // Each flag is tried alone, so a sign appears only when that one flag is a source for it.
    const StatusFlags resolved = StatusFlags{flag}.Resolved();
    EXPECT_EQ(resolved.Test(kFlagErrorSign), kHashFlags.count(flag) == 1);
    EXPECT_EQ(resolved.Test(kFlagFiscalMemoryErrorSign), kStarFlags.count(flag) == 1);
}

// The signs themselves are left out, since setting one would trivially raise it.
std::vector<int> FlagsButTheSigns()
{
    std::vector<int> flags;
    for (int f = 0; f < kStatusFlagCount; ++f) {
        if (f != kFlagErrorSign && f != kFlagFiscalMemoryErrorSign) flags.push_back(f);
    }
    return flags;
}

INSTANTIATE_TEST_SUITE_P(AllFlags, SummarySignTest, ::testing::ValuesIn(FlagsButTheSigns()));

struct BytesCase {
    std::vector<int> flags;
    StatusBytes bytes;
    friend void PrintTo(const BytesCase& c, std::ostream* os)
    {
        *os << "flags";
        for (int f : c.flags) *os << ' ' << f;
    }
};

class StatusBytesTest : public ::testing::TestWithParam<BytesCase> { };

TEST_P(StatusBytesTest, FlagIsBitOfByte)
{
    StatusFlags flags;
    for (int f : GetParam().flags) flags.Set(f);
    EXPECT_EQ(flags.Bytes(), GetParam().bytes);
}

// Flag 0 is bit 0 of byte 0 and, as a '#' flag, also sets bit 5, the error sign: 0x01 | 0x20 =
// 0x21. Flag 16 is bit 0 of byte 2, yet its sign still lands in byte 0. Flag 13 is not a source,
// so byte 1 gets only bit 5. Flag 42 sets bit 2 of byte 5 and raises the fiscal-memory sign, bit 5
// of byte 4. The top bit of each byte, none of them a source, checks the byte boundaries.
INSTANTIATE_TEST_SUITE_P(Cases, StatusBytesTest,
                         ::testing::Values(BytesCase{{}, {0, 0, 0, 0, 0, 0}},
                                           BytesCase{{kFlagSyntaxError}, {0x21, 0, 0, 0, 0, 0}},
                                           BytesCase{{kFlagPaperOut}, {0x20, 0, 0x01, 0, 0, 0}},
                                           BytesCase{{kFlagCoverOpen}, {0, 0x20, 0, 0, 0, 0}},
                                           BytesCase{{kFlagFiscalMode, kFlagTaxRateSet}, {0, 0, 0, 0, 0, 0x18}},
                                           BytesCase{{kFlagFiscalMemoryLastWriteFailed}, {0, 0, 0, 0, 0x20, 0x04}},
                                           BytesCase{{7, 15, 23, 31, 39, 47}, {0x80, 0x80, 0x80, 0x80, 0x80, 0x80}}));

TEST(StatusFlagsTest, BytesRoundTrip)
{
    // Byte 4 holds the fiscal-memory sign with no '*' source set in byte 5, and the sign still
    // survives the round trip.
    const StatusBytes bytes{0x21, 0x80, 0x09, 0xFF, 0x20, 0x08};
    EXPECT_EQ(StatusFlags::FromBytes(bytes).Bytes(), bytes);
}

TEST(StatusFlagsTest, RefusesFlagsOutsideTheSixBytes)
{
    StatusFlags flags;
    EXPECT_THROW(flags.Set(48), std::out_of_range);
    EXPECT_THROW(flags.Set(-1), std::out_of_range);
    // The constructor from a flag number applies the same range check as Set.
    EXPECT_THROW(StatusFlags{48}, std::out_of_range);
}

}  // namespace
}  // namespace emu
