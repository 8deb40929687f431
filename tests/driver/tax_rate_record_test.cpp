#include "tax_rate_record.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxRateRecord, ParsesTheRecordWithAndWithoutTheRoundingCode)
{
    const struct {
        std::string reply;
        bool withRounding;
        TaxRateRecord expected;
    } cases[] = {
        {"2,3,1100,12,12,0,0", true, {"2", "3", {true, true, false, false}, {"12", "12", "0", "0"}}},
        {"2,1100,12,12,0,0", false, {"2", "", {true, true, false, false}, {"12", "12", "0", "0"}}},
        // A rate present for a disabled group is still returned.
        {"0,0001,5,6,7,8", false, {"0", "", {false, false, false, true}, {"5", "6", "7", "8"}}},
        // The last rate runs to the end of the reply.
        {"2,1111,1,2,3,4,5", false, {"2", "", {true, true, true, true}, {"1", "2", "3", "4,5"}}},
        // A short flag field reads nothing beyond itself: the missing groups are disabled.
        {"2,11,12,12", false, {"2", "", {true, true, false, false}, {"12", "12", "", ""}}},
        {"", false, {"", "", {false, false, false, false}, {"", "", "", ""}}},
    };
    for (const auto& c : cases) {
        const TaxRateRecord record = ParseTaxRateRecord(c.reply, c.withRounding);
        EXPECT_EQ(record.decimals, c.expected.decimals) << c.reply;
        EXPECT_EQ(record.rounding, c.expected.rounding) << c.reply;
        EXPECT_EQ(record.enabled, c.expected.enabled) << c.reply;
        EXPECT_EQ(record.rates, c.expected.rates) << c.reply;
    }
}

TEST(TaxRateRecord, DataEnablesExactlyTheGroupsWithARate)
{
    const struct {
        int decimals;
        std::string rounding;
        std::array<std::string, 4> rates;
        bool withRounding;
        std::string data;
    } cases[] = {
        {2, "3", {"12.00", "", "", ""}, false, "2,1000,12.00,,,"},
        {2, "3", {"12.00", "", "", ""}, true, "2,3,1000,12.00,,,"},
        {0, "", {"", "", "", ""}, false, "0,0000,,,,"},
        {2, "", {"0", "", "0", ""}, false, "2,1010,0,,0,"},
        // A ',' or a control byte in a caller text cannot add a field.
        {2, "3,4", {"12,5", "\x05", "", ""}, true, "2,3 4,1100,12 5, ,,"},
    };
    for (const auto& c : cases) EXPECT_EQ(TaxRateData(c.decimals, c.rounding, c.rates, c.withRounding), c.data);
}

}  // namespace
