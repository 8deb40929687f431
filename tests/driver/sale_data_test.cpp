// Data texts of the sale-line, subtotal and payment commands, and the payment reply.
#include "sale_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// This must equal what SaleLineData narrows u"Молоко" to, since the worked example compares
// against it.
const std::string kMilk = "\xCC\xEE\xEB\xEE\xEA\xEE";  // Молоко in cp1251
const std::string kGroupA = "\xC0";                    // tax group А
const std::string kGroupB = "\xC1";                    // tax group Б

TEST(SaleLineData, BuildsEachFieldUnderItsCondition)
{
    struct Case {
        const char* what;
        std::u16string line1, line2;
        int department;
        std::string group;
        double price, quantity;
        bool sumDiscount;
        double discount;
        std::string barCode;
        int decimals;
        std::string expected;
    };
    const std::u16string milk = u"Молоко";
    const Case cases[] = {
        {"worked example", milk, u"", 2, kGroupA, 50, 1, false, -10, "", 2,
         kMilk + "\t2\t" + kGroupA + "50.00*1.000,-10.00"},
        {"no department: one TAB", milk, u"", 0, kGroupA, 50, 1, false, 0, "", 2,
         kMilk + "\t" + kGroupA + "50.00*1.000"},
        {"negative department", milk, u"", -4, kGroupA, 50, 1, false, 0, "", 2, kMilk + "\t" + kGroupA + "50.00*1.000"},
        {"second line after LF", u"a", u"b", 1, kGroupB, 1.5, 2.25, false, 0, "", 2,
         "a\nb\t1\t" + kGroupB + "1.50*2.250"},
        {"sum discount with device decimals", u"a", u"", 0, kGroupA, 10, 1, true, 1.5, "", 0,
         "a\t" + kGroupA + "10*1.000;2"},
        {"sum discount, 2 decimals", u"a", u"", 0, kGroupA, 10, 1, true, -1.5, "", 2,
         "a\t" + kGroupA + "10.00*1.000;-1.50"},
        {"percentage always 2 decimals", u"a", u"", 0, kGroupA, 10, 1, false, 5, "", 0,
         "a\t" + kGroupA + "10*1.000,5.00"},
        {"zero discount ignores the flag", u"a", u"", 0, kGroupA, 10, 1, true, 0, "", 2,
         "a\t" + kGroupA + "10.00*1.000"},
        {"bar code ^", u"a", u"", 0, kGroupA, 1, 1, false, 0, "^", 2, "a\t" + kGroupA + "1.00*1.000^"},
        {"bar code number", u"a", u"", 0, kGroupA, 1, 1, false, 0, "4607001234567", 2,
         "a\t" + kGroupA + "1.00*1.000#4607001234567"},
        {"empty first line", u"", u"", 0, kGroupA, 1, 1, false, 0, "", 2, "\t" + kGroupA + "1.00*1.000"},
        {"LF inside a line is a blank", u"a\nb", u"", 0, kGroupA, 1, 1, false, 0, "", 2,
         "a b\t" + kGroupA + "1.00*1.000"},
        {"TAB and frame bytes in text are blanked",
         u"a\tb\x05"
         u"c",
         u"x\x03", 0, kGroupA, 1, 1, false, 0, "", 2, "a b c\nx \t" + kGroupA + "1.00*1.000"},
        {"control bytes in group and bar code are blanked", u"a", u"", 0, "\t", 1, 1, false, 0, "12\n3", 2,
         "a\t 1.00*1.000#12 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaleLineData(c.line1, c.line2, c.department, c.group, c.price, c.quantity, c.sumDiscount, c.discount,
                               c.barCode, c.decimals),
                  c.expected)
            << c.what;
}

TEST(SaleLineData, CutsEachLineToItsFirst36Characters)
{
    // Each line of 40 characters is cut to 36 bytes before the lines are joined; each character
    // here narrows to one byte.
    const std::u16string forty(40, u'Я');
    const std::string cut(36, '\xDF');
    EXPECT_EQ(SaleLineData(forty, forty, 0, kGroupA, 1, 1, false, 0, "", 2),
              cut + "\n" + cut + "\t" + kGroupA + "1.00*1.000");
}

TEST(SaleLineDispData, SendsTheTextsAsGiven)
{
    // Unlike SaleLineData, these texts are already narrow and the price is a ready text, so
    // nothing is formatted, but control bytes are still blanked.
    EXPECT_EQ(SaleLineDispData(kMilk, 2, kGroupA, "50.00"), kMilk + "\t2\t" + kGroupA + "50.00");
    EXPECT_EQ(SaleLineDispData("x", 0, kGroupA, "1"), "x\t" + kGroupA + "1");
    EXPECT_EQ(SaleLineDispData("x\ty", 0, kGroupA, "1\x05"), "x y\t" + kGroupA + "1 ");
}

TEST(SubtotalData, BothForms)
{
    struct Case {
        bool utilityForm;
        std::string flag1, flag2;
        bool sumDiscount;
        double discount;
        std::string expected;
    };
    // Without flags, a zero discount sends just "0" and any other discount is prefixed "11". The
    // form with flags sends its two flags in that place, "10" even for a zero discount, and blanks
    // control bytes in them.
    const Case cases[] = {
        {false, "1", "0", true, 0, "0"},          {false, "1", "0", true, 5, "11;5.00"},
        {false, "1", "0", false, -3, "11,-3.00"}, {true, "1", "0", true, 0, "10"},
        {true, "1", "0", true, 5, "10;5.00"},     {true, "1", "0", false, 2.5, "10,2.50"},
        {true, "\t", "\x01", false, 0, "  "},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> data = c.utilityForm
                                                    ? SubtotalDataWithFlags(c.flag1, c.flag2, c.sumDiscount, c.discount)
                                                    : SubtotalData(c.sumDiscount, c.discount);
        EXPECT_EQ(data, c.expected);
    }
}

TEST(PaymentData, SignAndDecimalsOfTheAmount)
{
    struct Case {
        std::string line1, line2, type;
        double amount;
        int decimals;
        std::string expected;
    };
    // The payment always carries the LF, even when both lines are empty. A positive amount gets
    // '+', zero gets no sign, and 12.5 at 0 decimals rounds to +13.
    const Case cases[] = {
        {"", "", "P", 100, 2, "\n\tP+100.00"},
        {"", "", "P", 0, 2, "\n\tP0.00"},
        {"", "", "P", -5, 2, "\n\tP-5.00"},
        {"a", "b", "C", 12.5, 0, "a\nb\tC+13"},
        {"a\nb", "c\td", "P\x02", 1, 2, "a b\nc d\tP +1.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(PaymentData(c.line1, c.line2, c.type, c.amount, c.decimals), c.expected);
}

// No printer takes "nan" or "inf" as an amount: any such amount leaves the command without data.
TEST(SaleData, NoDataForAnAmountThatIsNaNOrInfinite)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const struct {
        const char* what;
        std::optional<std::string> data;
    } cases[] = {
        {"sale price NaN", SaleLineData(u"a", u"", 0, kGroupA, nan, 1, false, 0, "", 2)},
        {"sale price -inf", SaleLineData(u"a", u"", 0, kGroupA, -inf, 1, false, 0, "", 2)},
        {"sale quantity inf", SaleLineData(u"a", u"", 0, kGroupA, 1, inf, false, 0, "", 2)},
        {"sale sum discount NaN", SaleLineData(u"a", u"", 0, kGroupA, 1, 1, true, nan, "", 2)},
        {"sale percent discount inf", SaleLineData(u"a", u"", 0, kGroupA, 1, 1, false, inf, "", 2)},
        {"subtotal discount NaN", SubtotalData(true, nan)},
        {"subtotal percent -inf", SubtotalData(false, -inf)},
        {"utility subtotal discount inf", SubtotalDataWithFlags("1", "0", true, inf)},
        {"payment NaN", PaymentData("", "", "P", nan, 2)},
        {"payment inf", PaymentData("", "", "P", inf, 2)},
        {"payment -inf", PaymentData("", "", "P", -inf, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.data, std::nullopt) << c.what;
}

TEST(ReadPaymentReply, LetterAndAmount)
{
    struct Case {
        std::string reply;
        bool refused, hasAmount;
        double amount;
    };
    const Case cases[] = {
        {"D1250", false, true, -12.5}, {"D-1250", false, true, -12.5}, {"R500", false, true, 5},
        {"F0", true, true, 0},         {"F", true, true, 0},           {"", false, false, 0},
    };
    for (const auto& c : cases) {
        // The second argument scales the reply digits: 1250 over 100 is 12.5. 'D' makes the amount
        // negative whatever its own sign, and 'R' keeps it positive. 'F' marks a refusal whose
        // missing digits still count as an amount of 0. Only the empty reply has no amount.
        const PaymentReply reply = ReadPaymentReply(c.reply, 100.0f);
        EXPECT_EQ(reply.refused, c.refused) << c.reply;
        EXPECT_EQ(reply.hasAmount, c.hasAmount) << c.reply;
        EXPECT_DOUBLE_EQ(reply.amount, c.amount) << c.reply;
    }
}

}  // namespace
