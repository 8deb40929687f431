#pragma once
// The printer's side of the exchange, without any I/O: bytes in, line outputs out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_table.h"
#include "fault_plan.h"
#include "printer_state.h"
#include "random_faults.h"

namespace emu {

// What became of one request frame.
struct ExchangeRecord {
    std::string request;  // the frame's bytes as received
    std::string note;     // for the log: executed, repeated, NAK, ...
    std::vector<LineOutput> outputs;
};

class ExchangeSession {
public:
    explicit ExchangeSession(CommandTable table = DefaultCommandTable());

    // Takes received bytes; returns one record per request frame completed by them.
    std::vector<ExchangeRecord> Feed(std::string_view bytes);

    // A request begun but not complete (its sender went quiet): the caller may drop it.
    bool HasPartialRequest() const { return !buffer_.empty(); }
    std::string DropPartialRequest();

    PrinterState& State() { return state_; }
    const PrinterState& State() const { return state_; }
    FaultPlan& Faults() { return faults_; }

    // Every request frame received (sound or not), in order, and all bytes sent for each.
    const std::vector<std::string>& Requests() const { return requests_; }
    const std::vector<std::string>& Replies() const { return replies_; }
    // How often a command was really run (a repeated SEQ does not run it).
    int ExecutedCount(std::uint8_t cmd) const { return executed_[cmd]; }

    // Forget the last sequence byte, as after a power cycle: the next request always runs.
    void ResetSequence();
    // Forget the requests, replies and run counts recorded so far (the state stays).
    void ClearRecords();
    // From now on each request meets a random fault at this rate (0 ends it).
    void SetRandomFaults(double rate, std::uint32_t seed);
    std::array<int, kRandomFaultKinds> RandomFaultsDrawn() const;

private:
    ExchangeRecord Answer(const RequestFrame& frame);
    std::string Execute(const RequestFrame& frame);

    CommandTable table_;
    PrinterState state_;
    FaultPlan faults_;
    std::optional<RandomFaultSource> random_;
    std::string buffer_;
    std::optional<std::uint8_t> lastSeq_;
    std::string lastReply_;
    std::array<int, 256> executed_{};
    std::vector<std::string> requests_;
    std::vector<std::string> replies_;
};

}  // namespace emu
