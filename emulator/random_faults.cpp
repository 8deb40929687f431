/*
 * Draws at most one fault per request from a seeded Mersenne Twister, so the same seed and rate
 * give the same run of faults, and counts each kind drawn.
 */
#include "random_faults.h"

namespace emu {
namespace {

constexpr int kSynIntervalMs = 100;

}  // namespace

int RandomFaultSource::Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

void RandomFaultSource::Plan(FaultPlan& plan)
{
    // The request meets a fault when a draw in [0, 1) is below the rate, so a rate of 0 never
    // faults and a rate of 1 always does.
    if (std::uniform_real_distribution<double>(0, 1)(rng_) >= rate_) return;
    const auto kind = static_cast<RandomFault>(Uniform(0, kRandomFaultKinds - 1));
    ++drawn_[static_cast<std::size_t>(kind)];
    switch (kind) {
    case RandomFault::kLateReply:
        plan.replyDelayMs = Uniform(450, 1500);
        break;
    case RandomFault::kLostReply:
        ++plan.silences;
        break;
    case RandomFault::kTornReply:
        plan.tornGapMs = Uniform(500, 1000);
        break;
    case RandomFault::kCutReply:
        plan.truncate = true;
        break;
    case RandomFault::kLongSyn:
        // From 5 to 30 SYN bytes, 100 ms apart, which is 0.5 to 3 s.
        plan.synCount = Uniform(5, 30);
        plan.synIntervalMs = kSynIntervalMs;
        break;
    case RandomFault::kStrayBytes:
        // Printable noise: never a frame start, NAK or SYN.
        plan.strayBytes.clear();
        for (int count = Uniform(6, 12); count > 0; --count) plan.strayBytes += static_cast<char>(Uniform(0x20, 0x7E));
        break;
    }
}

}  // namespace emu
