/*
 * Integration tests for the electronic-journal commands. EJ sends its option with command 0x78 and
 * succeeds on any valid reply, logging the printer's code after OK=. PrintEJ is the PL form, which
 * prints the journal onto the tape. The tests check the request data, the log line, status bits 14
 * and 22, the tape and the stored journal lines.
 */
#include "printer_fixture.h"

#include "expected_texts.h"

#include "tape_text.h"

namespace {

using Journal = PrinterFixture;

std::string Logged(const std::string& logText, bool ok, int code)
{
    return logText + (ok ? "OK=" : "ERROR=") + std::to_string(code) + " " + ExpectedText(code);
}

TEST_F(Journal, PrintEJSendsPLAndPrintsTheJournal)
{
    emulator.WithState([](emu::PrinterState& s) { s.journal.lines = {"line 1", "line 2"}; });
    EXPECT_TRUE(device->PrintEJ());
    EXPECT_EQ(RequestCommands().back(), 0x78);
    EXPECT_EQ(LastRequestData(), "\x50\x4C");
    EXPECT_EQ(LastLogLine(), Logged("EJ(PL); //", true, 0));
    EXPECT_EQ((*device->statusBits)[14], 1);  // journal printed
    emulator.WithState([](emu::PrinterState& s) {
        // The two journal lines are the third- and second-last tape lines, so one more line
        // follows the printout.
        EXPECT_EQ(s.tape.lines.end()[-3], "line 1");
        EXPECT_EQ(s.tape.lines.end()[-2], "line 2");
        EXPECT_EQ(s.journal.lines.size(), 2u) << "a printout of the journal is not journalled";
    });
}

// EJ ignores the error sign: the result code shows the printer's verdict after "OK=".
TEST_F(Journal, EJSucceedsOnAnyValidReply)
{
    struct Case {
        std::string option;
        std::string sent;
        int code;
    };
    // E before any printout gives 505; the unknown option X gives 4.
    const Case cases[] = {
        {"E", "E", 505},  // the journal was not printed yet
        {"X", "X", 4},
        {std::string("P\x05L", 3), "P L", 4},  // a frame byte in the option is blanked
    };
    emulator.WithState([](emu::PrinterState& s) { s.journal.lines = {"receipt"}; });
    for (const auto& c : cases) {
        EXPECT_TRUE(device->EJ(c.option)) << c.sent;
        EXPECT_EQ(LastRequestData(), c.sent);
        EXPECT_EQ(LastLogLine(), Logged("EJ(" + c.sent + "); //", true, c.code));
    }
    emulator.WithState([](emu::PrinterState& s) { EXPECT_EQ(s.journal.lines.size(), 1u); });
}

TEST_F(Journal, PrintedJournalIsCleared)
{
    emulator.WithState([](emu::PrinterState& s) { s.journal.lines = {"receipt"}; });
    // After the journal has been printed, E succeeds with code 0 and status bit 22 reads 0.
    ASSERT_TRUE(device->PrintEJ());
    EXPECT_TRUE(device->EJ("E"));
    EXPECT_EQ(LastLogLine(), Logged("EJ(E); //", true, 0));
    EXPECT_EQ((*device->statusBits)[22], 0);  // journal empty
}

}  // namespace
