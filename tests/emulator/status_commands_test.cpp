/*
 * Tests the emulator's status commands and its command table by running commands through a table
 * built by DefaultCommandTable against a PrinterState whose clock source is pinned to one instant.
 * Reply data is compared as text, and errors as the list of flags the reply carries. Shift
 * lengths, the printer clock's offset and bad options are fed in as cases. A second group
 * registers ad hoc handlers on a bare CommandTable to show how it turns a thrown exception or an
 * oversized reply into flags. The last group checks which status flags PrinterState::Status
 * derives from the device, receipt and flag fields.
 */
#include "status_commands.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "command_codes.h"

namespace emu {
namespace {

using std::chrono::seconds;

// A fixed instant, so that every clock reading in these tests is the same.
const TimePoint kNoon = TimePoint{} + seconds(1'700'000'000);

class StatusCommandsTest : public ::testing::Test {
protected:
    StatusCommandsTest()
    {
        // With the source pinned, the printer clock reads kNoon plus any offset, so shift lengths
        // come out exact.
        state.clock.source = [] { return kNoon; };
    }

    // Data defaults to empty, the form used by commands that take no argument.
    Reply Run(std::uint8_t cmd, const std::string& data = "") { return table.Execute(cmd, state, data); }

    CommandTable table = DefaultCommandTable();
    PrinterState state;
};

TEST_F(StatusCommandsTest, GetStatusHasNoData)
{
    const Reply reply = Run(cmd::kGetStatus);
    EXPECT_EQ(reply.data, "");
    EXPECT_TRUE(reply.flags.empty());
}

TEST_F(StatusCommandsTest, FiscalTransactionsStatusOfNoReceipt)
{
    // The reply lists open, item count, sum and paid; with no receipt all four are zero.
    EXPECT_EQ(Run(cmd::kFiscalTransactionsStatus, "T").data, "0,0,0,0");
}

TEST_F(StatusCommandsTest, FiscalTransactionsStatusOfAnOpenReceipt)
{
    state.receipt.open = true;
    state.receipt.items.resize(2);
    state.receipt.sum = 1000;
    state.receipt.paid = 999;
    // Two items, sum 1000 and paid 999 come back as "1,2,1000,999", in that order.
    EXPECT_EQ(Run(cmd::kFiscalTransactionsStatus, "T").data, "1,2,1000,999");
}

TEST_F(StatusCommandsTest, FiscalTransactionsStatusWantsItsOption)
{
    // Only the single option "T" is accepted: empty data, another letter or a doubled one each
    // gives empty data and the syntax-error flag alone.
    for (const char* data : {"", "X", "TT"}) {
        const Reply reply = Run(cmd::kFiscalTransactionsStatus, data);
        EXPECT_EQ(reply.data, "") << data;
        EXPECT_EQ(reply.flags, std::vector<int>{kFlagSyntaxError}) << data;
    }
}

struct ShiftCase {
    // Unset means that no shift was started.
    std::optional<seconds> startedAgo;
    std::string expected;
    friend void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.expected << " s"; }
};

class SessionSecondsTest : public StatusCommandsTest, public ::testing::WithParamInterface<ShiftCase> { };

TEST_P(SessionSecondsTest, CountsFromShiftStart)
{
    // The start lies startedAgo before kNoon, so a negative value puts it after the clock's
    // reading.
    if (GetParam().startedAgo) state.shift.start = kNoon - *GetParam().startedAgo;
    EXPECT_EQ(Run(cmd::kSessionSeconds).data, GetParam().expected);
}

// With the start five seconds ahead of the clock, the count is clamped to 0 instead of going
// negative.
INSTANTIATE_TEST_SUITE_P(Cases, SessionSecondsTest,
                         ::testing::Values(ShiftCase{std::nullopt, "0"}, ShiftCase{seconds(0), "0"},
                                           ShiftCase{seconds(86400), "86400"}, ShiftCase{seconds(86401), "86401"},
                                           ShiftCase{seconds(-5), "0"}));  // clock set back

TEST_F(StatusCommandsTest, SessionSecondsFollowsThePrinterClock)
{
    state.shift.start = kNoon;
    // The shift started at the source's instant, but the printer clock runs an hour ahead, so the
    // count is 3600: elapsed time is measured on the offset clock.
    state.clock.offset = seconds(3600);
    EXPECT_EQ(Run(cmd::kSessionSeconds).data, "3600");
}

TEST_F(StatusCommandsTest, UnknownCommandIsInvalid)
{
    // 0x7B is not registered in the default table.
    const Reply reply = Run(0x7B);
    EXPECT_EQ(reply.data, "");
    EXPECT_EQ(reply.flags, std::vector<int>{kFlagInvalidCommand});
}

TEST(CommandTableTest, HandlerThatCannotReadItsDataGivesSyntaxError)
{
    CommandTable table;
    // std::stoi throws on text that is not a number, and the table must turn that throw into a
    // reply.
    table.Register(0x31, [](PrinterState&, const std::string& data) -> Reply {
        return Reply{std::to_string(std::stoi(data)), {}};
    });
    PrinterState state;
    EXPECT_EQ(table.Execute(0x31, state, "12").data, "12");
    // "12" comes back unchanged, while "x" makes stoi throw, and the table answers with the
    // syntax-error flag instead of passing the exception on.
    EXPECT_EQ(table.Execute(0x31, state, "x").flags, std::vector<int>{kFlagSyntaxError});
}

TEST(CommandTableTest, ReplyTooLongForAFrameIsADeviceFault)
{
    CommandTable table;
    table.Register(0x31, [](PrinterState&, const std::string&) {
        // One byte more than a frame can carry.
        return Reply{std::string(kMaxReplyData + 1, 'x'), {}};
    });
    PrinterState state;
    const Reply reply = table.Execute(0x31, state, "");
    // The oversized data is dropped entirely, not truncated, and the reply carries only the
    // printer-fault flag.
    EXPECT_EQ(reply.data, "");
    EXPECT_EQ(reply.flags, std::vector<int>{kFlagPrinterFault});
}

struct ConditionCase {
    const char* name;
    // Puts a fresh state into the condition under test.
    void (*apply)(PrinterState&);
    std::vector<int> expected;
    friend void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }
};

class PrinterStatusTest : public ::testing::TestWithParam<ConditionCase> { };

TEST_P(PrinterStatusTest, ModelImpliesFlags)
{
    PrinterState state;
    GetParam().apply(state);
    StatusFlags expected;
    // The expected value is built through StatusFlags, so the comparison covers every flag and not
    // only the listed ones.
    for (int f : GetParam().expected) expected.Set(f);
    EXPECT_EQ(state.Status(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterStatusTest,
    ::testing::Values(ConditionCase{"Idle", [](PrinterState&) {}, {}},
                      ConditionCase{"PaperOut", [](PrinterState& s) { s.device.paperOut = true; }, {16}},
                      ConditionCase{"PaperLow", [](PrinterState& s) { s.device.paperLow = true; }, {17}},
                      ConditionCase{"CoverOpen", [](PrinterState& s) { s.device.coverOpen = true; }, {13}},
                      ConditionCase{"ReceiptOpen", [](PrinterState& s) { s.receipt.open = true; }, {19}},
                      ConditionCase{"ReturnReceiptOpen",
                                    [](PrinterState& s) {
                                        s.receipt.open = true;
                                        s.receipt.isReturn = true;
                                    },
                                    {6, 19}},
                      ConditionCase{"BareFlag", [](PrinterState& s) { s.flags.Set(kFlagClockNotSet); }, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace emu
