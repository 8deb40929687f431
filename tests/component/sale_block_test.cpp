/*
 * Checks three sale helpers from method_blocks.h: how sale text is cut into printed lines, which
 * tax letter a device's tax groups give, and the sign a price is registered with for each method.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "method_blocks.h"
#include "tk530kz1c.h"

namespace {

TEST(SaleText, ThirtyCharactersALineAndNoMoreThanTwoLines)
{
    // Text past sixty characters is dropped: the last row keeps two thirty-character lines and
    // loses the rest.
    const struct {
        std::string text, line1, line2;
    } cases[] = {
        {"short text of twenty", "short text of twenty", ""},
        {"", "", ""},
        {"123456789012345678901234567890", "123456789012345678901234567890", ""},
        {"1234567890123456789012345678901", "123456789012345678901234567890", "1"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123abcdefghijklmnopqrstuvwxyz4567and fifteen more",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "abcdefghijklmnopqrstuvwxyz4567"},
    };
    for (const auto& c : cases) {
        const SaleText lines = SplitSaleText(c.text);
        EXPECT_EQ(lines.line1, c.line1) << c.text;
        EXPECT_EQ(lines.line2, c.line2) << c.text;
    }
}

TEST(SaleTax, TheFirstGroupThatIsNotZero)
{
    const struct {
        double tax1, tax2, tax3, tax4;
        const char* letter;
    } cases[] = {
        {12, 0, 0, 0, "\xC0"}, {0, 12, 0, 5, "\xC1"},   {0, 0, 7.5, 3, "\xC2"},          {0, 0, 0, -1, "\xC3"},
        {0, 0, 0, 0, "\xC4"},  {0, 0, 0, 0.01, "\xC3"}, {0, std::nan(""), 4, 0, "\xC1"},
    };
    // Tax5 stays 9 in every row. Negative and NaN values count as not zero: NaN in Tax2 gives the
    // same letter as 12 in Tax2, and all four at zero give a letter of their own.
    TK530KZ1C device;
    for (const auto& c : cases) {
        device.Tax1 = c.tax1;
        device.Tax2 = c.tax2;
        device.Tax3 = c.tax3;
        device.Tax4 = c.tax4;
        device.Tax5 = 9;
        EXPECT_EQ(TaxLetter(device), c.letter);
    }
}

TEST(SalePrice, TheSignEachMethodGives)
{
    const struct {
        Method method;
        double price, registered;
    } cases[] = {
        {Method::Buy, 100, -100},       {Method::BuyEX, -3.5, -3.5},    {Method::Storno, 7, -7},
        {Method::StornoEX, 7, -7},      {Method::ReturnBuy, -100, 100}, {Method::ReturnBuyEX, 2, 2},
        {Method::Sale, -100, 100},      {Method::SaleEx, -0.5, 0.5},    {Method::ReturnSale, -40, -40},
        {Method::ReturnSaleEx, 40, 40},
    };
    // Buy turns 100 into -100, Sale turns -100 into 100, and ReturnSale leaves -40 as it is.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(SalePrice(c.method, c.price), c.registered);
}

}  // namespace
