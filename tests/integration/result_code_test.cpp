/*
 * After a refusal the driver finds its error code by a follow-up query to the printer: the shift
 * seconds for a refused open, and the receipt state for a refused close. The tests check these
 * codes, and check that the query leaves the last command, the logging flag and the log as they
 * were.
 */
#include "printer_fixture.h"

namespace {

using ResultCodes = PrinterFixture;

// A refused open of a fiscal receipt asks the printer how long the shift has lasted. The
// printer refuses a shift past 24 hours itself; at exactly 24 hours a wrong password is refused.
TEST_F(ResultCodes, RefusedOpenReceiptAfterMoreThanADayGives78)
{
    struct Case {
        int seconds;
        const char* password;
        int code;
    };
    // A stopped clock, so that the boundary case cannot tick over while the test runs.
    emulator.WithState([](emu::PrinterState& s) {
        const auto now = s.clock.Now();
        s.clock.source = [now] { return now; };
    });
    // At 86401 seconds the printer refuses the open itself, even with the right password, and the
    // code is 78. At exactly 86400 the refusal comes from the wrong password and gives 505.
    for (const Case c : {Case{86401, "6284", 78}, Case{86400, "1111", 505}}) {
        emulator.SetSecondsSinceShiftStart(c.seconds);
        EXPECT_FALSE(device->OpenFiscalInv(1, c.password, 1));
        // GetErrorCode sends the 0x5D query, yet lastCommand stays 0x30, the open. Calling it
        // twice gives the same code and adds no log line.
        const size_t logged = LogLines().size();
        EXPECT_EQ(device->GetErrorCode(), c.code);
        EXPECT_EQ(device->GetErrorCode(), c.code) << "a second derivation gives the same code";
        EXPECT_EQ(RequestCommands().back(), 0x5D);
        EXPECT_EQ(device->lastCommand, 0x30);
        EXPECT_TRUE(device->sessionSecLogging);
        EXPECT_EQ(LogLines().size(), logged) << "the seconds query of the derivation writes no line";
    }
}

TEST_F(ResultCodes, RefusedOpenReceiptWhileOneIsOpenGives509WithoutAFurtherCommand)
{
    // The second open is refused because a receipt is already open. The 509 is derived without a
    // further request, so the count stays at requests + 1.
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    const size_t requests = emulator.Requests().size();
    EXPECT_FALSE(device->OpenFiscalInv(1, "6284", 1));
    EXPECT_EQ(emulator.Requests().size(), requests + 1);
    EXPECT_EQ(device->GetErrorCode(), 509);
    EXPECT_EQ(emulator.Requests().size(), requests + 1);
}

// A refused close asks for the receipt's state: unpaid gives 511, otherwise 505.
TEST_F(ResultCodes, RefusedCloseOfAnUnpaidReceiptGives511)
{
    struct Case {
        uint8_t decimals;
        emu::Amount sum;
        emu::Amount paid;
        int code;
    };
    // With 2 decimals, 10.00 due and 9.99 paid is unpaid and gives 511. The 3-decimal case is
    // expected to give 505.
    for (const Case c : {Case{2, 1000, 999, 511}, Case{3, 10000, 9999, 505}}) {
        device->decimals = c.decimals;
        emulator.WithState([&](emu::PrinterState& s) {
            s.receipt.open = true;
            s.receipt.sum = c.sum;
            s.receipt.paid = c.paid;
        });
        // Flag 9 on the close reply is loaded into statusBits. The derivation then queries with
        // 0x4C, while lastCommand keeps 0x38.
        emulator.SetFlagsOnNextReply({9});
        EXPECT_FALSE(device->CloseFiscalInv());
        EXPECT_EQ(device->GetErrorCode(), c.code);
        EXPECT_EQ(RequestCommands().back(), 0x4C);
        EXPECT_EQ(device->lastCommand, 0x38);
        EXPECT_EQ((*device->statusBits)[9], 1);
    }
}

TEST_F(ResultCodes, TheQueriesOfTheDerivationLogAsTheyShould)
{
    int seconds = -1;
    // With the flag off SessionSec writes no log line, and with it on it logs. The seconds can
    // only be at least 125, because the clock keeps running.
    device->sessionSecLogging = false;
    EXPECT_TRUE(device->SessionSec(seconds));
    EXPECT_TRUE(LogLines().empty());
    device->sessionSecLogging = true;
    emulator.SetSecondsSinceShiftStart(125);
    EXPECT_TRUE(device->SessionSec(seconds));
    EXPECT_GE(seconds, 125);
    EXPECT_EQ(LastLogLine(), "SessionSec(); //OK=0 OK");
}

TEST_F(ResultCodes, FiscalTransactionsStatusReadsTheReceiptAndFailsWithoutAPrinter)
{
    // With 2 decimals, sum 1234 reads back as 12.34 and paid 500 as 5.00.
    device->decimals = 2;
    emulator.WithState([](emu::PrinterState& s) {
        s.receipt.open = true;
        s.receipt.sum = 1234;
        s.receipt.paid = 500;
    });
    bool open = false;
    int items = -1;
    double sum = 0, paid = 0;
    EXPECT_TRUE(device->FiscalTransactionsStatus(open, items, sum, paid));
    EXPECT_TRUE(open);
    EXPECT_DOUBLE_EQ(sum, 12.34);
    EXPECT_DOUBLE_EQ(paid, 5.0);

    // An object whose port was never opened fails with code 103, but it still sets open to false.
    TK530KZ unplugged;
    EXPECT_FALSE(unplugged.FiscalTransactionsStatus(open, items, sum, paid));
    EXPECT_FALSE(open);
    EXPECT_EQ(LastLogLine(),
              "FiscalTransactionsStatus(); //ERROR=103 \xCD\xE5\xF2 \xF1\xE2\xFF\xE7\xE8 \xF1 \xD4\xCF!");
}

}  // namespace
