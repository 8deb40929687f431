// Amounts that are NaN or infinite would reach the printer as the texts "nan" and "inf": every
// command that carries an amount refuses them with code 6 and sends nothing.
#include "printer_fixture.h"

#include "expected_texts.h"

#include <functional>
#include <limits>

namespace {

using NonFiniteAmounts = PrinterFixture;

const std::string kGroupA = "\xC0";  // А
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST_F(NonFiniteAmounts, AreRefusedWithCode6AndNothingIsSent)
{
    // Every output a command could write; none may change.
    double out = -1;
    std::string exitCode = "untouched";
    struct Case {
        const char* what;
        DriverBuild build;
        std::function<bool(TK530KZ&)> call;
        std::string logText;
    };
    const auto sale = [](double price, double quantity, bool sumDiscount, double discount) {
        return
            [=](TK530KZ& d) { return d.RegisterSale(u"a", u"", 1, kGroupA, price, quantity, sumDiscount, discount); };
    };
    const auto cash = [&](double amount) {
        return [&, amount](TK530KZ& d) {
            return d.ParishOrConsumption("", "", amount, u"H", u"F", exitCode, out, out, out);
        };
    };
    const Case cases[] = {
        {"sale price NaN", DriverBuild::Component, sale(kNaN, 1, false, 0), "RegisterSale(); //"},
        {"sale price -inf", DriverBuild::Component, sale(-kInf, 1, false, 0), "RegisterSale(); //"},
        {"sale quantity inf", DriverBuild::Component, sale(10, kInf, false, 0), "RegisterSale(); //"},
        {"sale sum discount NaN", DriverBuild::Component, sale(10, 1, true, kNaN), "RegisterSale(); //"},
        {"sale percent discount inf", DriverBuild::Utility, sale(10, 1, false, kInf), "RegisterSale(); //"},
        {"subtotal discount NaN", DriverBuild::Component,
         [&](TK530KZ& d) { return d.Subtotal("1", "0", true, kNaN, out); }, "Subtotal(); //"},
        {"utility subtotal discount -inf", DriverBuild::Utility,
         [&](TK530KZ& d) { return d.Subtotal("1", "0", false, -kInf, out); }, "Subtotal(); //"},
        {"payment NaN", DriverBuild::Component, [&](TK530KZ& d) { return d.Total("", "", "P", kNaN, out); },
         "Total(); //"},
        {"payment inf", DriverBuild::Component, [&](TK530KZ& d) { return d.Total("", "", "P", kInf, out); },
         "Total(); //"},
        {"cash in NaN", DriverBuild::Component, cash(kNaN), "ParishOrConsumption(); //"},
        {"cash out -inf", DriverBuild::Component, cash(-kInf), "ParishOrConsumption(); //"},
        {"utility cash with lines inf", DriverBuild::Utility, cash(kInf), "ParishOrConsumption(); //"},
        {"printer interface cash NaN", DriverBuild::Component, [](TK530KZ& d) { return d.CashInOut(0, kNaN); },
         "ParishOrConsumption(); //"},
        // Last: the model names the log file.
        {"utility cash of a TK650 inf", DriverBuild::Utility,
         [&](TK530KZ& d) {
             d.modelName = "TK650KZ";
             return d.ParishOrConsumption("1", "secret", kInf, u"", u"", exitCode, out, out, out);
         },
         "ParishOrConsumption(); //"},
    };
    for (const auto& c : cases) {
        UseBuild(c.build);
        device->decimals = 2;
        // A receipt is open, so the sales and the payment would otherwise go through.
        ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1)) << c.what;
        const std::size_t before = emulator.Requests().size();
        EXPECT_FALSE(c.call(*device)) << c.what;
        EXPECT_EQ(device->GetErrorCode(), 6) << c.what;
        EXPECT_EQ(emulator.Requests().size(), before) << c.what;
        EXPECT_EQ(LastLogLine(), c.logText + "ERROR=6 " + ExpectedText(6)) << c.what;
        device->CancelFiscalInv();
    }
    EXPECT_EQ(out, -1);
    EXPECT_EQ(exitCode, "untouched");
}

// The same commands with finite amounts pass: the refusal is the amount's, not the command's.
TEST_F(NonFiniteAmounts, FiniteAmountsOfTheSameCommandsAreSent)
{
    device->decimals = 2;
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    ASSERT_TRUE(device->RegisterSale(u"a", u"", 1, kGroupA, 10, 2, true, 1));
    EXPECT_EQ(LastRequestData(), "a\t1\t" + kGroupA + "10.00*2.000;1.00");
    double result = 0;
    ASSERT_TRUE(device->Subtotal("1", "0", true, 2, result));
    EXPECT_EQ(LastRequestData(), "11;2.00");
    ASSERT_TRUE(device->Total("", "", "P", 100, result));
    EXPECT_EQ(LastRequestData(), "\n\tP+100.00");
    ASSERT_TRUE(device->CloseFiscalInv());
    ASSERT_TRUE(device->CashInOut(0, 25));
    EXPECT_EQ(LastRequestData(), "11,6284,25.00");
}

}  // namespace
