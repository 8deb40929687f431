// The emulated printer's receipts: fiscal and return receipts, sale lines, subtotal, payment,
// service receipts, free text, bar codes, journal reading and cash, run in-process.
#include "receipt_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "command_codes.h"
#include "tape_text.h"

namespace emu {
namespace {

using std::chrono::seconds;

// A fixed moment serves as the clock, so the shift start and its 24-hour limit are exact.
const TimePoint kNoon = TimePoint{} + seconds(1'700'000'000);
const std::string kA = "\xC0";  // tax group А
const std::string kB = "\xC1";  // tax group Б

class ReceiptCommandsTest : public ::testing::Test {
protected:
    ReceiptCommandsTest()
    {
        // Every command reads the time from this source.
        state.clock.source = [] { return kNoon; };
    }

    // Runs one command straight through the table against state, with no frames or sequence bytes.
    Reply Run(std::uint8_t cmd, const std::string& data = "") { return table.Execute(cmd, state, data); }

    // The flags a reply would carry: the command's own and the model's.
    bool Flag(const Reply& reply, int flag)
    {
        // A flag counts if the model's status shows it or the reply carries it.
        return state.Status().Test(flag) ||
               std::find(reply.flags.begin(), reply.flags.end(), flag) != reply.flags.end();
    }
    // A clean reply carries no flags and leaves no error sign in the resolved status.
    bool Clean(const Reply& reply) { return reply.flags.empty() && !state.Status().Resolved().Test(kFlagErrorSign); }

    void OpenReceipt() { ASSERT_TRUE(Clean(Run(cmd::kOpenFiscalReceipt, "1,6284,1"))); }
    void Sell(const std::string& line) { ASSERT_TRUE(Clean(Run(cmd::kRegisterSale, line))); }
    // Payment data starts with a newline and a tab before the type letter and amount; the reply
    // data tells what came of the payment.
    std::string Pay(const std::string& typeAndAmount) { return Run(cmd::kPayment, "\n\t" + typeAndAmount).data; }

    bool TapeHas(const std::string& text) const
    {
        return std::any_of(state.tape.lines.begin(), state.tape.lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    CommandTable table = DefaultCommandTable();
    PrinterState state;
};

TEST_F(ReceiptCommandsTest, OpenFiscalReceiptSetsFlag19AndOpensTheShift)
{
    // Operator 1 with password 6284 opens the receipt, and opening it also starts the shift at the
    // clock's time.
    OpenReceipt();
    EXPECT_TRUE(state.Status().Test(kFlagFiscalReceiptOpen));
    EXPECT_FALSE(state.Status().Test(kFlagReturnReceiptOpen));
    EXPECT_EQ(state.shift.start, kNoon);
    EXPECT_EQ(state.receipt.number, 1);
    EXPECT_EQ(state.documents.lastFiscalReceipt, 1);
}

TEST_F(ReceiptCommandsTest, ReturnReceiptSetsFlags6And19)
{
    ASSERT_TRUE(Clean(Run(cmd::kOpenReturnReceipt, "1,6284,1")));
    EXPECT_TRUE(state.Status().Test(kFlagFiscalReceiptOpen));
    EXPECT_TRUE(state.Status().Test(kFlagReturnReceiptOpen));
}

TEST_F(ReceiptCommandsTest, OpenIsRefusedWhereAPrinterRefusesIt)
{
    struct Case {
        const char* what;
        std::function<void(PrinterState&)> before;
        std::string data;
        int flag;
    };
    // Only password 6284 and existing operators are accepted. A shift started 86401 s earlier is
    // past its 24 hours.
    const Case cases[] = {
        {"second receipt", [](PrinterState& s) { s.receipt.open = true; }, "1,6284,1", kFlagNotAllowedInMode},
        {"service receipt open", [](PrinterState& s) { s.serviceReceipt.open = true; }, "1,6284,1",
         kFlagNotAllowedInMode},
        {"wrong password", [](PrinterState&) {}, "1,0000,1", kFlagNotAllowedInMode},
        {"no such operator", [](PrinterState&) {}, "25,6284,1", kFlagNotAllowedInMode},
        {"shift over 24 h", [](PrinterState& s) { s.shift.start = kNoon - seconds(86401); }, "1,6284,1",
         kFlagNotAllowedInMode},
        {"two fields", [](PrinterState&) {}, "1,6284", kFlagSyntaxError},
        {"operator not a number", [](PrinterState&) {}, "x,6284,1", kFlagSyntaxError},
        {"paper out", [](PrinterState& s) { s.device.paperOut = true; }, "1,6284,1", kFlagPaperOut},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh model and the fixed clock, then sets up its own condition.
        state = PrinterState{};
        state.clock.source = [] { return kNoon; };
        c.before(state);
        const bool wasOpen = state.receipt.open;
        const Reply reply = Run(cmd::kOpenFiscalReceipt, c.data);
        EXPECT_TRUE(Flag(reply, c.flag)) << c.what;
        EXPECT_EQ(state.receipt.open, wasOpen) << c.what;
        // A refused open must neither open the receipt nor use up a receipt number.
        EXPECT_EQ(state.documents.lastFiscalReceipt, 0) << c.what;
    }
}

TEST_F(ReceiptCommandsTest, SaleLinesAsTheDriverSendsThem)
{
    struct Case {
        std::string data;
        Amount total;
        int group;
        int department;
    };
    // A sale line is: name, tab, an optional department and tab, the tax letter, then
    // price*quantity, optionally followed by ",percent" or ";amount". The cases work out as 50.00
    // × 1.000 = 5000 less 10% = 4500 in department 2; 10.00 × 2.500 = 2500 in group Б; 10.00 −
    // 1.50 = 850; 10.00 + 2.00 = 1200 with a # code after it; 0.10 × 0.333 = 0.0333 rounded to 3
    // hundredths; and a price without decimals counts whole units.
    const Case cases[] = {
        {"\xCC\xEE\xEB\xEE\xEA\xEE\t2\t" + kA + "50.00*1.000,-10.00", 4500, 0, 2},  // worked example
        {"a\t" + kB + "10.00*2.500", 2500, 1, 0},
        {"a\nb\t" + kA + "10.00*1.000;-1.50", 850, 0, 0},
        {"a\t" + kA + "10.00*1.000;2.00#4607001234567", 1200, 0, 0},
        {"a\t" + kA + "0.10*0.333^", 3, 0, 0},
        {"a\t" + kA + "50*1.000", 5000, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case uses fresh state, so the sums come from this one line alone.
        state = PrinterState{};
        OpenReceipt();
        const Reply reply = Run(cmd::kRegisterSale, c.data);
        ASSERT_TRUE(Clean(reply)) << c.data;
        ASSERT_EQ(state.receipt.items.size(), 1u) << c.data;
        EXPECT_EQ(state.receipt.items[0].total, c.total) << c.data;
        EXPECT_EQ(state.receipt.items[0].department, c.department) << c.data;
        EXPECT_EQ(state.receipt.sum, c.total) << c.data;
        // Group А counts at index 0 and Б at index 1.
        EXPECT_EQ(state.receipt.byTaxGroup[c.group], c.total) << c.data;
    }
}

TEST_F(ReceiptCommandsTest, SaleLinesThePrinterRefuses)
{
    struct Case {
        std::string data;
        int flag;
    };
    // Each refusal leaves the receipt empty. A negative line with nothing to take back, and a
    // product past the sum limit, get their own flags instead of a syntax error.
    const Case cases[] = {
        {"a" + kA + "1.00*1.000", kFlagSyntaxError},            // no TAB
        {"a\tZ1.00*1.000", kFlagSyntaxError},                   // no tax group letter
        {"a\t" + kA + "1.00", kFlagSyntaxError},                // no quantity
        {"a\t" + kA + "1.00*0.000", kFlagSyntaxError},          // nothing sold
        {"a\t" + kA + "1.001*1.000", kFlagSyntaxError},         // more decimals than the printer has
        {"a\t" + kA + "1.00*1.000,-100.01", kFlagSyntaxError},  // percentage beyond 100
        {"a\t99\t" + kA + "1.00*1.000", kFlagSyntaxError},      // no such department
        {"a\t" + kA + "1.00*1.000^x", kFlagSyntaxError},
        {"a\t" + kA + "-1.00*1.000", kFlagNotAllowedInMode},  // would make the receipt negative
        {"a\t" + kA + "9999999999999.00*999999999.000", kFlagSumOverflow},
    };
    for (const auto& c : cases) {
        state = PrinterState{};
        OpenReceipt();
        const Reply reply = Run(cmd::kRegisterSale, c.data);
        EXPECT_TRUE(Flag(reply, c.flag)) << c.data;
        EXPECT_TRUE(state.receipt.items.empty()) << c.data;
        EXPECT_EQ(state.receipt.sum, 0) << c.data;
    }
}

TEST_F(ReceiptCommandsTest, SaleNeedsAnOpenUnpaidReceiptAndAnEnabledGroup)
{
    // No receipt is open yet.
    EXPECT_TRUE(Flag(Run(cmd::kRegisterSale, "a\t" + kA + "1.00*1.000"), kFlagNotAllowedInMode));
    OpenReceipt();
    // With group Б switched off, its letter is refused.
    state.taxRates.enabled[1] = false;
    EXPECT_TRUE(Flag(Run(cmd::kRegisterSale, "a\t" + kB + "1.00*1.000"), kFlagNotAllowedInMode));
    Sell("a\t" + kA + "1.00*1.000");
    Pay("P+0.50");
    // A partly paid receipt takes no more sales, and the sum stays at the one sale.
    EXPECT_TRUE(Flag(Run(cmd::kRegisterSale, "a\t" + kA + "1.00*1.000"), kFlagNotAllowedInMode));
    EXPECT_EQ(state.receipt.sum, 100);
}

TEST_F(ReceiptCommandsTest, NegativeLineVoidsAnEarlierSale)
{
    OpenReceipt();
    Sell("a\t" + kA + "5.00*2.000");
    // A negative line takes back part of an earlier sale in the same group: 10.00 − 5.00 = 5.00.
    Sell("a\t" + kA + "-5.00*1.000");
    EXPECT_EQ(state.receipt.sum, 500);
    EXPECT_EQ(state.receipt.byTaxGroup[0], 500);
}

TEST_F(ReceiptCommandsTest, SaleDispTakesTheAmountAsGiven)
{
    OpenReceipt();
    // RegisterSaleDisp takes a plain amount after the tax letter, with no price and quantity.
    ASSERT_TRUE(Clean(Run(cmd::kRegisterSaleDisp, "x\t3\t" + kB + "12.34")));
    EXPECT_EQ(state.receipt.sum, 1234);
    EXPECT_EQ(state.receipt.items.at(0).department, 3);
    EXPECT_TRUE(Flag(Run(cmd::kRegisterSaleDisp, "x\t" + kB + "abc"), kFlagSyntaxError));
}

TEST_F(ReceiptCommandsTest, SubtotalFormsAndDiscounts)
{
    struct Case {
        std::string data;
        std::string reply;
        Amount sum;
    };
    // The two sales are 10.00 in group А and 20.00 in Б, and the reply is the sum, then the
    // per-group parts. "0" and "10" leave them as they are. "11;-5.00" takes 5.00 off and spreads
    // it by share: 1000 × 2500 / 3000 = 833 and 2000 × 2500 / 3000 = 1667, rounded. "11,-10.00" is
    // 10% off, and "1,5.00" adds 5%.
    const Case cases[] = {
        {"0", "3000,1000,2000,0,0,0", 3000},       {"10", "3000,1000,2000,0,0,0", 3000},
        {"11;-5.00", "2500,833,1667,0,0,0", 2500}, {"11,-10.00", "2700,900,1800,0,0,0", 2700},
        {"1,5.00", "3150,1050,2100,0,0,0", 3150},
    };
    for (const auto& c : cases) {
        state = PrinterState{};
        OpenReceipt();
        Sell("a\t" + kA + "10.00*1.000");
        Sell("b\t" + kB + "20.00*1.000");
        const Reply reply = Run(cmd::kSubtotal, c.data);
        ASSERT_TRUE(Clean(reply)) << c.data;
        EXPECT_EQ(reply.data, c.reply) << c.data;
        EXPECT_EQ(state.receipt.sum, c.sum) << c.data;
    }
}

TEST_F(ReceiptCommandsTest, SubtotalRefusals)
{
    EXPECT_TRUE(Flag(Run(cmd::kSubtotal, "0"), kFlagNotAllowedInMode));
    OpenReceipt();
    // The subtotal needs its form field, and "12" is not a form it knows.
    EXPECT_TRUE(Flag(Run(cmd::kSubtotal, ""), kFlagSyntaxError));
    EXPECT_TRUE(Flag(Run(cmd::kSubtotal, "12"), kFlagSyntaxError));
    // A discount with nothing sold, or one that goes below zero, is refused, and the sum is
    // untouched.
    EXPECT_TRUE(Flag(Run(cmd::kSubtotal, "11;-1.00"), kFlagNotAllowedInMode));  // nothing to discount
    Sell("a\t" + kA + "10.00*1.000");
    EXPECT_TRUE(Flag(Run(cmd::kSubtotal, "11;-11.00"), kFlagNotAllowedInMode));  // below zero
    EXPECT_EQ(state.receipt.sum, 1000);
}

TEST_F(ReceiptCommandsTest, PaymentRepliesDueChangeOrRefusal)
{
    OpenReceipt();
    Sell("a\t" + kA + "45.00*1.000");
    // 45.00 is due. C+10.00 leaves D3500, 35.00 still due. C+50.00 is more than is due, so it is
    // refused as F3500 and nothing is booked. P+50.00 pays with R1500, 15.00 change.
    EXPECT_EQ(Pay("C+10.00"), "D3500");
    EXPECT_EQ(Pay("C+50.00"), "F3500");  // a card gives no change
    EXPECT_EQ(Pay("P+50.00"), "R1500");
    // paid counts what was handed over, change included: 50.00 + 10.00.
    EXPECT_EQ(state.receipt.paid, 6000);
    // P is booked at index 0, N at 1 and C at 2.
    EXPECT_EQ(state.receipt.payments[0], 5000);
    EXPECT_EQ(state.receipt.payments[2], 1000);
}

TEST_F(ReceiptCommandsTest, PaymentWithoutAmountPaysTheRest)
{
    OpenReceipt();
    Sell("a\t" + kA + "12.00*1.000");
    // A zero amount pays whatever is still due, so the reply shows no change.
    EXPECT_EQ(Pay("N0.00"), "R0");
    EXPECT_EQ(state.receipt.payments[1], 1200);
}

TEST_F(ReceiptCommandsTest, PaymentRefusals)
{
    EXPECT_TRUE(Flag(Run(cmd::kPayment, "\n\tP+1.00"), kFlagNotAllowedInMode));
    OpenReceipt();
    // Paying before any sale is refused, with nothing due.
    EXPECT_EQ(Pay("P+1.00"), "F0");  // nothing sold
    Sell("a\t" + kA + "12.00*1.000");
    EXPECT_TRUE(Flag(Run(cmd::kPayment, "\n\tX+1.00"), kFlagSyntaxError));
    // An unknown type letter or a missing one is a syntax error, not a refusal.
    EXPECT_TRUE(Flag(Run(cmd::kPayment, "\n"), kFlagSyntaxError));
    // A minus amount takes cash back. With no cash paid there is none to take, and the reply shows
    // 12.00 still due.
    EXPECT_EQ(Pay("P-1.00"), "F1200");  // nothing paid in cash to take back
    EXPECT_EQ(state.receipt.paid, 0);
}

TEST_F(ReceiptCommandsTest, CloseRefusesAnUnpaidReceipt)
{
    EXPECT_TRUE(Flag(Run(cmd::kCloseFiscalReceipt), kFlagNotAllowedInMode));
    OpenReceipt();
    Sell("a\t" + kA + "10.00*1.000");
    Pay("P+9.99");
    // Only 9.99 of 10.00 is paid, so closing waits for the full sum.
    EXPECT_TRUE(Flag(Run(cmd::kCloseFiscalReceipt), kFlagNotAllowedInMode));
    EXPECT_TRUE(state.receipt.open);
}

TEST_F(ReceiptCommandsTest, ClosedSaleGoesIntoTheDayTotals)
{
    // Department 2 is stored at index 1.
    state.masterData.departments[1].salesCount = 0;
    OpenReceipt();
    Sell("a\t2\t" + kA + "30.00*1.000");
    Sell("b\t" + kB + "15.00*1.000");
    // 45.00 is due. 5.00 by C leaves 40.00, so 50.00 in cash gives 10.00 change, and the day
    // counts cash net of change.
    Pay("C+5.00");
    Pay("P+50.00");
    ASSERT_TRUE(Clean(Run(cmd::kCloseFiscalReceipt)));
    EXPECT_FALSE(state.receipt.open);
    const DayTotals& totals = state.dayTotals;
    EXPECT_EQ(totals.salesByPaymentType[0], 4000);  // 50.00 cash less 10.00 change
    EXPECT_EQ(totals.salesByPaymentType[2], 500);
    EXPECT_EQ(totals.salesByTaxGroup[0], 3000);
    EXPECT_EQ(totals.salesByTaxGroup[1], 1500);
    EXPECT_EQ(totals.cashInDrawer, 4000);
    EXPECT_EQ(totals.fiscalReceipts, 1);
    EXPECT_EQ(state.masterData.departments[1].salesCount, 1);
    EXPECT_EQ(state.masterData.departments[1].receiptSum, 3000);
    // The change line reaches the tape in cp1251, and a row of 32 dashes closes the receipt.
    EXPECT_TRUE(TapeHas(Cp1251("СДАЧА")));
    EXPECT_EQ(state.tape.lines.back(), std::string(32, '-'));
}

TEST_F(ReceiptCommandsTest, ClosedReturnTakesCashOut)
{
    // The drawer holds 100.00 before the return.
    state.dayTotals.cashInDrawer = 10000;
    ASSERT_TRUE(Clean(Run(cmd::kOpenReturnReceipt, "1,6284,1")));
    Sell("a\t" + kA + "30.00*1.000");
    Pay("P+30.00");
    ASSERT_TRUE(Clean(Run(cmd::kCloseFiscalReceipt)));
    EXPECT_EQ(state.dayTotals.returnsByPaymentType[0], 3000);
    EXPECT_EQ(state.dayTotals.returnsByTaxGroup[0], 3000);
    // A return's cash leaves the drawer, 10000 − 3000, and is counted under returns, not sales.
    EXPECT_EQ(state.dayTotals.cashInDrawer, 7000);
    EXPECT_EQ(state.dayTotals.returnReceipts, 1);
    EXPECT_EQ(state.dayTotals.salesByPaymentType[0], 0);
}

TEST_F(ReceiptCommandsTest, CancelDropsTheReceiptWithoutTotals)
{
    EXPECT_TRUE(Flag(Run(cmd::kCancelReceipt), kFlagNotAllowedInMode));
    OpenReceipt();
    Sell("a\t" + kA + "30.00*1.000");
    Pay("P+30.00");
    // Cancelling even a fully paid receipt books nothing and prints the cancellation line.
    ASSERT_TRUE(Clean(Run(cmd::kCancelReceipt)));
    EXPECT_FALSE(state.receipt.open);
    EXPECT_EQ(state.dayTotals.salesByPaymentType[0], 0);
    EXPECT_EQ(state.dayTotals.fiscalReceipts, 0);
    EXPECT_TRUE(TapeHas(Cp1251("ЧЕК АННУЛИРОВАН")));
}

TEST_F(ReceiptCommandsTest, AnnulmentTakesAClosedReceiptOutOfTheTotalsOnce)
{
    OpenReceipt();
    Sell("a\t" + kA + "30.00*1.000");
    Pay("P+30.00");
    Run(cmd::kCloseFiscalReceipt);
    // The number of the receipt just archived.
    const std::string number = std::to_string(state.archive.receipts.back().number);
    // A wrong password, a first field of 2 and a number not in the archive are all refused before
    // the one that works.
    EXPECT_TRUE(Flag(Run(cmd::kAnnulDocument, "1,0000," + number), kFlagNotAllowedInMode));
    EXPECT_TRUE(Flag(Run(cmd::kAnnulDocument, "2,6284," + number), kFlagSyntaxError));
    EXPECT_TRUE(Flag(Run(cmd::kAnnulDocument, "1,6284,999"), kFlagNotAllowedInMode));
    ASSERT_TRUE(Clean(Run(cmd::kAnnulDocument, "1,6284," + number)));
    // Sales, drawer cash and the receipt count all drop back to zero.
    EXPECT_EQ(state.dayTotals.salesByPaymentType[0], 0);
    EXPECT_EQ(state.dayTotals.cashInDrawer, 0);
    EXPECT_EQ(state.dayTotals.fiscalReceipts, 0);
    // A second annulment of the same receipt is refused.
    EXPECT_TRUE(Flag(Run(cmd::kAnnulDocument, "1,6284," + number), kFlagNotAllowedInMode));
}

// The tape shows a sale line as a receipt does, so a demo's tape can be checked by eye.
TEST_F(ReceiptCommandsTest, TheTapeShowsQuantityTimesPriceEqualsAmountAndTheTaxLetter)
{
    OpenReceipt();
    // 12.50 × 2.000 = 25.00 in group А.
    Sell("Milk\t" + kA + "12.50*2.000");
    // 36 characters: the row, twelve blanks, the amount and the letter.
    EXPECT_TRUE(TapeHas("  2.000 x 12.50 =            25.00 \xC0"));
}

TEST_F(ReceiptCommandsTest, DuplicateOfTheLastReceiptOnce)
{
    // Nothing has been closed yet, so there is nothing to duplicate.
    EXPECT_TRUE(Flag(Run(cmd::kPrintDuplicate, "1"), kFlagNotAllowedInMode));
    OpenReceipt();
    Sell("Milk\t" + kA + "30.00*1.000");
    Pay("P+30.00");
    Run(cmd::kCloseFiscalReceipt);
    EXPECT_TRUE(Flag(Run(cmd::kPrintDuplicate, "2"), kFlagSyntaxError));
    const std::size_t before = state.tape.lines.size();
    ASSERT_TRUE(Clean(Run(cmd::kPrintDuplicate, "1")));
    // The duplicate prints the receipt's lines again, so the name appears once among the new
    // lines.
    EXPECT_EQ(std::count(state.tape.lines.begin() + before, state.tape.lines.end(), "Milk"), 1);
    // A receipt gets only one duplicate.
    EXPECT_TRUE(Flag(Run(cmd::kPrintDuplicate, "1"), kFlagNotAllowedInMode));
}

TEST_F(ReceiptCommandsTest, ServiceReceiptWithFreeText)
{
    EXPECT_TRUE(Flag(Run(cmd::kFreeTextInServiceReceipt, "x"), kFlagNotAllowedInMode));
    EXPECT_TRUE(Flag(Run(cmd::kCloseServiceReceipt), kFlagNotAllowedInMode));
    // Operator 5 with password 6284 opens a service receipt; while it is open, fiscal receipt
    // commands are refused.
    ASSERT_TRUE(Clean(Run(cmd::kOpenServiceReceipt, "5,6284")));
    EXPECT_TRUE(state.Status().Test(kFlagServiceReceiptOpen));
    EXPECT_TRUE(Flag(Run(cmd::kOpenServiceReceipt), kFlagNotAllowedInMode));
    EXPECT_TRUE(Flag(Run(cmd::kOpenFiscalReceipt, "1,6284,1"), kFlagNotAllowedInMode));
    EXPECT_TRUE(Flag(Run(cmd::kFreeTextInFiscalReceipt, "x"), kFlagNotAllowedInMode));
    // Free text longer than the row is cut, so 36 of the 40 characters reach the tape.
    ASSERT_TRUE(Clean(Run(cmd::kFreeTextInServiceReceipt, std::string(40, 'w'))));
    EXPECT_TRUE(TapeHas(std::string(36, 'w')));
    EXPECT_FALSE(TapeHas(std::string(37, 'w')));
    const Reply closed = Run(cmd::kCloseServiceReceipt);
    ASSERT_TRUE(Clean(closed));
    // Closing replies with the number given to the service receipt.
    EXPECT_EQ(closed.data, std::to_string(state.documents.lastDocument));
    EXPECT_FALSE(state.Status().Test(kFlagServiceReceiptOpen));
}

TEST_F(ReceiptCommandsTest, ServiceReceiptOpenForms)
{
    // No data at all also opens one.
    ASSERT_TRUE(Clean(Run(cmd::kOpenServiceReceipt)));
    // Resets only the service receipt, so the refusals below start from a closed one.
    state.serviceReceipt = {};
    EXPECT_TRUE(Flag(Run(cmd::kOpenServiceReceipt, "5,1111"), kFlagNotAllowedInMode));
    EXPECT_TRUE(Flag(Run(cmd::kOpenServiceReceipt, "5"), kFlagSyntaxError));
    EXPECT_FALSE(state.serviceReceipt.open);
}

TEST_F(ReceiptCommandsTest, FreeTextInFiscalReceipt)
{
    OpenReceipt();
    ASSERT_TRUE(Clean(Run(cmd::kFreeTextInFiscalReceipt, "hello")));
    // The text joins the receipt's own lines, not only the tape.
    EXPECT_EQ(state.receipt.lines.back(), "hello");
}

TEST_F(ReceiptCommandsTest, BarCodesByType)
{
    struct Case {
        std::string data;
        bool accepted;
    };
    // The cases set the accepted forms per type: type 0 with seven digits but not six, 1 with
    // twelve digits and no letters, 2 with any text that is neither empty nor 43 characters, 3
    // with four digits but not three, and 4 with three but not four. Type 5 and a missing type are
    // refused.
    const Case cases[] = {
        {"0,1234567", true},
        {"0,123456", false},
        {"1,460700123456", true},
        {"1,46070012345A", false},
        {"2,ABC-123", true},
        {"2,", false},
        {"2," + std::string(43, 'x'), false},
        {"3,1234", true},
        {"3,123", false},
        {"4,123", true},
        {"4,1234", false},
        {"5,1234", false},
        {"1234567", false},
    };
    for (const auto& c : cases) {
        const Reply reply = Run(cmd::kPrintBarCode, c.data);
        EXPECT_EQ(Clean(reply), c.accepted) << c.data;
        if (!c.accepted) {
            // Every refusal here is a syntax error.
            EXPECT_TRUE(Flag(reply, kFlagSyntaxError)) << c.data;
        }
    }
}

TEST_F(ReceiptCommandsTest, JournalReadingHandsOutTheRecordsOfTheSelectedDocuments)
{
    OpenReceipt();
    Sell("F\t" + kA + "1.00*1.000");  // a line "F" must not end the reading
    Pay("P+1.00");
    Run(cmd::kCloseFiscalReceipt);
    Run(cmd::kOpenServiceReceipt);
    Run(cmd::kCloseServiceReceipt);

    const Reply info = Run(cmd::kJournalRecords, "I");
    // The first field is the number of journal lines.
    EXPECT_EQ(info.data, std::to_string(state.journal.lines.size()) + ",2,1,2,1");

    // R selects a document, and its reply gives how many records the following N calls hand out.
    EXPECT_EQ(Run(cmd::kJournalRecords, "R,1").data, "P," + std::to_string(state.journal.documentStarts[1].second));
    std::vector<std::string> records;
    // N hands out one record at a time, each starting with "1," for the selected document, until a
    // bare F.
    for (std::string record; (record = Run(cmd::kJournalRecords, "N").data) != "F";) records.push_back(record);
    EXPECT_EQ(records.size(), state.journal.documentStarts[1].second);
    EXPECT_TRUE(
        std::all_of(records.begin(), records.end(), [](const std::string& r) { return r.rfind("1,", 0) == 0; }));
    // The sale line named F comes back as "1,F", so only a bare F ends the loop.
    EXPECT_NE(std::find(records.begin(), records.end(), "1,F"), records.end());
    // After the end, N keeps answering F.
    EXPECT_EQ(Run(cmd::kJournalRecords, "N").data, "F");

    // There is no document 7. A non-number or an unknown letter is a syntax error.
    EXPECT_EQ(Run(cmd::kJournalRecords, "R,7").data, "F");
    EXPECT_TRUE(Flag(Run(cmd::kJournalRecords, "R,x"), kFlagSyntaxError));
    EXPECT_TRUE(Flag(Run(cmd::kJournalRecords, "Q"), kFlagSyntaxError));
}

TEST_F(ReceiptCommandsTest, JournalReportPrintsACopyNotAJournalDocument)
{
    Run(cmd::kOpenServiceReceipt);
    Run(cmd::kFreeTextInServiceReceipt, "line");
    Run(cmd::kCloseServiceReceipt);
    const std::size_t journalLines = state.journal.lines.size();
    // P prints from the journal, and the selection <5-9 finds nothing, so it answers F.
    EXPECT_EQ(Run(cmd::kJournalRecords, "P,<*1").data, "P");
    EXPECT_EQ(Run(cmd::kJournalRecords, "P,<5-9").data, "F");
    // The printed copy adds no journal lines, but puts the free text on the tape a second time.
    EXPECT_EQ(state.journal.lines.size(), journalLines);
    EXPECT_EQ(std::count(state.tape.lines.begin(), state.tape.lines.end(), "line"), 2);
}

TEST_F(ReceiptCommandsTest, CashInOutAndTheFigures)
{
    // The figures are drawer cash, cash put in and cash taken out, all in hundredths.
    EXPECT_EQ(Run(cmd::kCashInOut).data, "P,0,0,0");
    EXPECT_EQ(Run(cmd::kCashInOut, "1,6284,500.00").data, "P,50000,50000,0");
    EXPECT_EQ(Run(cmd::kCashInOut, "17,6284,-200.00").data, "P,30000,50000,20000");
    // Taking 400.00 out of 300.00 is refused with F, and the figures stay unchanged.
    EXPECT_EQ(Run(cmd::kCashInOut, "1,secret,-400.00").data, "F,30000,50000,20000");  // more than the drawer holds
    // The amount can come first, with tab fields after it whose first letter picks a line, h and f
    // here. 10.00 goes in, and both texts reach the tape.
    EXPECT_EQ(Run(cmd::kCashInOut, "10.00\thHEAD, 1\tfFOOT").data, "P,31000,51000,20000");
    EXPECT_TRUE(TapeHas("HEAD"));
    EXPECT_TRUE(TapeHas("FOOT"));
    EXPECT_TRUE(Flag(Run(cmd::kCashInOut, "1,6284,abc"), kFlagSyntaxError));
    // An unknown field letter, a non-number or four fields are syntax errors.
    EXPECT_TRUE(Flag(Run(cmd::kCashInOut, "10.00\txBAD"), kFlagSyntaxError));
    EXPECT_TRUE(Flag(Run(cmd::kCashInOut, "1,2,3,4.00"), kFlagSyntaxError));
    OpenReceipt();
    // Cash moves are refused while a receipt is open, and the drawer keeps 310.00.
    EXPECT_TRUE(Flag(Run(cmd::kCashInOut, "1,6284,1.00"), kFlagNotAllowedInMode));
    EXPECT_EQ(state.dayTotals.cashInDrawer, 31000);
}

}  // namespace
}  // namespace emu
