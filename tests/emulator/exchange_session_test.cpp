/*
 * Drives an ExchangeSession in-process. Request frames built with BuildRequestFrame go into Feed,
 * which returns one ExchangeRecord per complete frame; each record's LineOutput pieces (bytes plus
 * a delay before them) are joined and parsed back with ParseReplyFrame. The session remembers the
 * last sequence byte and its reply, so a resend with the same byte gets the same bytes without
 * running the command again, and ExecutedCount tells how often a command really ran. Faults()
 * holds counters and settings that change what goes on the line, and State() lets a case change
 * the printer model between exchanges.
 */
#include "exchange_session.h"

#include <gtest/gtest.h>

#include "command_codes.h"
#include "frame_codec.h"

namespace emu {
namespace {

using namespace std::string_literals;

// A refusal is this single byte and nothing else; the refusal cases compare whole outputs to it.
const std::string kNakByte(1, kNak);

// Joins the pieces of one reply in order and drops their delays, so a frame that was torn or
// preceded by noise can be compared or parsed whole.
std::string Bytes(const std::vector<LineOutput>& outputs)
{
    std::string bytes;
    for (const LineOutput& o : outputs) bytes += o.bytes;
    return bytes;
}

class ExchangeSessionTest : public ::testing::Test {
protected:
    // Sends one request and returns what went on the line for it.
    std::vector<LineOutput> Exchange(std::uint8_t seq, std::uint8_t cmd, const std::string& data = "")
    {
        // Each complete frame yields exactly one record, even when the reply is a NAK or nothing
        // at all, so a frame that was split or merged shows up here.
        std::vector<ExchangeRecord> records = session.Feed(BuildRequestFrame(seq, cmd, data));
        EXPECT_EQ(records.size(), 1u);
        return records.empty() ? std::vector<LineOutput>{} : records.front().outputs;
    }

    ReplyFrame ExchangeOk(std::uint8_t seq, std::uint8_t cmd, const std::string& data = "")
    {
        const std::string bytes = Bytes(Exchange(seq, cmd, data));
        const auto reply = ParseReplyFrame(bytes);
        EXPECT_TRUE(reply) << "not a sound reply";
        // On failure an empty ReplyFrame is returned, so the caller's own checks fail instead of
        // reading an empty optional.
        return reply.value_or(ReplyFrame{});
    }

    ExchangeSession session;
};

TEST_F(ExchangeSessionTest, AnswersGetStatusWithTheExactFrame)
{
    // Raw bytes are fed so a wrong layout in the codec can't hide. The reply checksum "009?" is
    // 0x2B + 0x21 + 0x4A + 0x04 + 0x05 = 0x9F, with 15 written as '?' ('0' + 15).
    const auto records = session.Feed("\x01\x24\x21\x4A\x05"
                                      "0094\x03"s);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Bytes(records[0].outputs), "\x01\x2B\x21\x4A\x04\0\0\0\0\0\0\x05"
                                         "009?\x03"s);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 1);
}

TEST_F(ExchangeSessionTest, RequestArrivingByteByByteIsAnsweredOnce)
{
    const std::string frame = BuildRequestFrame(0x21, cmd::kGetStatus, "");
    std::size_t answered = 0;
    // Only the feed of the last byte completes the frame, so the sum over all feeds must be one.
    for (char c : frame) answered += session.Feed(std::string(1, c)).size();
    EXPECT_EQ(answered, 1u);
    EXPECT_FALSE(session.HasPartialRequest());
}

TEST_F(ExchangeSessionTest, SameSequenceRepeatsTheReplyWithoutRunningAgain)
{
    // This status reply carries receipt.sum as its third field, so changing the sum between runs
    // shows whether the reply was built again.
    session.State().receipt.sum = 500;
    const std::string first = Bytes(Exchange(0x21, cmd::kFiscalTransactionsStatus, "T"));
    session.State().receipt.sum = 700;  // a second run would show this
    const std::string again = Bytes(Exchange(0x21, cmd::kFiscalTransactionsStatus, "T"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(session.ExecutedCount(cmd::kFiscalTransactionsStatus), 1);

    // A new sequence byte runs the command, and the run sees the new sum.
    EXPECT_EQ(ExchangeOk(0x22, cmd::kFiscalTransactionsStatus, "T").data, "0,0,700,0");
    EXPECT_EQ(session.ExecutedCount(cmd::kFiscalTransactionsStatus), 2);
}

TEST_F(ExchangeSessionTest, ResetSequenceRunsTheSameSequenceAgain)
{
    Exchange(0x21, cmd::kGetStatus);
    // ResetSequence forgets the remembered byte, so the same 0x21 counts as a new request.
    session.ResetSequence();
    Exchange(0x21, cmd::kGetStatus);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 2);
}

TEST_F(ExchangeSessionTest, CorruptRequestIsRefusedAndNotRun)
{
    std::string frame = BuildRequestFrame(0x21, cmd::kGetStatus, "");
    // The command byte is changed after the checksum was computed, so the frame is corrupt;
    // neither the old command nor the new one may run.
    frame[3] = cmd::kSessionSeconds;  // checksum no longer fits
    const auto records = session.Feed(frame);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Bytes(records[0].outputs), kNakByte);
    EXPECT_EQ(session.ExecutedCount(cmd::kSessionSeconds), 0);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 0);
    // The sequence byte of a refused frame is not remembered: the resend runs.
    ExchangeOk(0x21, cmd::kGetStatus);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 1);
}

TEST_F(ExchangeSessionTest, UnknownCommandRaisesInvalidCommandAndErrorSign)
{
    // 0x7B is not in the command table. The reply is still a sound frame, and only its status
    // bytes carry the refusal.
    const ReplyFrame reply = ExchangeOk(0x21, 0x7B);
    EXPECT_EQ(reply.status, (StatusBytes{0x22, 0, 0, 0, 0, 0}));
}

TEST_F(ExchangeSessionTest, RecordsRequestsAndWhatWasSent)
{
    // Overwriting a checksum character gives a frame that is taken whole but refused with a NAK.
    std::string bad = BuildRequestFrame(0x21, cmd::kGetStatus, "");
    bad[6] = '9';
    // The leading junk is skipped and never reaches Requests(), which holds frame bytes only.
    session.Feed("junk"s + bad);
    // The silence hits the next good request, whose reply is recorded as an empty string.
    session.Faults().silences = 1;
    Exchange(0x21, cmd::kGetStatus);
    // The resend with the same byte is answered from the remembered reply, so the third recorded
    // reply parses.
    Exchange(0x21, cmd::kGetStatus);
    ASSERT_EQ(session.Requests().size(), 3u);
    EXPECT_EQ(session.Requests()[0], bad);
    EXPECT_EQ(session.Requests()[1], BuildRequestFrame(0x21, cmd::kGetStatus, ""));
    ASSERT_EQ(session.Replies().size(), 3u);
    EXPECT_EQ(session.Replies()[0], kNakByte);
    EXPECT_EQ(session.Replies()[1], "");
    EXPECT_TRUE(ParseReplyFrame(session.Replies()[2]));
}

TEST_F(ExchangeSessionTest, PartialRequestCanBeDropped)
{
    const std::string frame = BuildRequestFrame(0x21, cmd::kGetStatus, "");
    // Four bytes start a frame without its rest and are held as a partial request.
    session.Feed(frame.substr(0, 4));
    ASSERT_TRUE(session.HasPartialRequest());
    // Drop returns the held bytes and empties the buffer. Without it, the resend would be appended
    // to the stale start.
    EXPECT_EQ(session.DropPartialRequest(), frame.substr(0, 4));
    // The resend that follows is read from its own start byte.
    EXPECT_EQ(session.Feed(frame).size(), 1u);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 1);
}

// Faults that make the host resend must never run a command twice.

TEST_F(ExchangeSessionTest, InjectedNakRefusesWithoutRunning)
{
    // Each injected NAK uses up one count. A refused request is not remembered, so the third try
    // runs the command.
    session.Faults().naks = 2;
    EXPECT_EQ(Bytes(Exchange(0x21, cmd::kGetStatus)), kNakByte);
    EXPECT_EQ(Bytes(Exchange(0x21, cmd::kGetStatus)), kNakByte);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 0);
    ExchangeOk(0x21, cmd::kGetStatus);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 1);
}

TEST_F(ExchangeSessionTest, SilenceRunsTheCommandAndTheResendGetsItsReply)
{
    session.Faults().silences = 1;
    // A silenced request still runs; only its output is empty.
    EXPECT_TRUE(Exchange(0x21, cmd::kGetStatus).empty());
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 1);
    const ReplyFrame reply = ExchangeOk(0x21, cmd::kGetStatus);
    EXPECT_EQ(reply.seq, 0x21);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 1);
}

TEST_F(ExchangeSessionTest, BadChecksumRunsOnceAndIsRepeatedSoundly)
{
    // Unlike a NAK, the bad checksum goes out after the command ran. The repeat for the resend
    // gets the same damage until the count is spent.
    session.Faults().badChecksums = 2;
    const std::string first = Bytes(Exchange(0x21, cmd::kGetStatus));
    const std::string second = Bytes(Exchange(0x21, cmd::kGetStatus));
    EXPECT_FALSE(ParseReplyFrame(first));
    EXPECT_FALSE(ParseReplyFrame(second));
    // The reply is still 17 bytes: only checksum characters are damaged, not the length.
    EXPECT_EQ(first.size(), 17u);
    ExchangeOk(0x21, cmd::kGetStatus);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 1);
}

TEST_F(ExchangeSessionTest, StrayBytesComeBeforeTheFrame)
{
    // The noise goes out as its own output ahead of the frame, not glued to it.
    session.Faults().strayBytes = "\x7F\x02Z";
    const auto outputs = Exchange(0x21, cmd::kGetStatus);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].bytes, "\x7F\x02Z");
    EXPECT_TRUE(ParseReplyFrame(outputs[1].bytes));
    // Used once.
    EXPECT_EQ(Exchange(0x22, cmd::kGetStatus).size(), 1u);
}

// Noise before several replies in a row, also before a reply repeated for a resend.
TEST_F(ExchangeSessionTest, StrayBytesRepeatBeforeAsManyReplies)
{
    session.Faults().strayBytes = "QRS";
    // One repeat means one more reply after the first gets the noise. The resend of 0x21 uses it
    // up, so 0x22 gets a bare frame.
    session.Faults().strayRepeats = 1;
    const auto first = Exchange(0x21, cmd::kGetStatus);
    const auto resent = Exchange(0x21, cmd::kGetStatus);
    for (const auto* outputs : {&first, &resent}) {
        ASSERT_EQ(outputs->size(), 2u);
        EXPECT_EQ((*outputs)[0].bytes, "QRS");
        EXPECT_TRUE(ParseReplyFrame((*outputs)[1].bytes));
    }
    EXPECT_EQ(Exchange(0x22, cmd::kGetStatus).size(), 1u);
    // There are two runs, one for 0x21 and one for 0x22; the resend was a repeat.
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 2);
}

TEST_F(ExchangeSessionTest, SynBurstPacesTheReply)
{
    session.Faults().synCount = 3;
    session.Faults().synIntervalMs = 60;
    const auto outputs = Exchange(0x21, cmd::kGetStatus);
    ASSERT_EQ(outputs.size(), 4u);
    // Each SYN is its own one-byte output after the interval, and the frame waits one more
    // interval. Three SYNs at 60 ms put the reply 4 × 60 = 240 ms after the request.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(outputs[i], (LineOutput{std::string(1, kSyn), 60}));
    EXPECT_EQ(outputs[3].delayMs, 60);
    EXPECT_TRUE(ParseReplyFrame(outputs[3].bytes));
}

TEST_F(ExchangeSessionTest, TornFrameArrivesInTwoPiecesWithAGap)
{
    // The frame is split into two non-empty pieces, the second 250 ms after the first; joined,
    // they are the sound frame.
    session.Faults().tornGapMs = 250;
    const auto outputs = Exchange(0x21, cmd::kSessionSeconds);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].delayMs, 0);
    EXPECT_EQ(outputs[1].delayMs, 250);
    EXPECT_FALSE(outputs[0].bytes.empty());
    EXPECT_FALSE(outputs[1].bytes.empty());
    EXPECT_TRUE(ParseReplyFrame(Bytes(outputs)));
}

TEST_F(ExchangeSessionTest, TruncatedFrameSendsTheFirstHalfOnly)
{
    session.Faults().truncate = true;
    const std::string cut = Bytes(Exchange(0x21, cmd::kGetStatus));
    const std::string whole = Bytes(Exchange(0x21, cmd::kGetStatus));  // the resend
    ASSERT_TRUE(ParseReplyFrame(whole));
    // For a 17-byte reply the cut keeps 17 / 2 = 8 bytes. The resend with the same byte gets the
    // whole remembered reply, and the command ran once.
    EXPECT_EQ(cut, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 1);
}

TEST_F(ExchangeSessionTest, LateReplyWaitsBeforeItsFirstByte)
{
    session.Faults().replyDelayMs = 700;
    const auto outputs = Exchange(0x21, cmd::kGetStatus);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].delayMs, 700);
    EXPECT_TRUE(ParseReplyFrame(outputs[0].bytes));
    // The delay is used once: the next reply goes out at once.
    EXPECT_EQ(Exchange(0x22, cmd::kGetStatus)[0].delayMs, 0);
}

// At rate 1 every request meets one of the faults, at rate 0 none; the faults are those of a
// reply the host must not take for another request's: it still runs the command once.
TEST_F(ExchangeSessionTest, RandomFaultsAtTheirRate)
{
    // At rate 1.0 each of the 20 new requests draws a fault. RandomFaultsDrawn counts them per
    // kind, and the counts add up to the number of requests. Every sequence byte is new, so each
    // command runs once.
    session.SetRandomFaults(1.0, 5);
    for (std::uint8_t seq = 0x21; seq < 0x21 + 20; ++seq) Exchange(seq, cmd::kGetStatus);
    const auto drawn = session.RandomFaultsDrawn();
    int total = 0;
    for (int count : drawn) total += count;
    EXPECT_EQ(total, 20);
    EXPECT_EQ(session.ExecutedCount(cmd::kGetStatus), 20);

    // At rate 0 nothing is drawn: each reply is one undelayed sound frame.
    session.SetRandomFaults(0, 5);
    for (std::uint8_t seq = 0x21; seq < 0x21 + 5; ++seq) {
        const auto outputs = Exchange(seq, cmd::kGetStatus);
        ASSERT_EQ(outputs.size(), 1u);
        EXPECT_EQ(outputs[0].delayMs, 0);
        EXPECT_TRUE(ParseReplyFrame(outputs[0].bytes));
    }
}

TEST_F(ExchangeSessionTest, InjectedLenByteKeepsAChecksumOverWhatIsSent)
{
    // Only the len byte is changed, and the checksum is recomputed over bytes 1 to 11, which
    // include it. The parser must therefore reject the frame on its length, not on its checksum.
    session.Faults().lenByte = 0x20;
    const std::string sent = Bytes(Exchange(0x21, cmd::kGetStatus));
    ASSERT_EQ(sent.size(), 17u);
    EXPECT_EQ(sent[1], '\x20');
    EXPECT_EQ(sent.substr(12, 4), FrameChecksum(sent.substr(1, 11)));
    EXPECT_FALSE(ParseReplyFrame(sent));
}

TEST_F(ExchangeSessionTest, FlagsOnNextReplyStayWithThatReplyOnly)
{
    session.Faults().flagsOnNextReply = {kFlagNotAllowedInMode, kFlagFiscalReceiptOpen};
    const StatusBytes raised{0x20, 0x02, 0x08, 0, 0, 0};
    // The injected flags show in this reply's status only; the model keeps none of them.
    EXPECT_EQ(ExchangeOk(0x21, cmd::kGetStatus).status, raised);
    // With the same sequence byte, the remembered reply is sent again with its flags.
    EXPECT_EQ(ExchangeOk(0x21, cmd::kGetStatus).status, raised);  // the repeat is the same reply
    EXPECT_EQ(ExchangeOk(0x22, cmd::kGetStatus).status, StatusBytes{});
}

TEST_F(ExchangeSessionTest, LastingConditionsShowOnEveryReply)
{
    // Conditions held in the model, unlike injected flags, show on every reply, whatever the
    // command.
    session.State().device.paperOut = true;
    session.State().device.coverOpen = true;
    const StatusBytes expected{0x20, 0x20, 0x01, 0, 0, 0};
    EXPECT_EQ(ExchangeOk(0x21, cmd::kGetStatus).status, expected);
    EXPECT_EQ(ExchangeOk(0x22, cmd::kSessionSeconds).status, expected);
}

}  // namespace
}  // namespace emu
