#pragma once
// Faults waiting for the next requests, and how a reply goes onto the line with them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace emu {

// Wait delayMs, then send bytes.
struct LineOutput {
    std::string bytes;
    int delayMs = 0;

    friend bool operator==(const LineOutput&, const LineOutput&) = default;
};

struct FaultPlan {
    // Before the request is run: NAK it (the request counts as not received).
    int naks = 0;
    // After the request is run: send nothing (the reply is lost on the line).
    int silences = 0;
    // Raised on the next reply the printer composes (kept with it if that reply is repeated).
    std::vector<int> flagsOnNextReply;

    // On the way out, each used by the next reply sent.
    int badChecksums = 0;
    int synCount = 0;
    int synIntervalMs = 0;
    std::string strayBytes;
    // Further replies after the next one that get the same stray bytes.
    int strayRepeats = 0;
    std::optional<int> tornGapMs;
    bool truncate = false;
    std::optional<std::uint8_t> lenByte;
    // The whole reply waits this long before its first byte (a printer slower than the host's
    // time-out).
    int replyDelayMs = 0;
};

// The line outputs of one reply frame with the pending transport faults applied (and used up):
// SYN bytes, stray bytes, then the frame, changed, torn or cut as planned.
std::vector<LineOutput> DeliverReply(std::string frame, FaultPlan& plan);

}  // namespace emu
