// Sale lines, subtotal and payment against the emulator: the data sent in both builds, the
// replies read, and caller text that must not change the command's fields.
#include "printer_fixture.h"

#include "expected_texts.h"

namespace {

using Sales = PrinterFixture;

const std::string kGroupA = "\xC0";  // А
// The bytes that must be sent for the UTF-16 name given in the first test below.
const std::string kMilk = "\xCC\xEE\xEB\xEE\xEA\xEE";

// An ASSERT inside this helper returns only from the helper. The calling test goes on even if the
// open failed.
void OpenReceipt(TK530KZ& device)
{
    device.decimals = 2;
    ASSERT_TRUE(device.OpenFiscalInv(1, "6284", 1));
}

// Returns a copy of the emulator's receipt, taken through WithState.
emu::FiscalReceipt Receipt(emu::PrinterEmulator& emulator)
{
    return emulator.WithState([](emu::PrinterState& s) { return s.receipt; });
}

TEST_F(Sales, RegisterSaleSendsTheWorkedExampleAndLogs)
{
    OpenReceipt(*device);
    // The data is the name, a tab, department 2, a tab, then the group, the price at two decimals
    // and the quantity at three. The discount is a percent: 50.00 less 10 % gives 45.00, so the
    // sum is 4500.
    ASSERT_TRUE(device->RegisterSale(u"Молоко", u"", 2, kGroupA, 50, 1, false, -10, ""));
    EXPECT_EQ(RequestCommands().back(), 0x31);
    EXPECT_EQ(LastRequestData(), kMilk + "\t2\t" + kGroupA + "50.00*1.000,-10.00");
    EXPECT_EQ(LastLogLine(), "RegisterSale(); //OK=0 OK");
    EXPECT_EQ(Receipt(emulator).sum, 4500);
}

TEST_F(Sales, BarCodeFieldInTheComponentBuildOnly)
{
    struct Case {
        DriverBuild build;
        std::string barCode;
        std::string tail;
    };
    // "^" is sent bare, while a code is sent behind '#'. An empty code adds nothing. The Utility
    // build drops the field altogether.
    const Case cases[] = {
        {DriverBuild::Component, "^", "1.00*1.000^"},
        {DriverBuild::Component, "4607001234567", "1.00*1.000#4607001234567"},
        {DriverBuild::Component, "", "1.00*1.000"},
        {DriverBuild::Utility, "4607001234567", "1.00*1.000"},
    };
    for (const auto& c : cases) {
        UseBuild(c.build);
        OpenReceipt(*device);
        ASSERT_TRUE(device->RegisterSale(u"a", u"", 0, kGroupA, 1, 1, false, 0, c.barCode));
        EXPECT_EQ(LastRequestData(), "a\t" + kGroupA + c.tail);
        // Each case is cancelled, so the next one opens a fresh receipt.
        device->CancelFiscalInv();
    }
    OpenReceipt(*device);
    // The second text follows the first behind a line feed.
    ASSERT_TRUE(device->RegisterSale(u"a", u"b", 0, kGroupA, 1, 1, false, 0));
    EXPECT_EQ(LastRequestData(), "a\nb\t" + kGroupA + "1.00*1.000");
}

// Tabs, line feeds and frame bytes in caller text become blanks: the printer still sees one
// sale line with its own fields, and the frame stays whole.
TEST_F(Sales, CallerTextCannotAddFieldsOrBreakTheFrame)
{
    // Inside the texts, tab, 0x03 and line feed become blanks. The line feed that joins the two
    // texts is still sent. The tab in the bar code becomes a blank as well.
    OpenReceipt(*device);
    ASSERT_TRUE(device->RegisterSale(u"a\tb\x03"
                                     u"c",
                                     u"d\ne", 0, kGroupA, 1, 1, false, 0, "12\t34"));
    EXPECT_EQ(LastRequestData(), "a b c\nd e\t" + kGroupA + "1.00*1.000#12 34");
    ASSERT_TRUE(device->RegisterSaleDisp("x\ty", 0, kGroupA, "2.00"));
    EXPECT_EQ(LastRequestData(), "x y\t" + kGroupA + "2.00");
    double result = 0;
    ASSERT_TRUE(device->Total("line\t1",
                              "line\x05"
                              "2",
                              "P", 3, result));
    EXPECT_EQ(LastRequestData(), "line 1\nline 2\tP+3.00");
    // Two sale lines, and 3.00 paid, which is 300 in hundredths.
    EXPECT_EQ(Receipt(emulator).items.size(), 2u);
    EXPECT_EQ(Receipt(emulator).paid, 300);
}

TEST_F(Sales, RegisterSaleDispSendsTheAmountAsTyped)
{
    OpenReceipt(*device);
    // The amount text is sent unchanged under 0x34, and 50.00 becomes a sum of 5000.
    ASSERT_TRUE(device->RegisterSaleDisp(kMilk, 2, kGroupA, "50.00"));
    EXPECT_EQ(RequestCommands().back(), 0x34);
    EXPECT_EQ(LastRequestData(), kMilk + "\t2\t" + kGroupA + "50.00");
    EXPECT_EQ(LastLogLine(), "RegisterSaleDisp(); //OK=0 OK");
    EXPECT_EQ(Receipt(emulator).sum, 5000);
}

TEST_F(Sales, SubtotalFormOfEachBuild)
{
    struct Case {
        DriverBuild build;
        double discount;
        std::string data;
        double subtotal;
    };
    // The same arguments give different data in the two builds. A -5.00 discount is an amount: 20
    // less 5 gives a subtotal of 15.
    const Case cases[] = {
        {DriverBuild::Component, 0, "0", 20},
        {DriverBuild::Component, -5, "11;-5.00", 15},
        {DriverBuild::Utility, 0, "10", 20},
        {DriverBuild::Utility, -5, "10;-5.00", 15},
    };
    for (const auto& c : cases) {
        UseBuild(c.build);
        OpenReceipt(*device);
        ASSERT_TRUE(device->RegisterSale(u"a", u"", 0, kGroupA, 20, 1, false, 0, ""));
        double subtotal = -1;
        ASSERT_TRUE(device->Subtotal("1", "0", true, c.discount, subtotal));
        EXPECT_EQ(RequestCommands().back(), 0x33);
        EXPECT_EQ(LastRequestData(), c.data);
        EXPECT_DOUBLE_EQ(subtotal, c.subtotal);
        EXPECT_EQ(LastLogLine(), "Subtotal(); //OK=0 OK");
        device->CancelFiscalInv();
    }
}

TEST_F(Sales, SubtotalLeavesItsOutputOnRefusal)
{
    // No receipt is open, so the printer refuses with 505 and the output keeps 42.
    double subtotal = 42;
    EXPECT_FALSE(device->Subtotal("1", "0", true, 0, subtotal));
    EXPECT_DOUBLE_EQ(subtotal, 42);
    EXPECT_EQ(device->GetErrorCode(), 505);
}

TEST_F(Sales, TotalSendsTheSignedAmountAndReadsTheReply)
{
    OpenReceipt(*device);
    ASSERT_TRUE(device->RegisterSale(u"a", u"", 0, kGroupA, 100, 1, false, 0, ""));
    double result = 0;
    // "+40.00" against 100.00 due gives -60, which means 60 still due.
    ASSERT_TRUE(device->Total("", "", "C", 40, result));
    EXPECT_EQ(LastRequestData(), "\n\tC+40.00");
    EXPECT_DOUBLE_EQ(result, -60) << "D: still due";
    // The card cannot pay more than is due: the printer answers F.
    result = 1;
    // Unlike Subtotal, the refused payment still writes its result: 60 due, logged as ERROR=0.
    EXPECT_FALSE(device->Total("", "", "C", 70, result));
    EXPECT_DOUBLE_EQ(result, 60);
    EXPECT_EQ(LastLogLine(), "Total(); //ERROR=0 OK");
    // No amount pays the rest.
    ASSERT_TRUE(device->Total("", "", "P", 0, result));
    EXPECT_EQ(LastRequestData(), "\n\tP0.00");
    EXPECT_DOUBLE_EQ(result, 0);
    ASSERT_TRUE(device->Total("", "", "P", -5, result));
    EXPECT_EQ(LastRequestData(), "\n\tP-5.00");
    ASSERT_TRUE(device->Total("tip", "", "P", 100, result));
    EXPECT_EQ(LastRequestData(), "tip\n\tP+100.00");
    EXPECT_DOUBLE_EQ(result, 95) << "R: change";
    EXPECT_TRUE(device->CloseFiscalInv());
}

TEST_F(Sales, TotalOutsideAReceiptLeavesTheResult)
{
    // No receipt is open, so the result stays 7.
    double result = 7;
    EXPECT_FALSE(device->Total("", "", "P", 1, result));
    EXPECT_DOUBLE_EQ(result, 7);
    EXPECT_EQ(LastLogLine(), "Total(); //ERROR=505 " + ExpectedText(505));
}

TEST_F(Sales, SaleRefusalsGiveTheirCodes)
{
    OpenReceipt(*device);
    // With tax group 0 disabled the sale is refused with 505 and no item is added.
    emulator.WithState([](emu::PrinterState& s) { s.taxRates.enabled[0] = false; });
    EXPECT_FALSE(device->RegisterSale(u"a", u"", 0, kGroupA, 1, 1, false, 0, ""));
    EXPECT_EQ(device->GetErrorCode(), 505);
    EXPECT_TRUE(Receipt(emulator).items.empty());
}

// Only what the field can hold is sent: one tax-group letter А..Д, one Latin capital letter as the
// payment type. Anything longer would carry a price or an amount of its own.
TEST_F(Sales, TaxAndPaymentLettersOutsideTheirFieldAreRefusedUnsent)
{
    // Each refusal is checked by the driver before sending, so the request count must not move.
    OpenReceipt(*device);
    const size_t before = emulator.Requests().size();
    // \xBF and \xC5 are the bytes on either side of the five allowed letters \xC0..\xC4.
    const std::string refused[] = {"",
                                   "Z",
                                   "\xC0"
                                   "9",
                                   "\xC5",
                                   "\xBF",
                                   "\xC0\xC1",
                                   "1"};
    double result = -1;
    for (const auto& letter : refused) {
        EXPECT_FALSE(device->RegisterSale(u"a", u"", 0, letter, 1, 1, false, 0, "")) << letter;
        EXPECT_EQ(device->GetErrorCode(), 6) << letter;
        EXPECT_FALSE(device->RegisterSaleDisp("a", 0, letter, "1.00")) << letter;
        EXPECT_EQ(device->GetErrorCode(), 6) << letter;
    }
    for (const std::string type : {"", "P+900", "p", "PP", "1", "\xC0"}) {
        EXPECT_FALSE(device->Total("", "", type, 1, result)) << type;
        EXPECT_EQ(device->GetErrorCode(), 6) << type;
    }
    // No refused Total wrote its result.
    EXPECT_EQ(result, -1);
    // Counting back through the log: the last six lines are the Total refusals, the seventh from
    // the end is the RegisterSaleDisp refusal for "1", and the eighth is the RegisterSale refusal
    // for "1".
    EXPECT_EQ(emulator.Requests().size(), before);
    // "RegisterSale(); //ERROR=6 Недопустимые данные команды!"
    EXPECT_EQ(LogLines()[LogLines().size() - 8],
              "RegisterSale(); //ERROR=6 \xCD\xE5\xE4\xEE\xEF\xF3\xF1\xF2\xE8\xEC\xFB\xE5 \xE4\xE0\xED\xED\xFB\xE5 "
              "\xEA\xEE\xEC\xE0\xED\xE4\xFB!");

    // The five letters and the edge letters of the payment field pass.
    for (const std::string letter : {"\xC0", "\xC1", "\xC2", "\xC3", "\xC4"})
        EXPECT_TRUE(device->RegisterSale(u"a", u"", 0, letter, 1, 1, false, 0, "")) << letter;
    // One item for each of the five allowed letters.
    EXPECT_EQ(Receipt(emulator).items.size(), 5u);
    EXPECT_TRUE(device->Total("", "", "P", 1, result));
    EXPECT_EQ(LastRequestData(), "\n\tP+1.00");
}

}  // namespace
