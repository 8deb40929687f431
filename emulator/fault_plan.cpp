#include "fault_plan.h"

#include "frame_codec.h"

namespace emu {

std::vector<LineOutput> DeliverReply(std::string frame, FaultPlan& plan)
{
    std::vector<LineOutput> outputs;
    // A busy printer sends SYN at intervals until its reply is ready, one interval after the last.
    for (int i = 0; i < plan.synCount; ++i) outputs.push_back({std::string(1, kSyn), plan.synIntervalMs});
    int pendingDelay = (plan.synCount > 0 ? plan.synIntervalMs : 0) + plan.replyDelayMs;
    plan.replyDelayMs = 0;
    plan.synCount = 0;
    plan.synIntervalMs = 0;
    const auto send = [&](std::string bytes, int delayMs) {
        outputs.push_back({std::move(bytes), pendingDelay + delayMs});
        pendingDelay = 0;
    };

    if (!plan.strayBytes.empty()) send(plan.strayBytes, 0);
    if (plan.strayRepeats > 0)
        --plan.strayRepeats;
    else
        plan.strayBytes.clear();

    if (plan.lenByte) {
        frame[1] = static_cast<char>(*plan.lenByte);
        RestampChecksum(frame);  // the checksum fits what is sent, so only LEN is wrong
        plan.lenByte.reset();
    }
    if (plan.badChecksums > 0) {
        --plan.badChecksums;
        frame[frame.size() - 2] ^= 0x01;  // last BCC character
    }

    const std::size_t half = frame.size() / 2;
    if (plan.truncate) {
        send(frame.substr(0, half), 0);
    } else if (plan.tornGapMs) {
        send(frame.substr(0, half), 0);
        send(frame.substr(half), *plan.tornGapMs);
    } else {
        send(std::move(frame), 0);
    }
    plan.truncate = false;
    plan.tornGapMs.reset();
    return outputs;
}

}  // namespace emu
