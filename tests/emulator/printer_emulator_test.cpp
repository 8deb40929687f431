/*
 * Runs a PrinterEmulator on a pseudo-terminal and talks to it through SerialClient, as a driver
 * would. The emulator's worker reads requests off the device, answers them under the same exchange
 * rules and logs each request and reply to a sink. Inject* and Set* calls arm faults or conditions
 * before the client writes. WaitForRequests lets a case wait until the worker has taken a request.
 * Requests(), Replies() and ExecutedCount() show what came in, what was planned for the line and
 * how often a command ran.
 */
#include "printer_emulator.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "command_codes.h"
#include "frame_codec.h"
#include "serial_client.h"

namespace emu {
namespace {

using namespace std::string_literals;
using testing::kReadLimit;
using testing::SerialClient;

const std::string kGetStatusRequest = "\x01\x24\x21\x4A\x05"
                                      "0094\x03"s;
const std::string kGetStatusReply = "\x01\x2B\x21\x4A\x04\0\0\0\0\0\0\x05"
                                    "009?\x03"s;

// Keeps the emulator's log lines; lets a test wait for the worker to reach a point.
class LogRecorder {
public:
    // The sink is called from the emulator's worker thread, so every access goes through the
    // mutex, and each new line wakes the waiters.
    LogSink Sink()
    {
        return [this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
            changed_.notify_all();
        };
    }
    bool WaitFor(const std::string& line)
    {
        std::unique_lock lock(mutex_);
        // Returns false if the line has not appeared within kReadLimit, so a stuck worker fails
        // the case instead of hanging it.
        return changed_.wait_for(lock, kReadLimit,
                                 [&] { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); });
    }
    std::vector<std::string> Lines()
    {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
};

class PrinterEmulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink is set before Start, so the first line the worker logs is already kept.
        emulator.SetLogSink(log.Sink());
        device = emulator.Start();
    }

    LogRecorder log;  // outlives the emulator's worker
    // It is declared after log so that it is destroyed first, since members are destroyed in
    // reverse order.
    PrinterEmulator emulator;
    std::string device;
};

// The worker logs this line once it sees the host close the device.
const std::string kClosedLine = "-- device closed by the host";

TEST_F(PrinterEmulatorTest, AnswersGetStatusOnTheDevice)
{
    SerialClient client(device);
    client.Write(kGetStatusRequest);
    EXPECT_EQ(client.ReadFrame(), kGetStatusReply);
    EXPECT_EQ(emulator.Requests(), std::vector<std::string>{kGetStatusRequest});
    EXPECT_EQ(emulator.ExecutedCount(cmd::kGetStatus), 1);
}

TEST_F(PrinterEmulatorTest, ResendAfterALostReplyIsNotRunAgain)
{
    emulator.InjectSilence();
    SerialClient client(device);
    const std::string request = BuildRequestFrame(0x21, cmd::kFiscalTransactionsStatus, "T");
    client.Write(request);
    // Waits until the first request was handled, so the resend is fed as a second request.
    ASSERT_TRUE(emulator.WaitForRequests(1, kReadLimit));
    client.Write(request);
    std::string skipped;
    const auto reply = ParseReplyFrame(client.ReadFrame(&skipped));
    ASSERT_TRUE(reply);
    EXPECT_EQ(skipped, "");  // nothing at all came for the first request
    // The data comes from the one run made for the silenced request; the resend got the remembered
    // reply.
    EXPECT_EQ(reply->data, "0,0,0,0");
    EXPECT_EQ(emulator.ExecutedCount(cmd::kFiscalTransactionsStatus), 1);
}

struct WireFaultCase {
    const char* name;
    std::function<void(PrinterEmulator&)> inject;
    friend void PrintTo(const WireFaultCase& c, std::ostream* os) { *os << c.name; }
};

class WireFaultTest : public PrinterEmulatorTest, public ::testing::WithParamInterface<WireFaultCase> { };

// What the emulator planned for a request is exactly what the host reads.
TEST_P(WireFaultTest, PlannedBytesReachTheHost)
{
    GetParam().inject(emulator);
    SerialClient client(device);
    client.Write(kGetStatusRequest);
    ASSERT_TRUE(emulator.WaitForRequests(1, kReadLimit));
    // Replies() holds the bytes planned for the request, faults included, and the host must read
    // exactly those.
    const std::string planned = emulator.Replies().at(0);
    EXPECT_EQ(client.Read(planned.size()), planned);
    // Whatever the fault, the resend gets the sound reply and the command ran once.
    client.Write(kGetStatusRequest);
    EXPECT_EQ(client.ReadFrame(), kGetStatusReply);
    EXPECT_EQ(emulator.ExecutedCount(cmd::kGetStatus), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WireFaultTest,
    ::testing::Values(WireFaultCase{"Nak", [](PrinterEmulator& e) { e.InjectNak(); }},
                      WireFaultCase{"SynBurst", [](PrinterEmulator& e) { e.InjectSyn(3, 5); }},
                      WireFaultCase{"StrayBytes", [](PrinterEmulator& e) { e.InjectStrayBytes("\x02\x7F?"); }},
                      WireFaultCase{"TornFrame", [](PrinterEmulator& e) { e.InjectTornFrame(20); }},
                      WireFaultCase{"TruncatedFrame", [](PrinterEmulator& e) { e.InjectTruncatedFrame(); }},
                      WireFaultCase{"BadChecksum", [](PrinterEmulator& e) { e.InjectBadChecksum(); }},
                      WireFaultCase{"ShortLen", [](PrinterEmulator& e) { e.InjectLenByte(0x22); }},
                      WireFaultCase{"AllAtOnce",
                                    [](PrinterEmulator& e) {
                                        // With several faults on one reply, the planned bytes
                                        // still arrive in full, and the resend still gets the
                                        // sound reply.
                                        e.InjectSyn(2, 0);
                                        e.InjectStrayBytes("zz");
                                        e.InjectBadChecksum();
                                        e.InjectTornFrame(10);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterEmulatorTest, NakedRequestRunsOnItsResend)
{
    emulator.InjectNak();
    SerialClient client(device);
    client.Write(kGetStatusRequest);
    // A NAK is the only byte sent, and the command did not run.
    EXPECT_EQ(client.Read(1), std::string(1, kNak));
    EXPECT_EQ(emulator.ExecutedCount(cmd::kGetStatus), 0);
    client.Write(kGetStatusRequest);
    EXPECT_EQ(client.ReadFrame(), kGetStatusReply);
    EXPECT_EQ(emulator.ExecutedCount(cmd::kGetStatus), 1);
}

TEST_F(PrinterEmulatorTest, ConditionsAndInjectedFlagsShowInTheStatus)
{
    emulator.SetPaperOut(true);
    // Paper out lasts until it is cleared, while the flag is only for the next reply.
    emulator.SetFlagsOnNextReply({kFlagClockNotSet});
    SerialClient client(device);
    client.Write(kGetStatusRequest);
    auto reply = ParseReplyFrame(client.ReadFrame());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, (StatusBytes{0x24, 0, 0x01, 0, 0, 0}));

    emulator.SetPaperOut(false);
    emulator.SetCoverOpen(true);
    // A new sequence byte is needed here, because 0x21 again would repeat the previous reply,
    // status included.
    client.Write(BuildRequestFrame(0x22, cmd::kGetStatus, ""));
    reply = ParseReplyFrame(client.ReadFrame());
    ASSERT_TRUE(reply);
    // Cleared paper out no longer shows, and the injected flag has been used up.
    EXPECT_EQ(reply->status, (StatusBytes{0, 0x20, 0, 0, 0, 0}));
}

TEST_F(PrinterEmulatorTest, BadFlagIsRefusedAtOnce)
{
    // A bad flag is refused when it is set, not later when a reply is built.
    EXPECT_THROW(emulator.SetFlagsOnNextReply({3, 48}), std::out_of_range);
}

TEST_F(PrinterEmulatorTest, ReportsSecondsSinceShiftStart)
{
    const TimePoint fixed = TimePoint{} + std::chrono::seconds(1'700'000'000);
    // A fixed clock keeps the shift's seconds from moving between setting them and reading them.
    emulator.WithState([&](PrinterState& s) { s.clock.source = [fixed] { return fixed; }; });
    emulator.SetSecondsSinceShiftStart(86401);
    SerialClient client(device);
    client.Write(BuildRequestFrame(0x21, cmd::kSessionSeconds, ""));
    const auto reply = ParseReplyFrame(client.ReadFrame());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->data, "86401");
}

TEST_F(PrinterEmulatorTest, DeviceCanBeClosedAndReopenedLikeASerialPort)
{
    for (std::uint8_t seq = 0x21; seq < 0x24; ++seq) {
        // Each pass opens the device again. A new sequence byte each time makes every request run,
        // three in all.
        SerialClient client(device);  // exclusive, as the driver opens it
        client.Write(BuildRequestFrame(seq, cmd::kGetStatus, ""));
        const auto reply = ParseReplyFrame(client.ReadFrame());
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->seq, seq);
    }
    EXPECT_EQ(emulator.ExecutedCount(cmd::kGetStatus), 3);
}

TEST_F(PrinterEmulatorTest, ClosingLiftsExclusiveUse)
{
    {
        SerialClient driver(device, /*exclusive=*/true);
        driver.Write(kGetStatusRequest);
        ASSERT_EQ(driver.ReadFrame(), kGetStatusReply);
    }
    // Waits until the worker has handled the close before the device is opened again.
    ASSERT_TRUE(log.WaitFor(kClosedLine));
    // Without this a user other than root could not open the device again.
    SerialClient next(device, /*exclusive=*/false);
    int exclusive = -1;
    // TIOCGEXCL reports whether exclusive use is set, and it must read 0 after the exclusive
    // client closed.
    ASSERT_EQ(::ioctl(next.Fd(), TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
}

TEST_F(PrinterEmulatorTest, ReplyToAHostThatClosedIsDropped)
{
    // One SYN with a 60 s interval holds the reply far past the client's life.
    emulator.InjectSyn(1, 60'000);  // the printer is busy far longer than the host waits
    {
        SerialClient gone(device);
        gone.Write(kGetStatusRequest);
        ASSERT_TRUE(emulator.WaitForRequests(1, kReadLimit));
    }
    // Once the host is gone, the worker logs that it dropped the unsent rest.
    ASSERT_TRUE(log.WaitFor("-- rest of the reply dropped"));
    SerialClient next(device);
    next.Write(BuildRequestFrame(0x22, cmd::kSessionSeconds, ""));
    std::string skipped;
    const auto reply = ParseReplyFrame(next.ReadFrame(&skipped));
    ASSERT_TRUE(reply);
    // Nothing of the dropped reply reaches the next host ahead of its own frame.
    EXPECT_EQ(skipped, "");
    EXPECT_EQ(reply->cmd, cmd::kSessionSeconds);
}

TEST_F(PrinterEmulatorTest, StopEndsALongPause)
{
    emulator.InjectTornFrame(60'000);
    SerialClient client(device);
    client.Write(kGetStatusRequest);
    ASSERT_TRUE(emulator.WaitForRequests(1, kReadLimit));
    // Stop must cut the 60 s gap short and leave no device path behind.
    emulator.Stop();  // returns without waiting out the gap
    EXPECT_EQ(emulator.DevicePath(), "");
}

TEST(PrinterEmulatorLifecycleTest, StartsOnceStopsTwiceAndRestarts)
{
    PrinterEmulator emulator;
    const std::string first = emulator.Start();
    EXPECT_EQ(emulator.DevicePath(), first);
    // A second Start while running throws logic_error. Calling Stop twice does no harm, and a
    // restart gives a working device.
    EXPECT_THROW(emulator.Start(), std::logic_error);
    emulator.Stop();
    emulator.Stop();
    EXPECT_EQ(emulator.DevicePath(), "");

    const std::string second = emulator.Start();
    SerialClient client(second);
    client.Write(kGetStatusRequest);
    EXPECT_EQ(client.ReadFrame(), kGetStatusReply);
    EXPECT_EQ(emulator.ExecutedCount(cmd::kGetStatus), 1);
}

TEST_F(PrinterEmulatorTest, LogsRequestAndReply)
{
    SerialClient client(device);
    client.Write(kGetStatusRequest);
    client.ReadFrame();
    // Each log line holds the direction, the bytes in hex, and the bytes as text with '.' for
    // unprintable ones. The request line ends with what became of the request.
    const std::string tx = "TX 01 2B 21 4A 04 00 00 00 00 00 00 05 30 30 39 3F 03  |.+!J........009?.|";
    ASSERT_TRUE(log.WaitFor(tx));
    const std::vector<std::string> lines = log.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "RX 01 24 21 4A 05 30 30 39 34 03  |.$!J.0094.|  executed");
    EXPECT_EQ(lines[1], tx);
}

}  // namespace
}  // namespace emu
