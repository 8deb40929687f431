// Fiscal and return receipts against the emulator: the data each operation sends, its success
// rule and log line, whole receipts on the emulator's tape and totals, and the result codes.
#include "printer_fixture.h"

#include "expected_texts.h"

#include "result_codes.h"

#include <algorithm>

namespace {

using Receipts = PrinterFixture;

const std::string kGroupA = "\xC0";  // А
const std::string kGroupB = "\xC1";  // Б

emu::DayTotals Totals(emu::PrinterEmulator& emulator)
{
    return emulator.WithState([](emu::PrinterState& s) { return s.dayTotals; });
}

emu::FiscalReceipt OpenReceipt(emu::PrinterEmulator& emulator)
{
    return emulator.WithState([](emu::PrinterState& s) { return s.receipt; });
}

// Data of the last request with this command (a refused command may be followed by the queries
// of the result code).
std::string LastDataOf(const std::vector<std::string>& data, const std::vector<uint8_t>& commands, uint8_t command)
{
    for (size_t i = commands.size(); i-- > 0;)
        if (commands[i] == command) return data[i];
    return "(none)";
}

std::vector<std::string> Tape(emu::PrinterEmulator& emulator)
{
    return emulator.WithState([](emu::PrinterState& s) { return s.tape.lines; });
}

TEST_F(Receipts, OpenFiscalInvSendsOperatorPasswordTillAndHidesThePassword)
{
    ASSERT_TRUE(device->OpenFiscalInv(3, "6284", 7));
    EXPECT_EQ(RequestCommands().back(), 0x30);
    EXPECT_EQ(LastRequestData(), "3,6284,7");
    EXPECT_EQ(LastLogLine(), "OpenFiscalInv(OpCode=3,OpPwd=****,TillNmb=7); //OK=0 OK");
    for (const auto& line : LogLines()) EXPECT_EQ(line.find("6284"), std::string::npos) << line;
}

TEST_F(Receipts, OperatorFieldsTheCallerCannotBreak)
{
    struct Case {
        std::string password;
        std::string data;
    };
    const Case cases[] = {
        {"", "3,,7"},
        {"62,84", "3,62 84,7"},  // a comma would move the till number
        {std::string("6\x05\x03"
                     "4",
                     4),
         "3,6  4,7"},  // frame bytes
    };
    for (const auto& c : cases) {
        device->OpenFiscalInv(3, c.password, 7);
        EXPECT_EQ(LastDataOf(RequestData(), RequestCommands(), 0x30), c.data);
        EXPECT_EQ(LastLogLine().rfind("OpenFiscalInv(OpCode=3,OpPwd=****,TillNmb=7); //", 0), 0u);
        device->OpenBackInv(3, c.password, 7);
        EXPECT_EQ(LastDataOf(RequestData(), RequestCommands(), 0x52), c.data);
    }
    EXPECT_FALSE(OpenReceipt(emulator).open) << "no such password";
}

TEST_F(Receipts, CancelFiscalInvAnnulsANumberedDocumentOrCancelsTheOpenReceipt)
{
    struct Case {
        int documentNumber;
        uint8_t command;
        std::string data;
    };
    const Case cases[] = {{25, 0x37, "1,6284,25"}, {0, 0x3C, ""}, {-3, 0x3C, ""}};
    for (const auto& c : cases) {
        device->CancelFiscalInv(9, "secret", c.documentNumber);
        EXPECT_EQ(RequestCommands().back(), c.command) << c.documentNumber;
        EXPECT_EQ(LastRequestData(), c.data) << c.documentNumber;
        EXPECT_EQ(LastLogLine().rfind("CancelFiscalInv(); //", 0), 0u);
    }
}

TEST_F(Receipts, CancelOfNothingStillLogsCodeZero)
{
    EXPECT_FALSE(device->CancelFiscalInv(1, "6284", 0));
    EXPECT_EQ(LastLogLine(), "CancelFiscalInv(); //ERROR=0 OK");
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    EXPECT_TRUE(device->CancelFiscalInv(1, "6284", 0));
    EXPECT_EQ(LastLogLine(), "CancelFiscalInv(); //OK=0 OK");
    EXPECT_FALSE(OpenReceipt(emulator).open);
}

TEST_F(Receipts, UtilityBuildKnowsNoAnnulment)
{
    UseBuild(DriverBuild::Utility);
    device->CancelFiscalInv(1, "6284", 25);
    EXPECT_EQ(RequestCommands().back(), 0x3C);
    EXPECT_EQ(LastRequestData(), "");
    device->CancelFiscalInv();
    EXPECT_EQ(RequestCommands().back(), 0x3C);
}

TEST_F(Receipts, ExchangeOnlyOperationsSucceedDespiteTheErrorSign)
{
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    // A second receipt is refused with the error sign, yet the exchange succeeded.
    EXPECT_TRUE(device->OpenBackInv(1, "6284", 1));
    EXPECT_EQ(RequestCommands().back(), 0x52);
    EXPECT_EQ(LastLogLine(), "OpenBackInv(); //OK=505 " + ExpectedText(505));
    EXPECT_TRUE(device->PrintDuplicateInv());
    EXPECT_EQ(RequestCommands().back(), 0x6D);
    EXPECT_EQ(LastRequestData(), "1");
    EXPECT_EQ(LastLogLine().rfind("PrintDuplicateInv(); //OK=", 0), 0u);
}

TEST_F(Receipts, ReturnReceiptShowsFlags6And19)
{
    ASSERT_TRUE(device->OpenBackInv(1, "6284", 1));
    EXPECT_EQ((*device->statusBits)[6], 1);
    EXPECT_EQ((*device->statusBits)[19], 1);
    EXPECT_EQ(LastLogLine(), "OpenBackInv(); //OK=0 OK");
}

// The README's sale: two lines in two tax groups, a discount, a subtotal, cash with change.
TEST_F(Receipts, AWholeSaleOnTheTapeAndInTheDayTotals)
{
    ASSERT_TRUE(device->CheckPrinter());
    ASSERT_EQ(device->decimals, 2);
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    ASSERT_TRUE(device->RegisterSale(u"Молоко", u"", 2, kGroupA, 50, 2, false, -10, ""));
    ASSERT_TRUE(device->RegisterSale(u"Хлеб", u"", 0, kGroupB, 35.5, 1, true, -0.5, ""));
    double subtotal = 0;
    ASSERT_TRUE(device->Subtotal("1", "0", true, 0, subtotal));
    EXPECT_DOUBLE_EQ(subtotal, 125);
    double change = 0;
    ASSERT_TRUE(device->Total("", "", "P", 200, change));
    EXPECT_DOUBLE_EQ(change, 75);
    ASSERT_TRUE(device->CloseFiscalInv());

    const emu::DayTotals totals = Totals(emulator);
    EXPECT_EQ(totals.fiscalReceipts, 1);
    EXPECT_EQ(totals.salesByPaymentType[0], 12500);
    EXPECT_EQ(totals.salesByTaxGroup[0], 9000);
    EXPECT_EQ(totals.salesByTaxGroup[1], 3500);
    EXPECT_EQ(totals.cashInDrawer, 12500);
    const auto tape = Tape(emulator);
    EXPECT_NE(std::find(tape.begin(), tape.end(), "\xCC\xEE\xEB\xEE\xEA\xEE"), tape.end());  // Молоко
    EXPECT_NE(std::find(tape.begin(), tape.end(), "\xD5\xEB\xE5\xE1"), tape.end());          // Хлеб

    bool open = true;
    int items = -1;
    double sum = -1, paid = -1;
    EXPECT_TRUE(device->FiscalTransactionsStatus(open, items, sum, paid));
    EXPECT_FALSE(open);
}

TEST_F(Receipts, AReturnReceiptTakesCashOutOfTheDrawer)
{
    device->decimals = 2;
    emulator.WithState([](emu::PrinterState& s) { s.dayTotals.cashInDrawer = 10000; });
    ASSERT_TRUE(device->OpenBackInv(1, "6284", 1));
    ASSERT_TRUE(device->RegisterSale(u"Молоко", u"", 0, kGroupA, 30, 1, false, 0, ""));
    double change = 0;
    ASSERT_TRUE(device->Total("", "", "P", 30, change));
    ASSERT_TRUE(device->CloseFiscalInv());
    EXPECT_EQ(Totals(emulator).returnsByPaymentType[0], 3000);
    EXPECT_EQ(Totals(emulator).cashInDrawer, 7000);
}

// The printer ran the sale but its reply was lost: the driver resends with the same sequence
// byte and the printer answers from its last reply instead of selling again.
TEST_F(Receipts, AResendAfterALostReplyDoesNotSellTwice)
{
    device->decimals = 2;
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    emulator.InjectSilence(1);
    ASSERT_TRUE(device->RegisterSale(u"Сыр", u"", 0, kGroupA, 10, 1, false, 0, ""));
    EXPECT_EQ(emulator.ExecutedCount(0x31), 1);
    EXPECT_EQ(OpenReceipt(emulator).items.size(), 1u);
    EXPECT_EQ(OpenReceipt(emulator).sum, 1000);
    const auto tape = Tape(emulator);
    EXPECT_EQ(std::count(tape.begin(), tape.end(), "\xD1\xFB\xF0"), 1);  // Сыр

    double change = 0;
    emulator.InjectSilence(1);
    ASSERT_TRUE(device->Total("", "", "P", 10, change));
    ASSERT_TRUE(device->CloseFiscalInv());
    EXPECT_EQ(Totals(emulator).salesByPaymentType[0], 1000);
}

TEST_F(Receipts, ResultCodesOfRefusedReceipts)
{
    device->decimals = 2;
    // 509: a second receipt.
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    EXPECT_FALSE(device->OpenFiscalInv(1, "6284", 1));
    EXPECT_EQ(LastLogLine(), "OpenFiscalInv(OpCode=1,OpPwd=****,TillNmb=1); //ERROR=509 " + ExpectedText(509));
    // 511: closing before the receipt is paid.
    ASSERT_TRUE(device->RegisterSale(u"x", u"", 0, kGroupA, 10, 1, false, 0, ""));
    double due = 0;
    ASSERT_TRUE(device->Total("", "", "P", 4, due));
    EXPECT_DOUBLE_EQ(due, -6);
    EXPECT_FALSE(device->CloseFiscalInv());
    EXPECT_EQ(LastLogLine(), "CloseFiscalInv(); //ERROR=511 " + ExpectedText(511));
    // 508: paper out stops the close.
    ASSERT_TRUE(device->Total("", "", "P", 6, due));
    emulator.SetPaperOut(true);
    EXPECT_FALSE(device->CloseFiscalInv());
    EXPECT_EQ(device->GetErrorCode(), 508);
    emulator.SetPaperOut(false);
    EXPECT_TRUE(device->CloseFiscalInv());
    // 78: a shift older than a day refuses the next receipt.
    emulator.SetSecondsSinceShiftStart(86401);
    EXPECT_FALSE(device->OpenFiscalInv(1, "6284", 1));
    EXPECT_EQ(device->GetErrorCode(), 78);
}

}  // namespace
