// Cash in and out against the emulator: the data of each build and model, the four figures.
#include "printer_fixture.h"

#include "expected_texts.h"

namespace {

using Cash = PrinterFixture;

// The starting values "untouched" and -1 reveal whether ParishOrConsumption wrote its outputs at
// all.
struct Figures {
    std::string exitCode = "untouched";
    double cash = -1, cashIn = -1, cashOut = -1;
};

bool Move(TK530KZ& device, const std::string& text1, const std::string& text2, double amount, Figures& f,
          const std::u16string& header = u"", const std::u16string& footer = u"")
{
    return device.ParishOrConsumption(text1, text2, amount, header, footer, f.exitCode, f.cash, f.cashIn, f.cashOut);
}

TEST_F(Cash, ComponentBuildSendsTheFixedPasswordAndReadsTheFigures)
{
    device->decimals = 2;
    struct Case {
        std::string text1;
        double amount;
        std::string data;
        std::string exitCode;
        double cash, cashIn, cashOut;
    };
    // The cases share one device and one emulated drawer, so the figures build up in order: 12.5 +
    // 500 = 512.5 taken in, and then 12.5 paid out leaves 500. The refused payout of 1000 gives
    // "F" and leaves the figures unchanged, yet it still logs OK. A zero amount sends empty data.
    const Case cases[] = {
        {"", 0, "", "P", 0, 0, 0},
        {"", 12.5, "1,6284,12.50", "P", 12.5, 12.5, 0},
        {"7", 500, "17,6284,500.00", "P", 512.5, 512.5, 0},
        {"", -12.5, "1,6284,-12.50", "P", 500, 512.5, 12.5},
        {"", -1000, "1,6284,-1000.00", "F", 500, 512.5, 12.5},  // more than the drawer holds
        {"1,2", 1, "11 2,6284,1.00", "P", 501, 513.5, 12.5},
    };
    for (const auto& c : cases) {
        Figures f;
        // "secret" is passed as the second text, but this build always sends 6284 in its place.
        ASSERT_TRUE(Move(*device, c.text1, "secret", c.amount, f)) << c.data;
        EXPECT_EQ(RequestCommands().back(), 0x46);
        EXPECT_EQ(LastRequestData(), c.data);
        EXPECT_EQ(f.exitCode, c.exitCode) << c.data;
        EXPECT_DOUBLE_EQ(f.cash, c.cash) << c.data;
        EXPECT_DOUBLE_EQ(f.cashIn, c.cashIn) << c.data;
        EXPECT_DOUBLE_EQ(f.cashOut, c.cashOut) << c.data;
        EXPECT_EQ(LastLogLine(), "ParishOrConsumption(); //OK=0 OK");
    }
}

TEST_F(Cash, UtilityBuildFormsByModel)
{
    UseBuild(DriverBuild::Utility);
    device->decimals = 2;
    Figures f;
    device->modelName = "TK650KZ";
    // For TK650KZ the utility build sends the second text as the password. For TK530KZ it sends
    // the amount followed by each header line after "\th" and the footer after "\tf".
    ASSERT_TRUE(Move(*device, "1", "secret", 10, f));
    EXPECT_EQ(LastRequestData(), "1,secret,10.00");
    device->modelName = "TK530KZ";
    ASSERT_TRUE(Move(*device, "1", "secret", 10, f, u"First\nSecond", u"Bye"));
    EXPECT_EQ(LastRequestData(), "10.00\thFirst\thSecond\tfBye");
    // Two movements of 10 give a cash total of 20.
    EXPECT_DOUBLE_EQ(f.cash, 20);
    const auto tape = emulator.WithState([](emu::PrinterState& s) { return s.tape.lines; });
    EXPECT_NE(std::find(tape.begin(), tape.end(), "Second"), tape.end());
    ASSERT_TRUE(Move(*device, "1", "secret", 0, f, u"First", u""));
    // A zero amount sends empty data even when a header is given.
    EXPECT_EQ(LastRequestData(), "");
}

TEST_F(Cash, RefusedMovementLeavesTheOutputs)
{
    device->decimals = 2;
    // An open fiscal receipt makes the printer refuse the movement with 505. The outputs must then
    // keep their starting values.
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    Figures f;
    EXPECT_FALSE(Move(*device, "", "", 5, f));
    EXPECT_EQ(f.exitCode, "untouched");
    EXPECT_DOUBLE_EQ(f.cash, -1);
    EXPECT_EQ(LastLogLine(), "ParishOrConsumption(); //ERROR=505 " + ExpectedText(505));
}

TEST_F(Cash, PrinterInterfaceCashSlots)
{
    device->decimals = 2;
    ASSERT_TRUE(device->CashInOut(0, 25));
    EXPECT_EQ(LastRequestData(), "11,6284,25.00");
    double sum = 0;
    ASSERT_TRUE(device->ReadCashSum(sum));
    // Reading the cash sum sends a request with no data.
    EXPECT_EQ(LastRequestData(), "");
    EXPECT_DOUBLE_EQ(sum, 25);
    // Cents of a large amount survive the slot: single precision would send 200000.02.
    ASSERT_TRUE(device->CashInOut(0, 200000.01));
    EXPECT_EQ(LastRequestData(), "11,6284,200000.01");
    ASSERT_TRUE(device->ReadCashSum(sum));
    EXPECT_DOUBLE_EQ(sum, 200025.01);
}

}  // namespace
