// The emulated printer's information, display, mechanics, report and journal commands: what it
// refuses and how, run in-process.
#include <gtest/gtest.h>

#include <algorithm>

#include "command_codes.h"
#include "command_table.h"
#include "tape_text.h"

namespace emu {
namespace {

// Each test gets its own fixture, so every test starts from a default PrinterState and the default
// command table.
class ReportCommandsTest : public ::testing::Test {
protected:
    // Commands run against the fixture's state, so changes made by one call are seen by the next
    // within a test.
    Reply Run(std::uint8_t cmd, const std::string& data = "") { return table.Execute(cmd, state, data); }

    // The flags the reply would carry: its own and the model's.
    bool Flag(const Reply& reply, int flag)
    {
        // True when either the model's status or the reply's own list carries the flag, so a test
        // need not know which one sets it.
        return state.Status().Test(flag) ||
               std::find(reply.flags.begin(), reply.flags.end(), flag) != reply.flags.end();
    }
    // Clean demands both an empty flag list and no error sign in the resolved status.
    bool Clean(const Reply& reply) { return reply.flags.empty() && !state.Status().Resolved().Test(kFlagErrorSign); }

    CommandTable table = DefaultCommandTable();
    PrinterState state;
};

TEST_F(ReportCommandsTest, RequestsWithBadDataAreSyntaxErrors)
{
    struct Case {
        std::uint8_t cmd;
        std::string data;
    };
    // Each entry must be refused: feed counts of 0 and 100 and a count with a letter; a beep with
    // one field, a zero second field or a third field; a report by number with one number, a start
    // of 0, or a start after the end; a date range starting on the 31st of February.
    const Case cases[] = {
        {cmd::kDiagnosticInfo, "x"},
        {cmd::kFeedPaper, ""},
        {cmd::kFeedPaper, "0"},
        {cmd::kFeedPaper, "100"},
        {cmd::kFeedPaper, "5a"},
        {cmd::kOpenCashDrawer, "3"},
        {cmd::kBeep, "294"},
        {cmd::kBeep, "294,0"},
        {cmd::kBeep, "294,125,1"},
        {cmd::kDailyFinancialReport, "2"},
        {cmd::kDailyFinancialReport, "13"},
        {cmd::kArticleReport, "Q"},
        {cmd::kDayTotalsByPaymentType, "1"},
        {cmd::kFullFiscalReportByNumber, "pw,1"},
        {cmd::kFullFiscalReportByNumber, "pw,0,5"},
        {cmd::kFullFiscalReportByNumber, "pw,5,4"},
        {cmd::kReducedFiscalReportByDate, "pw,310214,010314"},
        {cmd::kReducedFiscalReportByDate, "pw,300214,010314"},  // no 30th of February
        {cmd::kJournal, "P"},
        {cmd::kServiceClearJournal, "P"},
    };
    // The failure message streams the command code and data, so a failing case can be told apart.
    for (const auto& c : cases) {
        const Reply reply = Run(c.cmd, c.data);
        EXPECT_TRUE(Flag(reply, kFlagSyntaxError)) << int(c.cmd) << " " << c.data;
    }
    // All refused cases together leave no printed lines and no beeps.
    EXPECT_TRUE(state.tape.lines.empty());
    EXPECT_TRUE(state.mechanics.beeps.empty());
}

TEST_F(ReportCommandsTest, ReportsAreRefusedWhileADocumentIsOpen)
{
    // The first pass opens only a fiscal receipt and the second only a service receipt, so each
    // kind of open document is checked on its own.
    for (bool service : {false, true}) {
        state.receipt.open = !service;
        state.serviceReceipt.open = service;
        for (const auto& [cmd, data] :
             std::vector<std::pair<std::uint8_t, std::string>>{{cmd::kDailyFinancialReport, "1"},
                                                               {cmd::kDailyFinancialReport, "3"},
                                                               {cmd::kOperatorReport, ""},
                                                               {cmd::kDepartmentReport, ""},
                                                               {cmd::kFullFiscalReportByNumber, ",1,1"},
                                                               {cmd::kJournal, "PL"},
                                                               {cmd::kJournal, "E"}}) {
            EXPECT_TRUE(Flag(Run(cmd, data), kFlagNotAllowedInMode)) << int(cmd) << " " << data << " " << service;
        }
    }
    EXPECT_TRUE(state.tape.lines.empty());
}

TEST_F(ReportCommandsTest, ZReportNeedsAFreeFiscalMemoryRecord)
{
    // With room for two records: the first Z report succeeds, the journal must be printed and
    // cleared before the next, and the second answers "2".
    state.fiscalMemory.capacity = 2;
    EXPECT_TRUE(Clean(Run(cmd::kDailyFinancialReport, "1")));
    // Its own report is now in the journal.
    ASSERT_TRUE(Clean(Run(cmd::kJournal, "PL")));
    ASSERT_TRUE(Clean(Run(cmd::kJournal, "E")));
    EXPECT_EQ(Run(cmd::kDailyFinancialReport, "1").data, "2");
    ASSERT_TRUE(Clean(Run(cmd::kJournal, "PL")));
    ASSERT_TRUE(Clean(Run(cmd::kJournal, "E")));
    // The third Z report finds no free record: it is refused with two flags at once and writes no
    // record, and zero free records are then reported.
    const Reply refused = Run(cmd::kDailyFinancialReport, "1");
    EXPECT_TRUE(Flag(refused, kFlagNotAllowedInMode));
    EXPECT_TRUE(Flag(refused, kFlagFiscalMemoryFull));
    EXPECT_EQ(state.fiscalMemory.records.size(), 2u);
    EXPECT_EQ(Run(cmd::kFreeFiscalMemoryRecords).data, "0");
}

// Without paper nothing is printed and nothing changes; the reply carries flag 16.
TEST_F(ReportCommandsTest, WithoutPaperReportsChangeNothing)
{
    state.device.paperOut = true;
    // A non-zero sales total shows the refused Z report did not reset the day totals.
    state.dayTotals.salesByPaymentType[0] = 500;
    EXPECT_TRUE(Flag(Run(cmd::kDailyFinancialReport, "1"), kFlagPaperOut));
    EXPECT_TRUE(Flag(Run(cmd::kJournal, "PL"), kFlagPaperOut));
    EXPECT_TRUE(Flag(Run(cmd::kFeedPaper, "3"), kFlagPaperOut));
    EXPECT_TRUE(state.tape.lines.empty());
    EXPECT_TRUE(state.fiscalMemory.records.empty());
    EXPECT_EQ(state.dayTotals.salesByPaymentType[0], 500);
    EXPECT_FALSE(state.journal.printed);
}

TEST_F(ReportCommandsTest, JournalIsClearedOnlyAfterItWasPrinted)
{
    state.journal.lines = {"a"};
    // Clearing is refused while the single journal line has not been printed.
    EXPECT_TRUE(Flag(Run(cmd::kJournal, "E"), kFlagNotAllowedInMode));
    EXPECT_TRUE(Clean(Run(cmd::kJournal, "PL")));
    EXPECT_TRUE(state.Status().Test(kFlagJournalPrinted));
    EXPECT_TRUE(Clean(Run(cmd::kJournal, "E")));
    // After clearing, the journal is empty, and clearing it again is still clean.
    EXPECT_FALSE(state.Status().Test(kFlagJournalNotEmpty));
    // An empty journal needs no printout.
    EXPECT_TRUE(Clean(Run(cmd::kJournal, "E")));
}

TEST_F(ReportCommandsTest, TaxRateReportAnswersFForAnImpossibleRange)
{
    // Answers "f" for an empty range, a single date, a trailing comma, a 32nd day, a start after
    // the end and a short date; none of them prints anything.
    for (const std::string data : {"", "010314", "010314,", "320314,010414", "010414,010314", "0103,010414"})
        EXPECT_EQ(Run(cmd::kReportOnTaxRates, data).data, "f") << data;
    EXPECT_TRUE(state.tape.lines.empty());
    // A range of one day is valid and answers "P".
    EXPECT_EQ(Run(cmd::kReportOnTaxRates, "010314,010314").data, "P");
}

TEST_F(ReportCommandsTest, FiscalReportsNeedTheInspectorsPasswordOnceFiscalised)
{
    // Before fiscal mode any text passes as the password.
    EXPECT_TRUE(Clean(Run(cmd::kFullFiscalReportByNumber, "anything,1,1")));
    state.registration.fiscalMode = true;
    state.registration.inspectorPassword = "123456";
    // Once fiscal mode is on, a wrong inspector password is a syntax error, not a mode refusal.
    EXPECT_TRUE(Flag(Run(cmd::kFullFiscalReportByNumber, "654321,1,1"), kFlagSyntaxError));
    EXPECT_TRUE(Clean(Run(cmd::kFullFiscalReportByNumber, "123456,1,1")));
}

TEST_F(ReportCommandsTest, DisplayTextIsCutToItsLines)
{
    // Thirty characters are cut to kDisplayWidth.
    EXPECT_TRUE(Clean(Run(cmd::kDisplayUpper, std::string(30, 'u'))));
    EXPECT_EQ(state.display.upper, std::string(kDisplayWidth, 'u'));
    // Free text shorter than a line fills the upper line and leaves the lower one empty.
    EXPECT_TRUE(Clean(Run(cmd::kDisplayFree, "short")));
    EXPECT_EQ(state.display.upper, "short");
    EXPECT_EQ(state.display.lower, "");
    state.display.connected = false;
    // With the display disconnected the command carries the no-display flag and the lower line
    // stays untouched.
    EXPECT_TRUE(Flag(Run(cmd::kDisplayLower, "x"), kFlagNoDisplay));
    EXPECT_EQ(state.display.lower, "");
}

TEST_F(ReportCommandsTest, LastFiscalRecordOfAnEmptyFiscalMemory)
{
    // With no records, the default model answers five fields; model name TK650 drops one zero
    // field.
    EXPECT_EQ(Run(cmd::kLastFiscalRecordInfo).data, "0,0,0.00,0.00,");
    state.identity.modelName = "TK650";
    EXPECT_EQ(Run(cmd::kLastFiscalRecordInfo).data, "0,0.00,0.00,");
}

}  // namespace
}  // namespace emu
