// The journal report and reading sequences against a scripted printer.
#include "journal_sequences.h"

#include "date_stamps.h"
#include "device_log.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace {

// Answers each exchange with the next scripted reply; a missing reply is a failed exchange.
struct ScriptedJournal {
    explicit ScriptedJournal(std::deque<std::pair<bool, std::string>> script = {}) : replies(std::move(script)) { }

    // Each pair is whether the exchange succeeds and the reply text, consumed from the front in
    // order.
    std::deque<std::pair<bool, std::string>> replies;
    // Every data string passed in, in call order, including those whose exchange failed.
    std::vector<std::string> sent;

    JournalExchange Exchange()
    {
        // The lambda captures this, so the ScriptedJournal must outlive the returned exchange; a
        // failed step leaves the reply empty even if scripted text was given.
        return [this](const std::string& data, std::string& reply) {
            sent.push_back(data);
            reply.clear();
            if (replies.empty()) return false;
            auto [ok, text] = replies.front();
            replies.pop_front();
            if (ok) reply = text;
            return ok;
        };
    }
};

// Reads today's log for the name and keeps only each message, dropping a trailing CR and the
// "[timestamp] " prefix.
std::vector<std::string> DumpLines(const std::string& name)
{
    std::vector<std::string> lines;
    std::ifstream file(DeviceLogDirectory() + name + "_" + DateStamp() + ".log", std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line.substr(line.find("] ") + 2));
    }
    return lines;
}

class JournalReading : public ::testing::Test {
protected:
    // Today's log is deleted first, because writing appends and an earlier run that day would
    // leave lines in it.
    void SetUp() override
    {
        name = std::string("journal_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove(DeviceLogDirectory() + name + "_" + DateStamp() + ".log");
    }
    std::string name;
};

TEST(JournalReportField, TextBetweenTheFourthAndFifthComma)
{
    struct Case {
        std::string reply, field;
    };
    // Only the first 32 characters count: after 28 x's and four commas the field would start at
    // index 32 and is lost, while after 26 it starts at 30 and only "12" fits.
    const Case cases[] = {
        {"a,b,c,d,15,f", "15"},
        {"a,b,c,d,15", "15"},
        {"a,b,c", ""},
        {"", ""},
        {",,,,", ""},
        // Only the first 32 characters count.
        {std::string(28, 'x') + ",,,,123456", ""},
        {std::string(26, 'x') + ",,,,123456", "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(JournalReportField(c.reply), c.field) << c.reply;
}

TEST(RunJournalReport, FollowsTheFifthFieldOfTheQuery)
{
    // The query "I" goes first, and its fifth field 15 is appended to "P,<*" for the print
    // command, whose success is the result.
    ScriptedJournal printer({{true, "1,2,3,4,15,6"}, {true, ""}});
    EXPECT_TRUE(RunJournalReport(printer.Exchange(), ""));
    EXPECT_EQ(printer.sent, (std::vector<std::string>{"I", "P,<*15"}));
}

TEST(RunJournalReport, FailedQueryStillPrints)
{
    // A failed query still leads to the print command, with nothing after "<*".
    ScriptedJournal printer({{false, ""}, {true, ""}});
    EXPECT_TRUE(RunJournalReport(printer.Exchange(), ""));
    EXPECT_EQ(printer.sent, (std::vector<std::string>{"I", "P,<*"}));
}

TEST(RunJournalReport, SelectionSentInOneFrame)
{
    // A selection skips the query: "P,<" and the selection go out as one command, and its failure
    // makes the result false.
    ScriptedJournal printer({{false, ""}});
    EXPECT_FALSE(RunJournalReport(printer.Exchange(), "D010114"));
    EXPECT_EQ(printer.sent, (std::vector<std::string>{"P,<D010114"}));
}

TEST_F(JournalReading, StopsAtFWithoutWritingIt)
{
    // Reading starts with "R," and the name, then sends "N" for each record; the F reply ends it
    // unlogged, and each other reply becomes a line of the log named after the name.
    ScriptedJournal printer({{true, "head"}, {true, "rec 1"}, {true, "rec 2"}, {true, "F"}});
    EXPECT_TRUE(RunJournalReading(printer.Exchange(), name));
    EXPECT_EQ(printer.sent, (std::vector<std::string>{"R," + name, "N", "N", "N"}));
    EXPECT_EQ(DumpLines(name), (std::vector<std::string>{"head", "rec 1", "rec 2"}));
}

TEST_F(JournalReading, FirstRecordFWritesOnlyTheStartReply)
{
    ScriptedJournal printer({{true, "head"}, {true, "F"}});
    EXPECT_TRUE(RunJournalReading(printer.Exchange(), name));
    EXPECT_EQ(DumpLines(name), (std::vector<std::string>{"head"}));
}

TEST_F(JournalReading, OneFailedRecordIsAnEmptyLineAndReadingGoesOn)
{
    // A single failed record writes an empty line, and the next "N" is still sent.
    ScriptedJournal printer({{true, "head"}, {false, ""}, {true, "rec"}, {true, "F"}});
    EXPECT_TRUE(RunJournalReading(printer.Exchange(), name));
    EXPECT_EQ(DumpLines(name), (std::vector<std::string>{"head", "", "rec"}));
}

TEST_F(JournalReading, AFailedStartEndsTheReading)
{
    // With nothing scripted the start fails; an empty line is still written for it, and false is
    // returned.
    ScriptedJournal printer;  // silent
    EXPECT_FALSE(RunJournalReading(printer.Exchange(), name));
    // The start alone, its empty line written; no "N" follows.
    EXPECT_EQ(printer.sent.size(), 1u);
    EXPECT_EQ(DumpLines(name), (std::vector<std::string>{""}));
}

TEST_F(JournalReading, TwoFailuresInARowEndTheReading)
{
    // After the start, both failed records write empty lines, and the second failure in a row ends
    // the reading with false after three sends.
    ScriptedJournal printer({{true, "head"}});  // silent after the start
    EXPECT_FALSE(RunJournalReading(printer.Exchange(), name));
    // The start and one record, the record an empty line.
    EXPECT_EQ(printer.sent.size(), 3u);
    EXPECT_EQ(DumpLines(name), (std::vector<std::string>{"head", "", ""}));
}

TEST_F(JournalReading, StopsAfterAThousandRecords)
{
    ScriptedJournal printer;
    // The script never answers F, so the record limit stops the loop: the start plus 1000 "N"
    // requests make 1001 sends, and the result is still true.
    for (int i = 0; i < 1100; ++i) printer.replies.emplace_back(true, "r");
    EXPECT_TRUE(RunJournalReading(printer.Exchange(), name));
    EXPECT_EQ(printer.sent.size(), 1001u);
}

TEST(JournalReadingFile, SelectionCannotLeaveTheLogFolder)
{
    // The selection is both sent and used in the log name; SafeLogNamePart turns it into a name
    // that stays inside DeviceLogDirectory.
    const std::string selection = "../../escape";
    const std::string safe = SafeLogNamePart(selection);
    std::filesystem::remove(DeviceLogDirectory() + safe + "_" + DateStamp() + ".log");
    ScriptedJournal printer({{true, "head"}, {true, "F"}});
    RunJournalReading(printer.Exchange(), selection);
    EXPECT_TRUE(std::filesystem::exists(DeviceLogDirectory() + safe + "_" + DateStamp() + ".log"));
    EXPECT_FALSE(std::filesystem::exists(DeviceLogDirectory() + "../../escape_" + DateStamp() + ".log"));
}

}  // namespace
