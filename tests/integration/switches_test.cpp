/*
 * Tests the eight program switch positions, which the driver reads with DiagnosticInfo and writes
 * back as a whole string. Each setter changes one position and sends all eight, and
 * EmulatorSwitches reads the emulator's stored string so the write can be checked on the printer
 * side. Positions one to three carry the port speed: "101" gives 38400 and "110" gives 9600.
 * Writing before the switches have been read sends nothing and sets error 7.
 */
#include "printer_fixture.h"

#include "expected_texts.h"

namespace {

using ProgramSwitches = PrinterFixture;

// Returns the switch string the emulator holds, so a test can compare what the printer keeps with
// what was sent.
std::string EmulatorSwitches(emu::PrinterEmulator& emulator)
{
    return emulator.WithState([](emu::PrinterState& s) { return s.switches.text; });
}

TEST_F(ProgramSwitches, SwitchesReadByDiagnosticInfoGoBackCharacterForCharacter)
{
    emulator.WithState([](emu::PrinterState& s) { s.switches.text = "10110001"; });
    ASSERT_TRUE(device->DiagnosticInfo());
    EXPECT_EQ(device->BaudFromSwitches(), 38400);
    ASSERT_TRUE(device->SwitchPrg(true));
    EXPECT_EQ(LastRequestData(), "10110001");
    EXPECT_EQ(LastLogLine(), "SwitchPrg(10110001); //OK=0 OK");
}

TEST_F(ProgramSwitches, SettersChangeOnePositionAndSendAllEight)
{
    // Each setter changes one position and leaves the rest: transparent display is the sixth,
    // CP1251 the fifth and short journal info the seventh. Clearing from all ones turns only the
    // seventh to 0.
    const struct {
        std::string before;
        bool (TK530KZ::*set)(bool);
        bool on;
        std::string sent;
    } cases[] = {
        {"00000000", &TK530KZ::SetTransparentDisplay, true, "00000100"},
        {"00000000", &TK530KZ::SetDisplayCP1251, true, "00001000"},
        {"00000000", &TK530KZ::SetEJShortInfo, true, "00000010"},
        {"11111111", &TK530KZ::SetEJShortInfo, false, "11111101"},
    };
    for (const auto& c : cases) {
        emulator.WithState([&](emu::PrinterState& s) { s.switches.text = c.before; });
        ASSERT_TRUE(device->DiagnosticInfo());
        // Calls the setter through its member pointer on the fixture's device.
        EXPECT_TRUE((device.get()->*c.set)(c.on));
        EXPECT_EQ(LastRequestData(), c.sent);
        EXPECT_EQ(EmulatorSwitches(emulator), c.sent);
    }
}

TEST_F(ProgramSwitches, PortSpeedIsWrittenIntoPositionsOneToThree)
{
    emulator.WithState([](emu::PrinterState& s) { s.switches.text = "10100000"; });
    ASSERT_TRUE(device->DiagnosticInfo());
    EXPECT_TRUE(device->SwitchesFromBaud(9600));
    // 9600 writes "110" into positions one to three of "10100000", giving "11000000", and reading
    // the speed back gives 9600.
    EXPECT_EQ(LastRequestData(), "11000000");
    EXPECT_EQ(device->BaudFromSwitches(), 9600);

    const size_t requests = emulator.Requests().size();
    // 14400 has no switch pattern, so it is refused before any request is sent.
    EXPECT_FALSE(device->SwitchesFromBaud(14400));
    EXPECT_EQ(emulator.Requests().size(), requests);
}

TEST_F(ProgramSwitches, TheBareFormSendsNoData)
{
    // SwitchPrg(false) sends 0x29 with no data.
    EXPECT_TRUE(device->SwitchPrg(false));
    EXPECT_EQ(RequestCommands().back(), 0x29);
    EXPECT_EQ(LastRequestData(), "");
    EXPECT_EQ(LastLogLine(), "SwitchPrg(); //OK=0 OK");
}

// Unread switches written back would set an arbitrary port speed on the printer.
TEST_F(ProgramSwitches, WritingBeforeTheSwitchesWereReadSendsNothing)
{
    EXPECT_FALSE(device->SetDisplayCP1251(true));
    EXPECT_FALSE(device->SwitchesFromBaud(115200));
    EXPECT_TRUE(emulator.Requests().empty());
    EXPECT_EQ(device->GetErrorCode(), 7);
    // The log shows the string that would have been written, "11101000", while the emulator keeps
    // "11100000".
    EXPECT_EQ(LastLogLine(), "SwitchPrg(11101000); //ERROR=7 " + ExpectedText(7));
    EXPECT_EQ(EmulatorSwitches(emulator), "11100000");
}

TEST_F(ProgramSwitches, ThePrinterRefusesSwitchesWhileAReceiptIsOpen)
{
    ASSERT_TRUE(device->DiagnosticInfo());
    emulator.WithState([](emu::PrinterState& s) { s.receipt.open = true; });
    // The printer refuses with 505 while a receipt is open, but the setter still returns true. The
    // refusal shows only in GetErrorCode, and the switches stay as they were.
    EXPECT_TRUE(device->SetTransparentDisplay(true)) << "the printer's verdict shows in the code only";
    EXPECT_EQ(device->GetErrorCode(), 505);
    EXPECT_EQ(EmulatorSwitches(emulator), "11100000");
}

}  // namespace
