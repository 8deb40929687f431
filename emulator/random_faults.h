#pragma once
// Faults drawn at random for a soak: each request meets one of them at the given rate.
#include <array>
#include <cstdint>
#include <random>

#include "fault_plan.h"

namespace emu {

enum class RandomFault {
    kLateReply,   // the reply comes after the host's read time-out, 450 to 1500 ms late
    kLostReply,   // the command runs, its reply never leaves the printer
    kTornReply,   // half the reply, a pause longer than a read time-out, then the rest
    kCutReply,    // half the reply, the rest never
    kLongSyn,     // SYN every 100 ms for 0.5 to 3 s before the reply
    kStrayBytes,  // 6 to 12 bytes of line noise right before the reply
};
inline constexpr std::size_t kRandomFaultKinds = 6;

class RandomFaultSource {
public:
    RandomFaultSource(double rate, std::uint32_t seed) : rate_(rate), rng_(seed) { }

    // Adds to plan the fault this request meets, if any.
    void Plan(FaultPlan& plan);
    // How often each kind was drawn, in the order of RandomFault.
    const std::array<int, kRandomFaultKinds>& Drawn() const { return drawn_; }

private:
    int Uniform(int low, int high);

    double rate_;
    std::mt19937 rng_;
    std::array<int, kRandomFaultKinds> drawn_{};
};

}  // namespace emu
