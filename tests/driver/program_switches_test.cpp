/*
 * Tests how TK530KZ reads its eight program switches as a baud rate and three flags, and that it
 * refuses to write switches it has not first read.
 */
#include "result_codes.h"
#include "tk530kz.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the switches as DiagnosticInfo would from a switch text.
void LoadSwitches(TK530KZ& device, const std::string& text)
{
    // Character p sets switch index p, and only '1' turns a switch on, so the text needs at least
    // eight characters.
    for (int p = 0; p < 8; ++p) device.programSwitches[p] = text[p] == '1';
    device.programSwitchesRead = true;
}

// Index 0 is the code's low bit and index 2 its high bit: "10100000" gives 1 + 4 = 5, the sixth
// rate, 38400. "00011111" shows that indices 3 to 7 play no part.
TEST(ProgramSwitches, SpeedCodeOfPositionsThreeTwoOneGivesTheBaud)
{
    const struct {
        std::string switches;
        int baud;
    } cases[] = {
        {"00000000", 1200},  {"10000000", 2400},  {"01000000", 4800},   {"11000000", 9600}, {"00100000", 19200},
        {"10100000", 38400}, {"01100000", 57600}, {"11111111", 115200}, {"00011111", 1200},
    };
    for (const auto& c : cases) {
        TK530KZ device;
        LoadSwitches(device, c.switches);
        EXPECT_EQ(device.BaudFromSwitches(), c.baud) << c.switches;
    }
}

TEST(ProgramSwitches, GettersReadPositionsSevenSixAndFive)
{
    TK530KZ device;
    LoadSwitches(device, "00001010");
    // Each output starts opposite to its expected value, so a passing test shows that every getter
    // wrote its output.
    bool ej = false, transparent = true, cp1251 = false;
    EXPECT_TRUE(device.GetEJShortInfo(ej));
    EXPECT_TRUE(device.GetTransparentDisplay(transparent));
    EXPECT_TRUE(device.GetDisplayCP1251(cp1251));
    EXPECT_TRUE(ej);
    EXPECT_FALSE(transparent);
    EXPECT_TRUE(cp1251);
}

TEST(ProgramSwitches, RateOutsideTheTableChangesNothing)
{
    TK530KZ device;
    LoadSwitches(device, "10100000");
    // 14400 is not in the rate table, so the call fails, and the loaded switches and lastCommand
    // must stay as they were.
    EXPECT_FALSE(device.SwitchesFromBaud(14400));
    EXPECT_EQ(device.BaudFromSwitches(), 38400);
    EXPECT_EQ(device.lastCommand, 0);
}

TEST(ProgramSwitches, WritingSwitchesNeverReadIsRefusedWithItsOwnCode)
{
    TK530KZ device;
    // Without LoadSwitches the device has no read switches, and both writes are refused with the
    // same code.
    EXPECT_FALSE(device.SwitchesFromBaud(9600));
    EXPECT_EQ(device.GetErrorCode(), ResultCode::kSwitchesNotRead);
    EXPECT_NE(device.GetErrorText(ResultCode::kSwitchesNotRead), device.GetErrorText(9999));
    EXPECT_FALSE(device.SetTransparentDisplay(true));
    EXPECT_EQ(device.GetErrorCode(), ResultCode::kSwitchesNotRead);
}

}  // namespace
