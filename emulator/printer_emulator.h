#pragma once
// The emulated fiscal printer on a pseudo-terminal: a worker thread answers the host's requests.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "command_table.h"
#include "exchange_session.h"
#include "line_pacing.h"
#include "printer_state.h"
#include "unique_fd.h"

namespace emu {

class PtyPair;

// Receives one line per event: "RX ..." for a request, "TX ..." for bytes sent, "-- ..." else.
using LogSink = std::function<void(const std::string& line)>;

class PrinterEmulator {
public:
    PrinterEmulator();
    explicit PrinterEmulator(CommandTable table);
    ~PrinterEmulator();
    PrinterEmulator(const PrinterEmulator&) = delete;
    PrinterEmulator& operator=(const PrinterEmulator&) = delete;

    // Opens a pseudo-terminal pair and starts answering; returns the device path for the host.
    // Throws std::system_error if no pty can be had, std::logic_error if already started.
    std::string Start();
    // Stops the worker and closes the pty; safe to call more than once.
    void Stop();
    std::string DevicePath() const;
    // Set before Start; called from the worker thread.
    void SetLogSink(LogSink sink);
    // Set before Start: requests and replies take their wire time at the speed the host set.
    void SetLinePacing(bool on) { pacer_.Enable(on); }

    // Every request frame received (sound or not), in order; all bytes sent in answer to each.
    std::vector<std::string> Requests() const;
    std::vector<std::string> Replies() const;
    // How often a command was really run; a request repeated with the same SEQ is not run again.
    int ExecutedCount(std::uint8_t cmd) const;
    // Waits until at least count requests were received; false if the limit ran out first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    // Runs fn on the printer state under the emulator's lock.
    template <class Fn> decltype(auto) WithState(Fn&& fn)
    {
        std::lock_guard lock(mutex_);
        return std::forward<Fn>(fn)(session_.State());
    }

    // Faults, each used by the next request(s) received.
    void InjectNak(int times = 1);                  // NAK, request not run
    void InjectSyn(int count, int intervalMs = 0);  // SYN bytes before the next reply
    void InjectSilence(int times = 1);              // request run, reply withheld
    void InjectBadChecksum(int times = 1);          // request run, reply with a wrong BCC
    void InjectTornFrame(int gapMs);                // half the next reply, a pause, the rest
    void InjectTruncatedFrame();                    // half the next reply, the rest never
    void InjectLenByte(std::uint8_t len);           // next reply's LEN, checksum over what is sent
    void InjectLateReply(int delayMs);              // request run, its reply sent after delayMs
    // These bytes before each of the next `times` replies.
    void InjectStrayBytes(std::string bytes, int times = 1);
    // Each request from now on meets a random fault (late, lost, torn or cut reply, long SYN,
    // stray bytes) at this rate; 0 ends it. The counts drawn, in the order of RandomFault.
    void SetRandomFaults(double rate, std::uint32_t seed);
    std::array<int, kRandomFaultKinds> RandomFaultsDrawn() const;
    // Raised on the next reply the printer composes. Throws std::out_of_range for a bad flag.
    void SetFlagsOnNextReply(std::vector<int> flags);

    // Lasting conditions.
    void SetPaperOut(bool on);
    void SetCoverOpen(bool on);
    // Opens a shift that began this many seconds ago by the printer's clock.
    void SetSecondsSinceShiftStart(int seconds);
    // Forgets the last SEQ, as a printer that was switched off and on.
    void ResetSequence();
    // Hears the host only at this line speed (bits per second), as a printer set to one rate:
    // what arrives at any other speed is lost. 0, the default, hears every speed.
    void AnswerOnlyAt(int baud);
    // Forgets the requests, replies and run counts recorded so far.
    void ClearRecords();

private:
    template <class Fn> void WithFaults(Fn&& fn)
    {
        std::lock_guard lock(mutex_);
        fn(session_.Faults());
    }
    enum class Outcome { kDone, kStopped, kHostClosed };

    void Run();
    Outcome ReceiveAvailable();
    Outcome Send(const LineOutput& output);
    // Waits ms, cut short by Stop or by the host closing the device.
    Outcome Pause(int ms);
    bool HostClosed();
    void Log(const std::string& line) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable requestsArrived_;
    ExchangeSession session_;
    LogSink log_;
    LinePacer pacer_;

    std::unique_ptr<PtyPair> pty_;
    UniqueFd wakeRead_;
    UniqueFd wakeWrite_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> onlySpeed_{0};
    std::thread worker_;
};

}  // namespace emu
