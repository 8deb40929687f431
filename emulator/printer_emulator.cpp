/*
 * Runs the emulated printer on a worker thread behind a pseudo-terminal. Start opens the pty pair
 * and a wake pipe and starts Run, which polls the master, the wake pipe and the host's close
 * events. Bytes read are fed to the session under mutex_. The outputs of each resulting exchange
 * are then written back outside the lock, with pacing, delays and a bounded wait for a host that
 * does not read. Queries and test controls reach the session under mutex_. Stop sets stopping_,
 * wakes the worker through the pipe, joins it, and only then releases the pty and the pipe.
 */
#include "printer_emulator.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "hex_dump.h"
#include "line_speed.h"
#include "pty_pair.h"

namespace emu {
namespace {

// A request whose bytes stop arriving is given up after this quiet time, as a printer's
// inter-byte time-out would; the host's resend then starts clean.
constexpr int kPartialRequestTimeoutMs = 500;
// A reply the host does not read (the pty buffer stays full) is dropped after this many waits.
constexpr int kMaxWriteStalls = 20;
constexpr int kWriteStallWaitMs = 50;

}  // namespace

PrinterEmulator::PrinterEmulator() : PrinterEmulator(DefaultCommandTable()) { }

PrinterEmulator::PrinterEmulator(CommandTable table) : session_(std::move(table)) { }

PrinterEmulator::~PrinterEmulator() { Stop(); }

std::string PrinterEmulator::Start()
{
    if (worker_.joinable()) throw std::logic_error("emulator already started");
    // The pair is kept local until the pipe exists, so a failing pipe2 leaves pty_ untouched and
    // the new pair is closed with its unique_ptr.
    auto pty = std::make_unique<PtyPair>(PtyPair::Open());
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    wakeRead_.Reset(wake[0]);
    wakeWrite_.Reset(wake[1]);
    pty_ = std::move(pty);
    // Cleared again so that a Start after Stop does not see the old stop request.
    stopping_ = false;
    worker_ = std::thread(&PrinterEmulator::Run, this);
    return pty_->SlavePath();
}

void PrinterEmulator::Stop()
{
    if (!worker_.joinable()) return;
    // stopping_ is set before the wake byte, so whichever poll the byte ends finds the stop when
    // it checks. The write result is not needed, since the flag alone also ends Pause.
    stopping_ = true;
    const char wake = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_.Get(), &wake, 1);
    worker_.join();
    // Released only after the join, because the worker polls and writes these descriptors until it
    // returns.
    pty_.reset();
    wakeRead_.Reset();
    wakeWrite_.Reset();
}

// Empty before Start and after Stop.
std::string PrinterEmulator::DevicePath() const { return pty_ ? pty_->SlavePath() : std::string(); }

void PrinterEmulator::SetLogSink(LogSink sink) { log_ = std::move(sink); }

std::vector<std::string> PrinterEmulator::Requests() const
{
    std::lock_guard lock(mutex_);
    return session_.Requests();
}

std::vector<std::string> PrinterEmulator::Replies() const
{
    std::lock_guard lock(mutex_);
    return session_.Replies();
}

int PrinterEmulator::ExecutedCount(std::uint8_t cmd) const
{
    std::lock_guard lock(mutex_);
    return session_.ExecutedCount(cmd);
}

bool PrinterEmulator::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    // Notified from ReceiveAvailable once Feed returns records. The predicate recounts under
    // mutex_, and the call returns false when the limit passes first.
    return requestsArrived_.wait_for(lock, limit, [&] { return session_.Requests().size() >= count; });
}

void PrinterEmulator::InjectNak(int times)
{
    // Adds to any NAKs still pending, whereas InjectSyn replaces both of its values.
    WithFaults([&](FaultPlan& f) { f.naks += times; });
}

void PrinterEmulator::InjectSyn(int count, int intervalMs)
{
    WithFaults([&](FaultPlan& f) {
        f.synCount = count;
        f.synIntervalMs = intervalMs;
    });
}

void PrinterEmulator::InjectSilence(int times)
{
    WithFaults([&](FaultPlan& f) { f.silences += times; });
}

void PrinterEmulator::InjectBadChecksum(int times)
{
    WithFaults([&](FaultPlan& f) { f.badChecksums += times; });
}

void PrinterEmulator::InjectStrayBytes(std::string bytes, int times)
{
    WithFaults([&](FaultPlan& f) {
        f.strayBytes = std::move(bytes);
        f.strayRepeats = times - 1;
    });
}

void PrinterEmulator::InjectTornFrame(int gapMs)
{
    WithFaults([&](FaultPlan& f) { f.tornGapMs = gapMs; });
}

void PrinterEmulator::InjectTruncatedFrame()
{
    WithFaults([](FaultPlan& f) { f.truncate = true; });
}

void PrinterEmulator::InjectLenByte(std::uint8_t len)
{
    WithFaults([&](FaultPlan& f) { f.lenByte = len; });
}

void PrinterEmulator::InjectLateReply(int delayMs)
{
    WithFaults([&](FaultPlan& f) { f.replyDelayMs = delayMs; });
}

void PrinterEmulator::SetFlagsOnNextReply(std::vector<int> flags)
{
    StatusFlags check;
    for (int flag : flags) check.Set(flag);  // a bad flag throws here, not in the worker
    WithFaults([&](FaultPlan& f) { f.flagsOnNextReply = std::move(flags); });
}

void PrinterEmulator::SetPaperOut(bool on)
{
    WithState([&](PrinterState& s) { s.device.paperOut = on; });
}

void PrinterEmulator::SetCoverOpen(bool on)
{
    WithState([&](PrinterState& s) { s.device.coverOpen = on; });
}

void PrinterEmulator::SetSecondsSinceShiftStart(int seconds)
{
    // Measured back from the printer's own clock, so 3600 makes the shift an hour old at the
    // moment of the call.
    WithState([&](PrinterState& s) { s.shift.start = s.clock.Now() - std::chrono::seconds(seconds); });
}

void PrinterEmulator::ResetSequence()
{
    std::lock_guard lock(mutex_);
    session_.ResetSequence();
}

// 0 answers at any speed. Otherwise ReceiveAvailable discards bytes that arrive while the host's
// line runs at another speed.
void PrinterEmulator::AnswerOnlyAt(int baud) { onlySpeed_ = baud; }

void PrinterEmulator::SetRandomFaults(double rate, std::uint32_t seed)
{
    std::lock_guard lock(mutex_);
    session_.SetRandomFaults(rate, seed);
}

std::array<int, kRandomFaultKinds> PrinterEmulator::RandomFaultsDrawn() const
{
    std::lock_guard lock(mutex_);
    return session_.RandomFaultsDrawn();
}

void PrinterEmulator::ClearRecords()
{
    std::lock_guard lock(mutex_);
    session_.ClearRecords();
}

void PrinterEmulator::Run()
{
    while (!stopping_) {
        bool partial;
        {
            std::lock_guard lock(mutex_);
            // Read under the lock. It chooses between a bounded poll and an unbounded one.
            partial = session_.HasPartialRequest();
        }
        pollfd fds[] = {{pty_->Master(), POLLIN, 0}, {wakeRead_.Get(), POLLIN, 0}, {pty_->CloseEvents(), POLLIN, 0}};
        const int ready = ::poll(fds, 3, partial ? kPartialRequestTimeoutMs : -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            Log(std::string("-- poll failed: ") + std::strerror(errno));
            return;
        }
        // A timeout can only happen with a partial request pending, so the bytes gathered so far
        // are dropped and the next request starts clean.
        if (ready == 0) {
            std::string dropped;
            {
                std::lock_guard lock(mutex_);
                dropped = session_.DropPartialRequest();
            }
            Log("-- incomplete request dropped: " + HexDump(dropped));
            continue;
        }
        // The wake byte means Stop, so the worker returns without reading further.
        if (fds[1].revents != 0) return;
        // Before reading, so that what a closed host left behind cannot reach the next one.
        if (fds[2].revents & POLLIN) HostClosed();
        if (fds[0].revents & POLLIN) {
            if (ReceiveAvailable() == Outcome::kStopped) return;
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Not expected while we hold the slave open; wait rather than spin.
            if (Pause(10) == Outcome::kStopped) return;
        }
    }
}

PrinterEmulator::Outcome PrinterEmulator::ReceiveAvailable()
{
    char buffer[512];
    // A read of zero or less is treated as nothing to do, and the loop polls again.
    const ssize_t n = ::read(pty_->Master(), buffer, sizeof buffer);
    if (n <= 0) return Outcome::kDone;
    if (const int only = onlySpeed_; only != 0) {
        // An unreadable speed counts as 0, which never matches a positive onlySpeed_: with --speed
        // 9600 and a host at 19200, the bytes are logged as lost.
        if (const int speed = LineSpeedBaud(pty_->Master()).value_or(0); speed != only) {
            Log("-- " + std::to_string(n) + " bytes lost at " + std::to_string(speed) + " bit/s");
            return Outcome::kDone;
        }
    }
    std::vector<ExchangeRecord> records;
    {
        std::lock_guard lock(mutex_);
        // Only Feed runs under the lock. The slow writes below run outside it, so queries and
        // WaitForRequests are not held up by output.
        records = session_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    if (!records.empty()) requestsArrived_.notify_all();
    for (const ExchangeRecord& record : records) {
        // The request's own wire time passes before the reply is sent, as on a real line.
        pacer_.Cross(pty_->Master(), record.request.size());
        Log("RX " + HexDump(record.request) + "  " + record.note);
        for (const LineOutput& output : record.outputs) {
            const Outcome outcome = Send(output);
            if (outcome == Outcome::kHostClosed) Log("-- rest of the reply dropped");
            // A stop or a closed host abandons the remaining outputs of this exchange and of any
            // later exchanges from the same read.
            if (outcome != Outcome::kDone) return outcome;
        }
    }
    return Outcome::kDone;
}

PrinterEmulator::Outcome PrinterEmulator::Send(const LineOutput& output)
{
    // A host that gave up and closed the device must not find this reply when it reopens.
    const Outcome ready = Pause(output.delayMs);
    // The delay is waited first, and output goes out only if the wait ended neither by a stop nor
    // by a close.
    if (ready != Outcome::kDone) return ready;
    pacer_.Cross(pty_->Master(), output.bytes.size());
    std::size_t done = 0;
    int stalls = 0;
    while (done < output.bytes.size()) {
        const ssize_t n = ::write(pty_->Master(), output.bytes.data() + done, output.bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // With the buffer full, waits up to kWriteStallWaitMs for room, at most kMaxWriteStalls
        // times (about one second in all). A wake byte ends the wait as a stop.
        if (n < 0 && errno == EAGAIN && stalls++ < kMaxWriteStalls) {
            pollfd fds[] = {{pty_->Master(), POLLOUT, 0}, {wakeRead_.Get(), POLLIN, 0}};
            if (::poll(fds, 2, kWriteStallWaitMs) > 0 && fds[1].revents != 0) return Outcome::kStopped;
            continue;
        }
        // Reached on another write error, a zero-byte write, or when the stalls run out; the
        // unwritten rest is dropped.
        Log("-- host does not read; dropped " + HexDump(std::string_view(output.bytes).substr(done)));
        break;
    }
    // Only the bytes actually written are logged as sent.
    if (done > 0) Log("TX " + HexDump(std::string_view(output.bytes).substr(0, done)));
    return Outcome::kDone;
}

PrinterEmulator::Outcome PrinterEmulator::Pause(int ms)
{
    // Even with ms at 0, the stop flag and close events are checked once before kDone is returned.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (stopping_) return Outcome::kStopped;
        if (HostClosed()) return Outcome::kHostClosed;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return Outcome::kDone;
        // Sleeps until the deadline, a wake byte or a close event, then goes round to check again.
        pollfd fds[] = {{wakeRead_.Get(), POLLIN, 0}, {pty_->CloseEvents(), POLLIN, 0}};
        ::poll(fds, 2, static_cast<int>(left.count()));
    }
}

bool PrinterEmulator::HostClosed()
{
    // The client is forgotten and logged only when close events were pending. Otherwise the answer
    // is false and nothing changes.
    if (!pty_->ConsumeCloseEvents()) return false;
    pty_->ForgetClient();
    Log("-- device closed by the host");
    return true;
}

void PrinterEmulator::Log(const std::string& line) const
{
    // Without a sink, lines are discarded.
    if (log_) log_(line);
}

}  // namespace emu
