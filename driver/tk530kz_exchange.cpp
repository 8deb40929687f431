#include "tk530kz.h"

#include "command_bytes.h"
#include "frame_checksum.h"
#include "result_codes.h"

#include <cstring>

namespace {

constexpr uint8_t kStart = 0x01;
constexpr uint8_t kEnd = 0x03;
constexpr uint8_t kNak = 0x15;
constexpr uint8_t kSyn = 0x16;
constexpr uint8_t kLastSequence = 0x3D;
constexpr uint8_t kFirstSequence = 0x20;
constexpr int kAttempts = 5;
constexpr int kByteReads = 9;
// Shortest reply: 0x01 LEN SEQ CMD 0x04 six status bytes 0x05 four BCC bytes 0x03.
constexpr int kMinReplyBytes = 17;
constexpr int kUtilityPauseMs = 60;
// Reads of a line that keeps sending after a torn frame, before the resend goes out anyway.
constexpr int kQuietReads = 16;

}  // namespace

uint8_t TK530KZ::NextSequence()
{
    sequence = sequence >= kLastSequence ? kFirstSequence : static_cast<uint8_t>(sequence + 1);
    return sequence;
}

void TK530KZ::PauseAfterFailure()
{
    if (build == DriverBuild::Utility && pause) pause(kUtilityPauseMs);
}

bool TK530KZ::WithinTimeLimit(std::chrono::steady_clock::time_point started) const
{
    return std::chrono::steady_clock::now() - started < std::chrono::milliseconds(exchangeTimeLimitMs);
}

void TK530KZ::AwaitQuietLine()
{
    // The rest of a torn frame, or a reply behind stray bytes, may still come: with the request
    // resent at once, those bytes would use up the read budget of the resend as stray bytes.
    uint8_t ignored[ComPort::kMaxRead];
    for (int read = 0; read < kQuietReads && port->Read(ignored, sizeof ignored) > 0; ++read) { }
}

bool TK530KZ::BeginPortSession()
{
    if (!port->open) return false;
    if (sessionOpening == port->openings) return true;
    // The printer may still hold the last reply of an earlier program, stored under the very
    // sequence byte the next request will carry, and would answer that request from it without
    // running it. A status request under the present byte (which the next request never reuses)
    // leaves the printer holding a byte of ours; its reply may be a stored one of any command.
    uint8_t status[] = {kStart, 0x20, 0x20, kGetStatus, 0x05};
    std::string ignored;
    if (!ExchangeAttempts(status, sizeof status, ignored, false)) return false;
    sessionOpening = port->openings;
    return true;
}

bool TK530KZ::ExchangeFrame(uint8_t* request, int n, std::string& reply)
{
    transportError = ResultCode::kOk;
    if (!port->open) {
        transportError = ResultCode::kNoLink;
        return false;
    }
    lastCommand = request[3];
    std::memset(receiveBuffer, 0, sizeof receiveBuffer);
    if (!BeginPortSession()) {
        transportError = ResultCode::kNoData;
        return false;
    }
    NextSequence();
    return ExchangeAttempts(request, n, reply, true);
}

bool TK530KZ::ExchangeAttempts(uint8_t* request, int n, std::string& reply, bool sameCommand)
{
    const uint8_t count = static_cast<uint8_t>(n);
    const auto started = std::chrono::steady_clock::now();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        request[1] = static_cast<uint8_t>(0x1F + count);
        request[2] = sequence;
        const auto bcc = FrameChecksum(request, 1, count);
        // Whatever still waits on the line answers an earlier request.
        port->DiscardInput();
        port->Write(request, count);
        port->Write(bcc.data(), 4);
        port->WriteByte(kEnd);

        bool failed = false;
        for (int read = 0; read < kByteReads && !failed; ++read) {
            uint8_t byte = 0;
            if (port->Read(&byte, 1) != 1) {
                transportError = ResultCode::kNoLink;
                failed = true;
                PauseAfterFailure();
            } else if (byte == kNak) {
                failed = true;
                PauseAfterFailure();
            } else if (byte == kSyn) {
                PauseAfterFailure();
                // The printer is busy (printing a long report sends SYN for minutes): 8 further
                // reads follow, as long as the line has not sent SYN for longer than the limit.
                if (WithinTimeLimit(started)) read = 0;
            } else if (byte == kStart) {
                switch (ReceiveFrame(reply, request[2], sameCommand ? request[3] : std::optional<uint8_t>())) {
                case FrameOutcome::Valid:
                    transportError = ResultCode::kOk;
                    return true;
                // A frame that stops part way: drop it and resend under the same sequence byte, so
                // the printer answers from its stored reply and runs nothing twice.
                case FrameOutcome::Torn:
                    failed = true;
                    AwaitQuietLine();
                    break;
                // A bad checksum, or a sound reply to an earlier request: keep reading.
                case FrameOutcome::Bad:
                case FrameOutcome::Stale:
                    break;
                }
            }
        }
        // Stray bytes used up the reads: the reply may be right behind them, the command run.
        // Resent under the same sequence byte, it is answered from the printer's stored reply.
        if (!failed) {
            if (!WithinTimeLimit(started)) break;
            AwaitQuietLine();
        }
    }
    transportError = ResultCode::kNoData;
    return false;
}

TK530KZ::FrameOutcome TK530KZ::ReceiveFrame(std::string& reply, uint8_t seq, std::optional<uint8_t> command)
{
    // What does not arrive is judged as zeros, never as the rest of an earlier frame.
    std::memset(receiveBuffer, 0, sizeof receiveBuffer);
    receiveBuffer[0] = kStart;
    if (port->Read(&receiveBuffer[1], 1) != 1) return FrameOutcome::Torn;
    const int total = static_cast<uint8_t>(receiveBuffer[1] - 0x1A);
    for (int got = 2; got < total;) {
        const int read = port->Read(&receiveBuffer[got], total - got);
        if (read <= 0) return FrameOutcome::Torn;
        got += read;
    }
    // A LEN byte too small to hold the status bytes is dropped like a bad checksum.
    if (total < kMinReplyBytes) return FrameOutcome::Bad;
    const auto bcc = FrameChecksum(receiveBuffer, 1, total - 5);
    if (std::memcmp(bcc.data(), &receiveBuffer[total - 5], 4) != 0) return FrameOutcome::Bad;
    if (receiveBuffer[2] != seq || (command && receiveBuffer[3] != *command)) return FrameOutcome::Stale;
    statusBits->LoadStatusBits(&receiveBuffer[total - 12]);
    reply.assign(reinterpret_cast<const char*>(&receiveBuffer[4]), total - kMinReplyBytes);
    return FrameOutcome::Valid;
}
