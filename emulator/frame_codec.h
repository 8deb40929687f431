#pragma once
// Frames of the printer's serial protocol, seen from the printer's side.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace emu {

inline constexpr char kFrameStart = 0x01;
inline constexpr char kFrameEnd = 0x03;
inline constexpr char kStatusSeparator = 0x04;
inline constexpr char kChecksumEnd = 0x05;  // last byte under the checksum
inline constexpr char kNak = 0x15;
inline constexpr char kSyn = 0x16;

inline constexpr std::size_t kChecksumSize = 4;
inline constexpr std::size_t kStatusSize = 6;
// LEN counts from itself through the 0x05 byte, plus 0x20; a whole frame is LEN - 0x1A bytes.
inline constexpr std::uint8_t kLenOffset = 0x20;
inline constexpr std::uint8_t kMinRequestLen = 0x24;  // no data
inline constexpr std::uint8_t kMinReplyLen = 0x2B;    // no data, status only
inline constexpr std::size_t kMaxRequestData = 0xFF - kMinRequestLen;
inline constexpr std::size_t kMaxReplyData = 0xFF - kMinReplyLen;

using StatusBytes = std::array<std::uint8_t, kStatusSize>;

// Sum of the bytes, low 16 bits as four characters 0x30 + nibble, most significant first.
std::string FrameChecksum(std::string_view bytes);

// Whole frame size for a LEN byte (request and reply alike); 0 for a LEN below 0x20.
std::size_t FrameSizeForLen(std::uint8_t len);

struct RequestFrame {
    std::uint8_t seq = 0;
    std::uint8_t cmd = 0;
    std::string data;
};

enum class ScanStatus {
    kNeedMore,  // the buffer holds no complete frame yet (garbage before 0x01 is already gone)
    kFrame,     // a sound request frame was taken
    kCorrupt,   // a frame-like run was taken that fails LEN, markers or checksum
};

struct ScanResult {
    ScanStatus status = ScanStatus::kNeedMore;
    std::string raw;                    // the bytes taken for this frame
    std::optional<RequestFrame> frame;  // set for kFrame
};

// Takes the next request frame off the front of a receive buffer.
ScanResult TakeRequest(std::string& buffer);

// Request frame as a host sends it (for clients and tests).
std::string BuildRequestFrame(std::uint8_t seq, std::uint8_t cmd, std::string_view data);

// Reply frame: 01 LEN SEQ CMD data 04 S0..S5 05 BCC 03. Throws std::length_error past kMaxReplyData.
std::string BuildReplyFrame(std::uint8_t seq, std::uint8_t cmd, std::string_view data, const StatusBytes& status);

// Writes into a built frame a checksum over what it now holds (after its bytes were changed).
void RestampChecksum(std::string& frame);

struct ReplyFrame {
    std::uint8_t seq = 0;
    std::uint8_t cmd = 0;
    std::string data;
    StatusBytes status{};
};

// Reads a complete reply frame (exactly one, from its 0x01); nullopt when its length, markers or
// checksum do not hold.
std::optional<ReplyFrame> ParseReplyFrame(std::string_view frame);

}  // namespace emu
