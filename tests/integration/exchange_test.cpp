#include "printer_fixture.h"

#include "date_stamps.h"
#include "frame_codec.h"

#include <filesystem>

namespace {

using Exchange = PrinterFixture;

TEST_F(Exchange, GetStatusFPSendsTheFixedFrameAndLogsOneLine)
{
    EXPECT_TRUE(device->GetStatusFP());
    ASSERT_EQ(emulator.Requests().size(), 1u);
    EXPECT_EQ(emulator.Requests()[0], std::string("\x01\x24\x21\x4A\x05"
                                                  "0094\x03"));
    EXPECT_EQ(device->transportError, 0);
    EXPECT_EQ(device->GetErrorCode(), 0);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"GetStatusFP(); //OK=0 OK"});
    EXPECT_TRUE(std::filesystem::exists(LogFolder() / ("none__" + DateStamp() + ".log")));
}

TEST_F(Exchange, EveryResendOfOneExchangeKeepsItsSequenceByte)
{
    emulator.InjectNak(2);
    EXPECT_TRUE(device->GetStatusFP());
    const auto requests = emulator.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& frame : requests) EXPECT_EQ(frame[2], '\x21');
    EXPECT_TRUE(device->GetStatusFP());
    EXPECT_EQ(emulator.Requests().back()[2], '\x22');
}

// A resend after a lost or damaged reply reaches a printer that has already run the
// command: it must answer from its last reply and not run the command again.
TEST_F(Exchange, AResendAfterALostReplyDoesNotRunTheCommandTwice)
{
    struct Case {
        const char* name;
        void (*inject)(emu::PrinterEmulator&);
        size_t requests;
    };
    const Case cases[] = {
        {"silence", [](emu::PrinterEmulator& e) { e.InjectSilence(1); }, 2},
        {"bad checksum", [](emu::PrinterEmulator& e) { e.InjectBadChecksum(2); }, 3},
        {"short LEN byte", [](emu::PrinterEmulator& e) { e.InjectLenByte(0x2A); }, 2},
    };
    for (const auto& c : cases) {
        UseBuild(DriverBuild::Component);
        const size_t before = emulator.Requests().size();
        const int executed = emulator.ExecutedCount(0x4A);
        c.inject(emulator);
        EXPECT_TRUE(device->GetStatusFP()) << c.name;
        EXPECT_EQ(device->transportError, 0) << c.name;
        EXPECT_EQ(emulator.Requests().size() - before, c.requests) << c.name;
        EXPECT_EQ(emulator.ExecutedCount(0x4A) - executed, 1) << c.name;
    }
}

// The read budget of an attempt: nine single-byte reads, or eight after the last SYN. Stray bytes
// that use it up stand before a reply of a printer that has run the command: the request is
// resent under the same sequence byte and answered from the printer's stored reply.
TEST_F(Exchange, StrayBytesBeyondTheReadBudgetLeadToOneResendUnderTheSameSequenceByte)
{
    struct Case {
        const char* name;
        int syns;
        const char* strays;
        size_t requests;
    };
    const Case cases[] = {
        {"eight stray bytes", 0, "ABCDEFGH", 1},
        {"nine stray bytes", 0, "ABCDEFGHI", 2},
        {"twelve stray bytes", 0, "ABCDEFGHIJKL", 2},
        {"a SYN, then seven stray bytes", 1, "ABCDEFG", 1},
        {"a SYN, then eight stray bytes", 1, "ABCDEFGH", 2},
        {"three SYN, then seven stray bytes", 3, "ABCDEFG", 1},
        {"three SYN, then eight stray bytes", 3, "ABCDEFGH", 2},
    };
    for (const auto& c : cases) {
        UseBuild(DriverBuild::Component);
        if (c.syns > 0) emulator.InjectSyn(c.syns);
        emulator.InjectStrayBytes(c.strays);
        EXPECT_TRUE(device->GetStatusFP()) << c.name;
        EXPECT_EQ(device->transportError, 0) << c.name;
        EXPECT_EQ(device->GetErrorCode(), 0) << c.name;
        EXPECT_EQ(emulator.ExecutedCount(0x4A), 1) << c.name;
        const auto requests = emulator.Requests();
        EXPECT_EQ(requests.size(), c.requests) << c.name;
        for (const auto& frame : requests) EXPECT_EQ(frame[2], '\x21') << c.name;
    }
}

// A line that puts noise before every reply still ends after five attempts, with result code 5.
TEST_F(Exchange, StrayBytesBeforeEveryReplyEndAfterFiveAttempts)
{
    emulator.InjectStrayBytes("ABCDEFGHIJ", 5);
    EXPECT_FALSE(device->GetStatusFP());
    EXPECT_EQ(device->transportError, 5);
    EXPECT_EQ(device->GetErrorCode(), 5);
    EXPECT_EQ(emulator.Requests().size(), 5u);
    EXPECT_EQ(emulator.ExecutedCount(0x4A), 1);
    // The line is quiet again: the next request is answered at once.
    EXPECT_TRUE(device->GetStatusFP());
    EXPECT_EQ(emulator.Requests().size(), 6u);
}

// What a failed exchange leaves on the line (more bytes than a read budget, then that exchange's
// reply) answers an earlier request: it must neither fail the next command nor cost it a resend.
TEST_F(Exchange, BytesLeftByAFailedExchangeDoNotFailTheNextCommand)
{
    emulator.InjectNak(4);
    emulator.InjectStrayBytes("\x15"
                              "ABCDEFGHIJKLMNOP");
    EXPECT_FALSE(device->GetStatusFP());
    EXPECT_EQ(device->transportError, 5);
    ASSERT_EQ(emulator.Requests().size(), 5u);

    device->decimals = 2;
    EXPECT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    EXPECT_EQ(device->GetErrorCode(), 0);
    EXPECT_EQ(emulator.Requests().size(), 6u);
    EXPECT_EQ(emulator.ExecutedCount(0x30), 1);
}

TEST_F(Exchange, ReplyAfterASynBurstOrATornFrameIsAccepted)
{
    struct Case {
        const char* name;
        void (*inject)(emu::PrinterEmulator&);
    };
    const Case cases[] = {
        {"SYN burst longer than the read budget", [](emu::PrinterEmulator& e) { e.InjectSyn(20, 5); }},
        {"torn frame, resumed within the read time-out", [](emu::PrinterEmulator& e) { e.InjectTornFrame(150); }},
    };
    for (const auto& c : cases) {
        const size_t before = emulator.Requests().size();
        c.inject(emulator);
        EXPECT_TRUE(device->GetStatusFP()) << c.name;
        EXPECT_EQ(emulator.Requests().size() - before, 1u) << c.name;
    }
}

// A bad frame marks the attempt failed even when stray bytes, not silence, use up its reads.
TEST_F(Exchange, ABadFrameFollowedByStrayBytesLeadsToAResend)
{
    emu::StatusBytes status{};
    std::string bad = emu::BuildReplyFrame(0x21, 0x4A, "", status);
    bad[bad.size() - 2] ^= 0x01;
    emulator.InjectStrayBytes(bad + "ABCDEFGHIJ");
    EXPECT_TRUE(device->GetStatusFP());
    EXPECT_EQ(emulator.Requests().size(), 2u);
    EXPECT_EQ(emulator.ExecutedCount(0x4A), 1);
}

TEST_F(Exchange, ABadFrameFollowedByAGoodOneInTheSameAttemptSucceeds)
{
    emu::StatusBytes status{};
    std::string bad = emu::BuildReplyFrame(0x21, 0x4A, "", status);
    bad[bad.size() - 2] ^= 0x01;
    emulator.InjectStrayBytes(bad);
    EXPECT_TRUE(device->GetStatusFP());
    EXPECT_EQ(emulator.Requests().size(), 1u);
}

TEST_F(Exchange, FailuresEndWithTransportErrorFiveAndResultCodeFive)
{
    struct Case {
        const char* name;
        void (*inject)(emu::PrinterEmulator&);
        size_t requests;
    };
    const Case cases[] = {
        {"NAK on all five attempts", [](emu::PrinterEmulator& e) { e.InjectNak(5); }, 5},
        {"no answer at all", [](emu::PrinterEmulator& e) { e.InjectSilence(5); }, 5},
        {"bad checksum on all five attempts", [](emu::PrinterEmulator& e) { e.InjectBadChecksum(5); }, 5},
    };
    for (const auto& c : cases) {
        UseBuild(DriverBuild::Component);
        const size_t before = emulator.Requests().size();
        c.inject(emulator);
        EXPECT_FALSE(device->GetStatusFP()) << c.name;
        EXPECT_EQ(device->transportError, 5) << c.name;
        EXPECT_EQ(device->GetErrorCode(), 5) << c.name;
        EXPECT_EQ(emulator.Requests().size() - before, c.requests) << c.name;
        EXPECT_EQ(LastLogLine(), "GetStatusFP(); //ERROR=5 \xCD\xE5\xF2 \xE7\xE0\xEF\xF0\xEE\xF8\xE5\xED\xED\xFB\xF5 "
                                 "\xE4\xE0\xED\xED\xFB\xF5!")
            << c.name;
    }
}

// A printer that keeps sending SYN must not hold the caller for ever; one that prints for long
// (and sends SYN meanwhile) is waited for.
TEST_F(Exchange, SynIsWaitedForUpToTheLimitAndNoLonger)
{
    EXPECT_EQ(TK530KZ().exchangeTimeLimitMs, 30 * 60 * 1000);
    device->exchangeTimeLimitMs = 2000;
    emulator.InjectSyn(20, 50);
    EXPECT_TRUE(device->GetStatusFP());
    EXPECT_EQ(emulator.Requests().size(), 1u);

    device->exchangeTimeLimitMs = 600;
    emulator.InjectSyn(100000, 20);
    EXPECT_FALSE(device->GetStatusFP());
    EXPECT_EQ(device->transportError, 5);
    EXPECT_EQ(emulator.Requests().size(), 2u);
}

// A reply that stops part way is dropped after one read time-out and the request resent under
// the same sequence byte: the printer answers from its stored reply and runs nothing twice. A rest
// that comes soon after the time-out is waited out, so that one resend does.
TEST_F(Exchange, ATornReplyIsResentUnderTheSameSequenceByte)
{
    struct Case {
        const char* name;
        void (*inject)(emu::PrinterEmulator&);
        size_t minRequests;
        size_t maxRequests;
    };
    const Case cases[] = {
        {"rest never sent", [](emu::PrinterEmulator& e) { e.InjectTruncatedFrame(); }, 2, 2},
        {"rest sent soon after the read time-out", [](emu::PrinterEmulator& e) { e.InjectTornFrame(1000); }, 2, 2},
        {"rest sent long after the read time-out", [](emu::PrinterEmulator& e) { e.InjectTornFrame(1500); }, 2, 5},
    };
    for (const auto& c : cases) {
        UseBuild(DriverBuild::Component);
        c.inject(emulator);
        EXPECT_TRUE(device->GetStatusFP()) << c.name;
        EXPECT_EQ(device->transportError, 0) << c.name;
        EXPECT_EQ(emulator.ExecutedCount(0x4A), 1) << c.name;
        const auto requests = emulator.Requests();
        EXPECT_GE(requests.size(), c.minRequests) << c.name;
        EXPECT_LE(requests.size(), c.maxRequests) << c.name;
        for (const auto& frame : requests) EXPECT_EQ(frame[2], '\x21') << c.name;
    }
}

TEST_F(Exchange, PrinterFlagsOfTheReplyGiveTheResultCode)
{
    struct Case {
        std::vector<int> flags;
        bool ok;
        int code;
    };
    const Case cases[] = {
        {{16}, false, 508}, {{13}, true, 510}, {{0}, false, 4}, {{2}, true, 192}, {{32}, true, 506}, {{3, 17}, true, 0},
    };
    for (const auto& c : cases) {
        emulator.SetFlagsOnNextReply(c.flags);
        EXPECT_EQ(device->GetStatusFP(), c.ok) << c.code;
        EXPECT_EQ(device->GetErrorCode(), c.code);
    }
}

TEST_F(Exchange, OnlyTheUtilityBuildPausesAfterTimeOutNakAndSyn)
{
    for (DriverBuild build : {DriverBuild::Component, DriverBuild::Utility}) {
        UseBuild(build);
        pauses.clear();
        emulator.InjectNak(1);
        emulator.InjectSyn(2);
        EXPECT_TRUE(device->GetStatusFP());
        emulator.InjectSilence(1);
        EXPECT_TRUE(device->GetStatusFP());
        const std::vector<int> expected =
            build == DriverBuild::Utility ? std::vector<int>{60, 60, 60, 60} : std::vector<int>{};
        EXPECT_EQ(pauses, expected);
    }
}

TEST_F(Exchange, AReplyWithoutDataLoadsTheFlagsAndGivesAnEmptyText)
{
    emulator.SetFlagsOnNextReply({3, 43});
    EXPECT_TRUE(device->GetStatusFP());
    EXPECT_EQ(device->statusBits->StatusBitsText(), "000100000000000000000000000000000000000000010000");
}

TEST_F(Exchange, DataTooLongForAFrameIsRefusedWithoutSending)
{
    const std::string text(220, 'x');
    EXPECT_FALSE(device->DispalyFree(text));
    EXPECT_TRUE(emulator.Requests().empty());
    EXPECT_EQ(device->GetErrorCode(), 6);
    EXPECT_TRUE(device->DispalyFree(std::string(219, 'x')));
    EXPECT_EQ(LastRequestData(), std::string(219, 'x'));
}

}  // namespace
