#include "tk530kz.h"

#include "frame_checksum.h"

#include <cstring>

namespace {

constexpr uint8_t kStart = 0x01;
constexpr uint8_t kEnd = 0x03;
constexpr uint8_t kNak = 0x15;
constexpr uint8_t kSyn = 0x16;
constexpr int kAttempts = 5;
constexpr int kByteReads = 9;
constexpr int kFrameReads = 100;
// Shortest reply: 0x01 LEN SEQ CMD 0x04 six status bytes 0x05 four BCC bytes 0x03.
constexpr int kMinReplyBytes = 17;
constexpr int kUtilityPauseMs = 60;

}  // namespace

uint8_t TK530KZ::NextSequence()
{
    sequence = sequence >= 0x3D ? 0x20 : static_cast<uint8_t>(sequence + 1);
    return sequence;
}

void TK530KZ::PauseAfterFailure()
{
    if (build == DriverBuild::Utility && pause) pause(kUtilityPauseMs);
}

bool TK530KZ::ExchangeFrame(uint8_t* request, int n, std::string& reply)
{
    transportError = 0;
    if (!port->open) {
        transportError = 103;
        return false;
    }
    const uint8_t count = static_cast<uint8_t>(n);
    lastCommand = request[3];
    std::memset(receiveBuffer, 0, sizeof receiveBuffer);
    NextSequence();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(exchangeTimeLimitMs);

    for (int attempt = 0; attempt < kAttempts && std::chrono::steady_clock::now() < deadline; ++attempt) {
        request[1] = static_cast<uint8_t>(0x1F + count);
        request[2] = sequence;
        const auto bcc = FrameChecksum(request, 1, count);
        port->Write(request, count);
        port->Write(bcc.data(), 4);
        port->WriteByte(kEnd);

        bool failed = false;
        bool badFrame = false;
        for (int read = 0; read < kByteReads; ++read) {
            uint8_t byte = 0;
            if (port->Read(&byte, 1) != 1) {
                transportError = 103;
                failed = true;
                PauseAfterFailure();
                break;
            }
            if (byte == kNak) {
                failed = true;
                PauseAfterFailure();
                break;
            }
            if (byte == kSyn) {
                PauseAfterFailure();
                // The printer is busy: 8 further reads follow, until the exchange's time is up.
                if (std::chrono::steady_clock::now() < deadline) read = 0;
                continue;
            }
            if (byte == kStart) {
                if (ReceiveFrame(reply, deadline)) {
                    transportError = 0;
                    return true;
                }
                badFrame = true;
            }
        }
        if (!failed && !badFrame) break;
    }
    transportError = 5;
    return false;
}

bool TK530KZ::ReceiveFrame(std::string& reply, std::chrono::steady_clock::time_point deadline)
{
    // What does not arrive is judged as zeros, never as the rest of an earlier frame.
    std::memset(receiveBuffer, 0, sizeof receiveBuffer);
    receiveBuffer[0] = kStart;
    port->Read(&receiveBuffer[1], 1);
    const int total = static_cast<uint8_t>(receiveBuffer[1] - 0x1A);
    int got = 2;
    for (int reads = 0; got < total && reads < kFrameReads && std::chrono::steady_clock::now() < deadline; ++reads)
        got += port->Read(&receiveBuffer[got], total - got);
    // A LEN byte too small to hold the status bytes is dropped like a bad checksum.
    if (total < kMinReplyBytes) return false;
    const auto bcc = FrameChecksum(receiveBuffer, 1, total - 5);
    if (std::memcmp(bcc.data(), &receiveBuffer[total - 5], 4) != 0) return false;
    statusBits->LoadStatusBits(&receiveBuffer[total - 12]);
    reply.assign(reinterpret_cast<const char*>(&receiveBuffer[4]), total - kMinReplyBytes);
    return true;
}
