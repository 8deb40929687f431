/*
 * Integration tests for the driver's information, service, display and mechanics commands, run
 * against the emulator. Each test seeds emulator state with WithState, makes a driver call and
 * checks the command byte and data of the last request. It also checks the driver fields filled
 * from the reply, the log line built by Logged, and the emulator state afterwards. Some commands
 * succeed on any valid reply and carry the printer's verdict only in the logged code; others
 * succeed only on one particular answer. UseBuild switches the device to the utility build, which
 * handles fewer call forms.
 */
#include "printer_fixture.h"

#include "expected_texts.h"

#include "tape_text.h"

#include <array>
#include <filesystem>

namespace {

using Information = PrinterFixture;

// Copies the eight program switch flags into an array, so a whole set compares with one EXPECT_EQ
// and prints readably on failure.
std::array<uint8_t, 8> Switches(const TK530KZ& device)
{
    std::array<uint8_t, 8> flags{};
    for (int p = 0; p < 8; ++p) flags[p] = device.programSwitches[p];
    return flags;
}

// Builds the expected log line: the call text, then OK= or ERROR= depending on ok, the code, a
// space and ExpectedText for that code. For example, ("FeedPaper(); //", true, 4) gives
// "FeedPaper(); //OK=4 " followed by the text for 4.
std::string Logged(const std::string& logText, bool ok, int code)
{
    return logText + (ok ? "OK=" : "ERROR=") + std::to_string(code) + " " + ExpectedText(code);
}

TEST_F(Information, DiagnosticInfoReadsIdentitySwitchesAndSerialNumber)
{
    emulator.WithState([](emu::PrinterState& s) {
        s.identity = {"M1", "V2", "X", "S9"};
        s.switches.text = "11010010";
    });
    // Each character of the switch text sets one flag, so "11010010" becomes {1,1,0,1,0,0,1,0}.
    EXPECT_TRUE(device->DiagnosticInfo(0, 1, "1"));
    EXPECT_EQ(RequestCommands().back(), 0x5A);
    EXPECT_EQ(LastRequestData(), "");
    EXPECT_EQ(device->modelName, "M1");
    EXPECT_EQ(device->firmwareVersion, "V2");
    EXPECT_EQ(device->serialNumber, "S9");
    EXPECT_EQ(Switches(*device), (std::array<uint8_t, 8>{1, 1, 0, 1, 0, 0, 1, 0}));
    EXPECT_TRUE(device->programSwitchesRead);
    EXPECT_EQ(LastLogLine(), Logged("DiagnosticInfo(); //", true, 0));
    // The line of the call that reported the identity already goes to the printer's own file.
    bool named = false;
    // A file counts when its name starts with "M1_S9_", the model and serial just reported; rfind
    // with position 0 is a prefix test.
    for (const auto& entry : std::filesystem::directory_iterator(LogFolder()))
        named = named || entry.path().filename().string().rfind("M1_S9_", 0) == 0;
    EXPECT_TRUE(named);
}

TEST_F(Information, SwitchTextOfAnyLengthGivesEightFlags)
{
    struct Case {
        std::string text;
        std::array<uint8_t, 8> flags;
    };
    const Case cases[] = {
        {"101", {1, 0, 1, 0, 0, 0, 0, 0}},  // missing positions read as '0'
        {"", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"1x1111111", {1, 0, 1, 1, 1, 1, 1, 1}},  // anything but '1' clears
    };
    // Whatever the switch text, the serial number read stays "ZK10000001", so the switch field
    // does not shift the fields parsed after it.
    for (const auto& c : cases) {
        emulator.WithState([&](emu::PrinterState& s) { s.switches.text = c.text; });
        ASSERT_TRUE(device->DiagnosticInfo());
        EXPECT_EQ(Switches(*device), c.flags) << c.text;
        EXPECT_EQ(device->serialNumber, "ZK10000001") << c.text;
    }
}

TEST_F(Information, RefusedDiagnosticInfoChangesNothing)
{
    // Setting flag 0 on the next reply makes the printer refuse. The driver then keeps its
    // defaults: model "none", an empty serial and switches marked unread, with code 4 logged.
    emulator.SetFlagsOnNextReply({0});
    EXPECT_FALSE(device->DiagnosticInfo(0, 1, "1"));
    EXPECT_EQ(device->modelName, "none");
    EXPECT_EQ(device->serialNumber, "");
    EXPECT_FALSE(device->programSwitchesRead);
    EXPECT_EQ(LastLogLine(), Logged("DiagnosticInfo(); //", false, 4));
}

TEST_F(Information, OperatorNameFormSendsFixedPasswordAndThirtyBytesWithoutLogLine)
{
    // The name is 40 bytes long: 18 bytes of text with a tab, then 22 'x'. Only the first 30 are
    // sent (the 18 plus 12 'x'), with the tab turned into a space.
    const std::string name = "Ivanova\tA.,cashier" + std::string(22, 'x');  // 40 bytes
    EXPECT_TRUE(device->DiagnosticInfo(1, 3, name));
    EXPECT_EQ(RequestCommands().back(), 0x66);
    const std::string sentName = "Ivanova A.,cashier" + std::string(12, 'x');
    // This form sends command 0x66 with the operator number and the fixed 6284 ahead of the name,
    // and writes no log line. The emulator stores operator 3 at index 2.
    EXPECT_EQ(LastRequestData(), "3,6284," + sentName);
    EXPECT_TRUE(LogLines().empty());
    emulator.WithState([&](emu::PrinterState& s) { EXPECT_EQ(s.masterData.operators[2].name, sentName); });
}

TEST_F(Information, UtilityBuildKnowsOnlyTheReadingForm)
{
    // In the utility build both forms send 0x5A and log a line each, so the operator-name form
    // falls back to a plain read.
    UseBuild(DriverBuild::Utility);
    EXPECT_TRUE(device->DiagnosticInfo());
    EXPECT_TRUE(device->DiagnosticInfo(1, 3, "Name"));
    EXPECT_EQ(RequestCommands(), (std::vector<uint8_t>{0x5A, 0x5A}));
    EXPECT_EQ(LogLines().size(), 2u);
    EXPECT_EQ(device->modelName, "TK530KZ");
}

TEST_F(Information, LastPrintedDocNumber)
{
    emulator.WithState([](emu::PrinterState& s) { s.documents.lastDocument = 17; });
    int number = -1;
    EXPECT_TRUE(device->GetLastPrintedDocNumber(number));
    EXPECT_EQ(number, 17);
    EXPECT_EQ(RequestCommands().back(), 0x71);
    EXPECT_EQ(LastLogLine(), Logged("GetLastPrintedDocNumber(); //", true, 0));
}

TEST_F(Information, LastFiscalRecordInfoFollowsTheModel)
{
    struct Case {
        std::string model;
        int receipts;
    };
    // The same stored record is read for two models. Only TK530KZ reports the receipt count;
    // TK650KZ gives -1. DiagnosticInfo runs first so the driver knows which model it is talking
    // to.
    for (const Case& c : {Case{"TK530KZ", 12}, Case{"TK650KZ", -1}}) {
        emulator.WithState([&](emu::PrinterState& s) {
            s.identity.modelName = c.model;
            emu::FiscalRecord record;
            record.number = 5;
            record.receipts = 12;
            record.sales = 150050;
            record.taxes = 16077;
            record.date = std::chrono::sys_days{std::chrono::year{2026} / 12 / 9} + std::chrono::hours{10};
            s.fiscalMemory.records = {record};
        });
        ASSERT_TRUE(device->DiagnosticInfo());
        std::string record, date;
        int receipts = 0;
        float sales = 0, taxes = 0;
        EXPECT_TRUE(device->GetLastFiscalRecordInfo(record, receipts, sales, taxes, date)) << c.model;
        EXPECT_EQ(RequestCommands().back(), 0x40);
        EXPECT_EQ(record, "5");
        EXPECT_EQ(receipts, c.receipts) << c.model;
        // The stored 150050 arrives as 1500.5 and 16077 as 160.77. The driver parses the decimal
        // text it receives and divides nothing.
        EXPECT_FLOAT_EQ(sales, 1500.5f) << c.model;  // sent with its point, not scaled
        EXPECT_FLOAT_EQ(taxes, 160.77f) << c.model;
        EXPECT_EQ(date, "09-12-26") << c.model;
        EXPECT_EQ(LastLogLine(), Logged("GetLastPrintedDocNumber(); //", true, 0));
    }
}

TEST_F(Information, FreeFiscalMemoryRecordsAreReadEvenFromARefusal)
{
    emulator.WithState([](emu::PrinterState& s) { s.fiscalMemory.records.resize(3); });
    int count = 0;
    // With three records used the printer reports 1797 free.
    EXPECT_TRUE(device->FreeFieldsByFiscalMemory(count));
    EXPECT_EQ(count, 1797);
    EXPECT_EQ(LastLogLine(), Logged("FreeFieldsByFiscalMemory(Logical); //", true, 0));

    count = 0;
    // Flag 9 on the next reply fails the call, yet the count is still parsed from that reply.
    emulator.SetFlagsOnNextReply({9});
    EXPECT_FALSE(device->FreeFieldsByFiscalMemory(count));
    EXPECT_EQ(count, 1797);
}

TEST_F(Information, ServiceClearEJSucceedsOnlyOnTheAnswerP)
{
    emulator.WithState([](emu::PrinterState& s) { s.journal.lines = {"a", "b"}; });
    // ServiceClearEJ sends "F" with command 0x7E and succeeds only when the answer is P, which
    // empties the journal.
    EXPECT_TRUE(device->ServiceClearEJ());
    EXPECT_EQ(RequestCommands().back(), 0x7E);
    EXPECT_EQ(LastRequestData(), "F");
    EXPECT_EQ(LastLogLine(), Logged("ServiceClearEJ(); //", true, 0));
    emulator.WithState([](emu::PrinterState& s) { EXPECT_TRUE(s.journal.lines.empty()); });

    // An open service receipt: the printer answers "F" and sets no flag.
    emulator.WithState([](emu::PrinterState& s) {
        s.journal.lines = {"a"};
        s.serviceReceipt.open = true;
    });
    // With a service receipt open the answer is F with no error flag, so the call fails, status
    // bit 5 stays 0 and the journal keeps its line.
    EXPECT_FALSE(device->ServiceClearEJ());
    EXPECT_EQ((*device->statusBits)[5], 0);
    emulator.WithState([](emu::PrinterState& s) { EXPECT_EQ(s.journal.lines.size(), 1u); });
}

TEST_F(Information, ServiceClearRAMSucceedsOnAnyReply)
{
    emulator.WithState([](emu::PrinterState& s) { s.receipt.open = true; });
    // The call succeeds even though the printer reports 504, and the open receipt is cleared
    // anyway.
    EXPECT_TRUE(device->ServiceClearRAM());
    EXPECT_EQ(RequestCommands().back(), 0x7F);
    EXPECT_EQ(LastLogLine(), Logged("ServiceClearRAM(); //", true, 504));
    emulator.WithState([](emu::PrinterState& s) { EXPECT_FALSE(s.receipt.open); });
}

TEST_F(Information, StatusRawGivesTheReplyTextAndWritesNoLine)
{
    emulator.WithState([](emu::PrinterState& s) { s.receipt.open = true; });
    // GetStatusRaw returns the 48-character reply text unparsed; with a receipt open, character 19
    // is '1'. It writes no log line, and a closed port gives an empty string.
    const std::string text = device->GetStatusRaw();
    EXPECT_EQ(RequestCommands().back(), 0x20);
    ASSERT_EQ(text.size(), 48u);
    EXPECT_EQ(text[19], '1');
    EXPECT_TRUE(LogLines().empty());

    device->port->Close();
    EXPECT_EQ(device->GetStatusRaw(), "");
}

// Display, paper, drawer and sound: exchange only, so a refusal still succeeds.
TEST_F(Information, MechanicsAndDisplaySendTheirDataAndSucceedOnAnyReply)
{
    // Every case must return true. Only the code logged after OK= shows whether the printer
    // accepted the data.
    struct Case {
        const char* name;
        std::function<bool(TK530KZ&)> call;
        uint8_t command;
        std::string data;
        std::string logText;
        int code;  // what the flags of the reply give
    };
    // FeedPaper sends its count as given, even 0 or -1, which the printer answers with 4.
    // OpenCashDrawer sends no data for 0 or a negative number. BeepCommand turns 0 into 294 Hz and
    // 125 ms. Display text has tabs, line breaks and frame bytes replaced by spaces.
    const Case cases[] = {
        {"feed 5", [](TK530KZ& d) { return d.FeedPaper(5); }, 0x2C, "5", "FeedPaper(); //", 0},
        {"feed 0", [](TK530KZ& d) { return d.FeedPaper(0); }, 0x2C, "0", "FeedPaper(); //", 4},
        {"feed -1", [](TK530KZ& d) { return d.FeedPaper(-1); }, 0x2C, "-1", "FeedPaper(); //", 4},
        {"cut", [](TK530KZ& d) { return d.CutPaper(); }, 0x2D, "", "CutPaper(); //", 0},
        {"drawer 0", [](TK530KZ& d) { return d.OpenCashDrawer(0); }, 0x6A, "", "OpenCashDrawer(); //", 0},
        {"drawer -2", [](TK530KZ& d) { return d.OpenCashDrawer(-2); }, 0x6A, "", "OpenCashDrawer(); //", 0},
        {"drawer 1", [](TK530KZ& d) { return d.OpenCashDrawer(1); }, 0x6A, "1", "OpenCashDrawer(); //", 0},
        {"drawer 3", [](TK530KZ& d) { return d.OpenCashDrawer(3); }, 0x6A, "3", "OpenCashDrawer(); //", 4},
        {"beep 0,0", [](TK530KZ& d) { return d.BeepCommand(0, 0); }, 0x50, "294,125", "Beep(); //", 0},
        {"beep 1000,0", [](TK530KZ& d) { return d.BeepCommand(1000, 0); }, 0x50, "1000,125", "Beep(); //", 0},
        {"beep 0,50", [](TK530KZ& d) { return d.BeepCommand(0, 50); }, 0x50, "294,50", "Beep(); //", 0},
        {"display clear", [](TK530KZ& d) { return d.DisplayClear(); }, 0x21, "", "DisplayClear(); //", 0},
        {"upper empty", [](TK530KZ& d) { return d.DispalyUpper(""); }, 0x2F, "", "DispalyUpper(); //", 0},
        {"upper", [](TK530KZ& d) { return d.DispalyUpper("Total\t1,50"); }, 0x2F, "Total 1,50", "DispalyUpper(); //",
         0},
        {"lower",
         [](TK530KZ& d) {
             // The literal is split so that "b" is not read as part of the \x03 escape, and the
             // length 4 keeps the control bytes in the string.
             return d.DispalyLower(std::string("a\x05\x03"
                                               "b",
                                               4));
         },
         0x23, "a  b", "DispalyLower(); //", 0},
        {"free", [](TK530KZ& d) { return d.DispalyFree("x\ny"); }, 0x64, "x y", "DispalyFree(); //", 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.call(*device)) << c.name;
        EXPECT_EQ(RequestCommands().back(), c.command) << c.name;
        EXPECT_EQ(LastRequestData(), c.data) << c.name;
        EXPECT_EQ(LastLogLine(), Logged(c.logText, true, c.code)) << c.name;
    }
    // After all cases: one cut, three drawer openings, three beeps (the second at 1000 Hz for 125
    // ms), and the free text "x y" shown on the upper line. The five blank tape lines match the
    // feed of 5.
    emulator.WithState([](emu::PrinterState& s) {
        EXPECT_EQ(s.mechanics.cuts, 1);
        EXPECT_EQ(s.mechanics.drawerOpenings, 3);
        ASSERT_EQ(s.mechanics.beeps.size(), 3u);
        EXPECT_EQ(s.mechanics.beeps[1].hertz, 1000);
        EXPECT_EQ(s.mechanics.beeps[1].milliseconds, 125);
        EXPECT_EQ(s.display.upper, "x y");
        EXPECT_EQ(s.display.lower, "");  // the free text ran over one line only
        EXPECT_EQ(std::count(s.tape.lines.begin(), s.tape.lines.end(), ""), 5);
    });
}

TEST_F(Information, EmptyDisplayTextSendsTheBareFrame)
{
    EXPECT_TRUE(device->DispalyUpper(""));
    // With no text, the frame holds command 0x2F directly followed by byte 0x05 at offsets 3 and
    // 4, and is 10 bytes long.
    const std::string frame = emulator.Requests().back();
    EXPECT_EQ(frame.substr(3, 2), "\x2F\x05");
    EXPECT_EQ(frame.size(), 10u);
}

TEST_F(Information, DisplayTextShowsOnTheEmulatorsLines)
{
    // The free text fills the upper line with its first 20 characters and the lower line with the
    // next 20; "extra" is dropped. DispalyLower then replaces only the lower line.
    EXPECT_TRUE(device->DispalyFree("0123456789abcdefghijKLMNOPQRSTUVWXYZ++++extra"));
    emulator.WithState([](emu::PrinterState& s) {
        EXPECT_EQ(s.display.upper, "0123456789abcdefghij");
        EXPECT_EQ(s.display.lower, "KLMNOPQRSTUVWXYZ++++");
    });
    EXPECT_TRUE(device->DispalyLower("Thanks"));
    emulator.WithState([](emu::PrinterState& s) { EXPECT_EQ(s.display.lower, "Thanks"); });
}

TEST_F(Information, DisplayClearSucceedsWithoutADisplay)
{
    // With no display connected the call still succeeds; the refusal shows only as status bit 3
    // set.
    emulator.WithState([](emu::PrinterState& s) { s.display.connected = false; });
    EXPECT_TRUE(device->DisplayClear());
    EXPECT_EQ((*device->statusBits)[3], 1);
}

TEST_F(Information, AClosedPortFailsEveryMechanicsCommandWithoutSending)
{
    // With the port closed each call fails before anything is sent. The emulator records no
    // request, and the log shows ERROR=103.
    device->port->Close();
    EXPECT_FALSE(device->FeedPaper(5));
    EXPECT_FALSE(device->OpenCashDrawer(1));
    EXPECT_FALSE(device->DispalyUpper("x"));
    EXPECT_TRUE(emulator.Requests().empty());
    EXPECT_EQ(LastLogLine(), Logged("DispalyUpper(); //", false, 103));
}

}  // namespace
