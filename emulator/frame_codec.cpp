/*
 * Frames commands and replies for the serial link and scans a receive buffer for request frames. A
 * frame is the start byte, LEN, SEQ, CMD, the data (for replies, a separator and the status
 * bytes), 0x05, a checksum and 0x03. LEN alone fixes the frame's size, and the checksum covers LEN
 * through 0x05. The builders, the request scanner and the reply parser share Frame,
 * FrameTrailerHolds and FrameSizeForLen, so both directions agree on this layout.
 */
#include "frame_codec.h"

#include <stdexcept>

namespace emu {
namespace {

constexpr std::size_t kTrailerSize = kChecksumSize + 1;  // BCC and 0x03

std::uint8_t Byte(std::string_view bytes, std::size_t index) { return static_cast<std::uint8_t>(bytes[index]); }

// Checks the LEN-derived layout shared by both directions: 0x05 before BCC, 0x03 last, BCC right.
bool FrameTrailerHolds(std::string_view frame)
{
    const std::size_t size = frame.size();
    // The start byte, LEN, 0x05 and the trailer are the least a frame can hold.
    if (size < 2 + 1 + kTrailerSize) return false;
    if (frame[size - 1] != kFrameEnd || frame[size - kTrailerSize - 1] != kChecksumEnd) return false;
    // The checksum covers LEN through 0x05, skipping only the start byte.
    const std::string_view covered = frame.substr(1, size - kTrailerSize - 1);
    return frame.substr(size - kTrailerSize, kChecksumSize) == FrameChecksum(covered);
}

std::string Frame(std::string body)
{
    // body runs from LEN through 0x05; LEN is filled here.
    body[0] = static_cast<char>(kLenOffset + body.size());
    std::string frame(1, kFrameStart);
    frame += body;
    frame += FrameChecksum(body);
    frame += kFrameEnd;
    return frame;
}

}  // namespace

std::string FrameChecksum(std::string_view bytes)
{
    unsigned sum = 0;
    for (char c : bytes) sum += static_cast<std::uint8_t>(c);
    std::string text(kChecksumSize, '0');
    for (std::size_t i = 0; i < kChecksumSize; ++i) {
        const unsigned shift = 4 * static_cast<unsigned>(kChecksumSize - 1 - i);
        // Each nibble becomes 0x30 plus its value, most significant first, so the values 10 to 15
        // map to the characters after '9' rather than to letters.
        text[i] = static_cast<char>(0x30 + ((sum >> shift) & 0xF));
    }
    return text;
}

std::size_t FrameSizeForLen(std::uint8_t len)
{
    // LEN - 0x20 bytes from LEN through 0x05, plus 0x01, BCC and 0x03.
    if (len < kLenOffset) return 0;
    return static_cast<std::size_t>(len) - kLenOffset + 1 + kTrailerSize;
}

ScanResult TakeRequest(std::string& buffer)
{
    const std::size_t start = buffer.find(kFrameStart);
    if (start == std::string::npos) {
        buffer.clear();
        return {};
    }
    // Bytes before the start byte are discarded; with no start byte at all the buffer is emptied.
    buffer.erase(0, start);
    if (buffer.size() < 2) return {};

    ScanResult result;
    const std::uint8_t len = Byte(buffer, 1);
    if (len < kMinRequestLen) {
        // No frame can be this short: give up the start byte and LEN, resync on what follows.
        result.status = ScanStatus::kCorrupt;
        result.raw = buffer.substr(0, 2);
        buffer.erase(0, 2);
        return result;
    }
    const std::size_t size = FrameSizeForLen(len);
    // A frame that is not yet complete stays in the buffer for the next Feed.
    if (buffer.size() < size) return {};

    result.raw = buffer.substr(0, size);
    // The whole LEN-sized span is consumed even when its trailer fails, so scanning resumes after
    // it.
    buffer.erase(0, size);
    if (!FrameTrailerHolds(result.raw)) {
        result.status = ScanStatus::kCorrupt;
        return result;
    }
    result.status = ScanStatus::kFrame;
    result.frame =
        RequestFrame{Byte(result.raw, 2), Byte(result.raw, 3), result.raw.substr(4, size - 4 - 1 - kTrailerSize)};
    return result;
}

std::string BuildRequestFrame(std::uint8_t seq, std::uint8_t cmd, std::string_view data)
{
    if (data.size() > kMaxRequestData) throw std::length_error("request data too long for a frame");
    // The first byte reserves LEN's place; Frame fills it once the body size is known.
    std::string body{'\0', static_cast<char>(seq), static_cast<char>(cmd)};
    body += data;
    body += kChecksumEnd;
    return Frame(std::move(body));
}

std::string BuildReplyFrame(std::uint8_t seq, std::uint8_t cmd, std::string_view data, const StatusBytes& status)
{
    if (data.size() > kMaxReplyData) throw std::length_error("reply data too long for a frame");
    std::string body{'\0', static_cast<char>(seq), static_cast<char>(cmd)};
    body += data;
    body += kStatusSeparator;
    for (std::uint8_t b : status) body += static_cast<char>(b);
    body += kChecksumEnd;
    return Frame(std::move(body));
}

void RestampChecksum(std::string& frame)
{
    if (frame.size() < 1 + kTrailerSize) throw std::length_error("not a frame");
    const std::size_t bccAt = frame.size() - kTrailerSize;
    // Only the checksum is replaced and LEN stays as it is, which lets DeliverReply send a wrong
    // LEN with a matching checksum.
    frame.replace(bccAt, kChecksumSize, FrameChecksum(std::string_view(frame).substr(1, bccAt - 1)));
}

std::optional<ReplyFrame> ParseReplyFrame(std::string_view frame)
{
    if (frame.size() < 2 || frame[0] != kFrameStart) return std::nullopt;
    const std::uint8_t len = Byte(frame, 1);
    // The frame must be exactly the size its LEN gives; a longer or shorter view is rejected.
    if (len < kMinReplyLen || frame.size() != FrameSizeForLen(len)) return std::nullopt;
    if (!FrameTrailerHolds(frame)) return std::nullopt;
    const std::size_t statusAt = frame.size() - kTrailerSize - 1 - kStatusSize;
    // The separator must sit just before the fixed-size status block; the data is whatever lies
    // between CMD and it.
    if (frame[statusAt - 1] != kStatusSeparator) return std::nullopt;
    ReplyFrame reply;
    reply.seq = Byte(frame, 2);
    reply.cmd = Byte(frame, 3);
    reply.data = std::string(frame.substr(4, statusAt - 1 - 4));
    for (std::size_t i = 0; i < kStatusSize; ++i) reply.status[i] = Byte(frame, statusAt + i);
    return reply;
}

}  // namespace emu
