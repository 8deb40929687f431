// Data texts and reply of the cash command in its three forms.
#include "cash_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CashData, ComponentForm)
{
    // Without a prefix the data starts with "1"; a prefix "7" makes it "17". Then come 6284 and
    // the amount with two decimals and its sign.
    EXPECT_EQ(CashData("", 500), "1,6284,500.00");
    EXPECT_EQ(CashData("", -500), "1,6284,-500.00");
    EXPECT_EQ(CashData("", 12.5), "1,6284,12.50");
    EXPECT_EQ(CashData("7", 12.5), "17,6284,12.50");
    // A zero amount gives an empty string, which is a value, unlike the nullopt given for NaN or
    // infinity below.
    EXPECT_EQ(CashData("7", 0), "");
    // A comma or frame byte in the text cannot add a field.
    EXPECT_EQ(CashData("7,9\x05", 1), "17 9 ,6284,1.00");
}

TEST(CashData, UtilityFormForTk650)
{
    EXPECT_EQ(CashDataTk650("1", "secret", 10), "1,secret,10.00");
    // A comma inside the middle text becomes a blank, so the text stays one field.
    EXPECT_EQ(CashDataTk650("1", "se,cret", -10), "1,se cret,-10.00");
    EXPECT_EQ(CashDataTk650("1", "x", 0), "");
}

TEST(CashData, UtilityFormWithHeaderAndFooterLines)
{
    // Each header line becomes a tab and 'h', each footer line a tab and 'f'; empty lines are
    // dropped and a tab inside a line becomes a blank.
    EXPECT_EQ(CashDataWithLines(10, u"First\nSecond", u""), "10.00\thFirst\thSecond");
    EXPECT_EQ(CashDataWithLines(10, u"", u"Bye"), "10.00\tfBye");
    EXPECT_EQ(CashDataWithLines(10, u"H\n", u"A\tB"), "10.00\thH\tfA B");
    // Fifty characters yield 48 bytes, so a header line is cut to 48, each character taking one
    // byte.
    EXPECT_EQ(CashDataWithLines(10, std::u16string(50, u'Ж'), u""), "10.00\th" + std::string(48, '\xC6'));
    EXPECT_EQ(CashDataWithLines(0, u"H", u"F"), "");
}

TEST(CashData, NoDataForAnAmountThatIsNaNOrInfinite)
{
    for (const double amount : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_EQ(CashData("7", amount), std::nullopt) << amount;
        EXPECT_EQ(CashDataTk650("1", "secret", amount), std::nullopt) << amount;
        EXPECT_EQ(CashDataWithLines(amount, u"H", u"F"), std::nullopt) << amount;
    }
}

TEST(ReadCashReply, FourFieldsScaled)
{
    // The last three fields are divided by the multiplier: 900/100 = 9, 50/100 = 0.5, 20/100 =
    // 0.2; the first is kept as text.
    const CashFigures figures = ReadCashReply("P,900,50,20", 100.0f);
    EXPECT_EQ(figures.exitCode, "P");
    EXPECT_DOUBLE_EQ(figures.cashSum, 9);
    EXPECT_DOUBLE_EQ(figures.cashInTotal, 0.5);
    EXPECT_DOUBLE_EQ(figures.cashOutTotal, 0.2);

    // A reply with only the exit code leaves every sum at zero.
    const CashFigures shortReply = ReadCashReply("F", 100.0f);
    EXPECT_EQ(shortReply.exitCode, "F");
    EXPECT_EQ(shortReply.cashSum, 0);
    EXPECT_EQ(shortReply.cashOutTotal, 0);
}

}  // namespace
