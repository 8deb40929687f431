// A reply is only ever taken for the request it answers: late replies, replies repeated for a
// resend and replies stored by the printer for an earlier program are never read as the answer
// to a later request.
#include "printer_fixture.h"

#include "frame_codec.h"

namespace {

using ReplyMatching = PrinterFixture;

const std::string kGroupA = "\xC0";  // А

// A receipt of one sale of 12.34, subtotal, 20.00 in cash: the subtotal and the change come back.
struct ReceiptFigures {
    double subtotal = -1;
    double change = -1;
};

ReceiptFigures RunReceipt(TK530KZ& device, const std::function<void()>& beforeSubtotal,
                          const std::function<void()>& beforePayment)
{
    ReceiptFigures figures;
    device.decimals = 2;
    EXPECT_TRUE(device.OpenFiscalInv(1, "6284", 1));
    EXPECT_TRUE(device.RegisterSale(u"Milk", u"", 0, kGroupA, 12.34, 1, false, 0, ""));
    beforeSubtotal();
    EXPECT_TRUE(device.Subtotal("", "", false, 0, figures.subtotal));
    beforePayment();
    EXPECT_TRUE(device.Total("", "", "P", 20, figures.change));
    EXPECT_TRUE(device.CloseFiscalInv());
    return figures;
}

TEST_F(ReplyMatching, LateAndRepeatedRepliesNeverAnswerALaterRequest)
{
    struct Case {
        const char* name;
        std::function<void()> beforeSubtotal;
        std::function<void()> beforePayment;
    };
    const Case cases[] = {
        {"subtotal reply after the read time-out", [&] { emulator.InjectLateReply(600); }, [] {}},
        {"subtotal reply after two read time-outs", [&] { emulator.InjectLateReply(1000); }, [] {}},
        {"subtotal reply lost, then repeated", [&] { emulator.InjectSilence(1); }, [] {}},
        {"payment reply late", [] {}, [&] { emulator.InjectLateReply(700); }},
    };
    for (const auto& c : cases) {
        UseBuild(DriverBuild::Component);
        const ReceiptFigures figures = RunReceipt(*device, c.beforeSubtotal, c.beforePayment);
        EXPECT_DOUBLE_EQ(figures.subtotal, 12.34) << c.name;
        EXPECT_DOUBLE_EQ(figures.change, 7.66) << c.name;
        EXPECT_EQ(emulator.ExecutedCount(0x31), 1) << c.name;
        EXPECT_EQ(emulator.ExecutedCount(0x33), 1) << c.name;
        EXPECT_EQ(emulator.ExecutedCount(0x35), 1) << c.name;
        EXPECT_EQ(emulator.ExecutedCount(0x38), 1) << c.name;
        // The driver is not left behind: a status read right after gets its own, clean reply.
        EXPECT_TRUE(device->GetStatusFP()) << c.name;
        EXPECT_EQ(device->receiveBuffer[2], device->sequence) << c.name;
        EXPECT_EQ(device->receiveBuffer[3], 0x4A) << c.name;
    }
}

// A sound frame on the line that carries another sequence byte or another command byte is an
// answer to some other request: it is dropped, and its status flags are not loaded.
TEST_F(ReplyMatching, AFrameOfAnotherRequestIsDropped)
{
    struct Case {
        const char* name;
        int seqStep;
        uint8_t command;
    };
    const Case cases[] = {
        {"earlier sequence byte, same command", 0, 0x4A},
        {"same sequence byte, other command", 1, 0x31},
        {"earlier sequence byte, other command", 0, 0x35},
    };
    emu::StatusBytes paperOut{};
    paperOut[2] = 0x01;  // flag 16
    for (const auto& c : cases) {
        UseBuild(DriverBuild::Component);
        const auto seq = static_cast<uint8_t>(device->sequence + c.seqStep);
        emulator.InjectStrayBytes(emu::BuildReplyFrame(seq, c.command, "R766", paperOut));
        EXPECT_TRUE(device->GetStatusFP()) << c.name;
        EXPECT_EQ(device->GetErrorCode(), 0) << c.name;
        EXPECT_EQ(emulator.Requests().size(), 1u) << c.name;
    }
}

// Stray bytes that use up the read budget stand before a reply (here with paper out): it is
// dropped with them, the resend gets it again for its own request, and nothing of it answers the
// next request.
TEST_F(ReplyMatching, AReplyBehindStrayBytesAnswersOnlyItsOwnRequest)
{
    emulator.SetFlagsOnNextReply({16});
    emulator.InjectStrayBytes("ABCDEFGHIJ");
    EXPECT_FALSE(device->GetStatusFP());
    EXPECT_EQ(device->transportError, 0);
    EXPECT_EQ(device->GetErrorCode(), 508);
    EXPECT_EQ(emulator.Requests().size(), 2u);
    EXPECT_TRUE(device->GetStatusFP());
    EXPECT_EQ(device->GetErrorCode(), 0);
    EXPECT_EQ(emulator.Requests().size(), 3u);
}

// A stale frame and then no reply of its own: the request is resent under the same byte.
TEST_F(ReplyMatching, AStaleFrameWithoutTheOwnReplyLeadsToAResend)
{
    emu::StatusBytes status{};
    emulator.InjectStrayBytes(emu::BuildReplyFrame(device->sequence, 0x4A, "", status) + "ABCDEFGHIJKL");
    EXPECT_TRUE(device->GetStatusFP());
    EXPECT_EQ(emulator.Requests().size(), 2u);
    EXPECT_EQ(emulator.ExecutedCount(0x4A), 1);
}

// A printer keeps the last frame's sequence byte and reply across programs. A new device object
// starts at 0x21 again: its first request must run, even a sale after a sale under 0x21.
TEST_F(ReplyMatching, ANewDeviceObjectNeverTakesAnEarlierProgramsReply)
{
    device->decimals = 2;
    device->sequence = 0x3C;
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    device->sequence = 0x20;
    ASSERT_TRUE(device->RegisterSale(u"Bread", u"", 0, kGroupA, 1.5, 1, false, 0, ""));
    ASSERT_EQ(emulator.Requests().back()[2], '\x21');
    device->port->Close();
    emulator.ClearRecords();

    TK530KZ next;
    ASSERT_TRUE(next.OpenPort(kPort, 115200));
    next.decimals = 2;
    EXPECT_TRUE(next.RegisterSale(u"Bread", u"", 0, kGroupA, 1.5, 1, false, 0, ""));
    EXPECT_EQ(emulator.ExecutedCount(0x31), 1);
    EXPECT_EQ(emulator.WithState([](emu::PrinterState& s) { return s.receipt.items.size(); }), 2u);
    const auto requests = emulator.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The opening status request under 0x20, then the sale under the first byte, 0x21.
    EXPECT_EQ(requests[0], std::string("\x01\x24\x20\x4A\x05"
                                       "0093\x03"));
    EXPECT_EQ(requests[1][2], '\x21');
    EXPECT_EQ(requests[1][3], '\x31');

    // Reopening the port starts a new session on the same object: the next request runs too.
    next.port->Close();
    ASSERT_TRUE(next.OpenPort(kPort, 115200));
    EXPECT_TRUE(next.RegisterSale(u"Bread", u"", 0, kGroupA, 1.5, 1, false, 0, ""));
    EXPECT_EQ(emulator.ExecutedCount(0x31), 2);
}

// With no printer answering, the opening exchange fails and the request itself is not sent.
TEST_F(ReplyMatching, WithoutAnOpeningExchangeTheRequestIsNotSent)
{
    device->port->Close();
    emulator.ClearRecords();
    TK530KZ next;
    ASSERT_TRUE(next.OpenPort(kPort, 115200));
    emulator.InjectNak(5);
    EXPECT_FALSE(next.DailyFinancialReport('1'));
    EXPECT_EQ(next.transportError, 5);
    EXPECT_EQ(next.GetErrorCode(), 5);
    EXPECT_EQ(emulator.ExecutedCount(0x45), 0);
    for (const auto& frame : emulator.Requests()) EXPECT_EQ(frame[3], '\x4A');
    EXPECT_TRUE(next.DailyFinancialReport('1'));
    EXPECT_EQ(emulator.ExecutedCount(0x45), 1);
}

}  // namespace
