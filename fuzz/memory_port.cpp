// ComPort on a line held in memory: no device, no time-outs (a read with nothing pending returns
// at once, as a time-out would after 400 ms).
#include "com_port.h"
#include "frame_checksum.h"
#include "memory_port.h"

#include <algorithm>
#include <cstring>

const ComPort::Handle ComPort::kNullHandle = -2;
const ComPort::Handle ComPort::kInvalidHandle = -1;

namespace {

constexpr uint8_t kEnd = 0x03;
constexpr std::size_t kStatusBytes = 6;

// The next input chunk: one length byte, then that many bytes (fewer at the input's end).
std::string TakeChunk(MemoryLine& line)
{
    if (line.position >= line.size) return {};
    const std::size_t length = line.data[line.position++];
    const std::size_t n = std::min(length, line.size - line.position);
    std::string chunk(reinterpret_cast<const char*>(line.data + line.position), n);
    line.position += n;
    return chunk;
}

// A sound reply to `request`: 01 LEN SEQ CMD data 04 S0..S5 05 BCC 03.
std::string FramedReply(const std::string& request, std::string chunk)
{
    std::string status(kStatusBytes, '\0');
    for (std::size_t i = 0; i < kStatusBytes && !chunk.empty(); ++i) {
        status[i] = chunk.back();
        chunk.pop_back();
    }
    chunk.resize(std::min<std::size_t>(chunk.size(), 200));
    std::string frame;
    frame += '\x01';
    frame += static_cast<char>(0x20 + 3 + chunk.size() + 1 + kStatusBytes + 1);
    frame += request[2];
    frame += request[3];
    frame += chunk;
    frame += '\x04';
    frame += status;
    frame += '\x05';
    const auto bcc = FrameChecksum(reinterpret_cast<const uint8_t*>(frame.data()), 1, static_cast<int>(frame.size()));
    frame.append(reinterpret_cast<const char*>(bcc.data()), bcc.size());
    frame += static_cast<char>(kEnd);
    return frame;
}

void RequestComplete(MemoryLine& line)
{
    if (line.request.size() < 4) return;
    line.pending += line.framed ? FramedReply(line.request, TakeChunk(line)) : TakeChunk(line);
}

}  // namespace

MemoryLine& TheLine()
{
    static MemoryLine line;
    return line;
}

std::string ComPortDevicePath(int number) { return "memory" + std::to_string(number); }

ComPort::~ComPort() = default;

bool ComPort::Open(int number)
{
    portNumber = number;
    handle = 1;
    open = true;
    ++openings;
    return true;
}

bool ComPort::Close()
{
    handle = kNullHandle;
    open = false;
    return true;
}

bool ComPort::Configure()
{
    baudRate = BaudFromIndex(baudRate);
    return true;
}

bool ComPort::SetTimeouts() { return true; }

int ComPort::Write(const uint8_t* bytes, int count)
{
    MemoryLine& line = TheLine();
    for (int i = 0; i < count; ++i) {
        line.request += static_cast<char>(bytes[i]);
        // LEN tells the request's size: LEN - 0x1F bytes through 0x05, four BCC characters, 0x03.
        if (line.request.size() >= 2 &&
            line.request.size() == static_cast<std::size_t>(static_cast<uint8_t>(line.request[1]) - 0x1F + 5)) {
            RequestComplete(line);
            line.request.clear();
        }
    }
    return count;
}

int ComPort::Read(uint8_t* buffer, int count)
{
    CheckReadCount(count);
    MemoryLine& line = TheLine();
    const int n = static_cast<int>(std::min<std::size_t>(count, line.pending.size()));
    std::memcpy(buffer, line.pending.data(), n);
    line.pending.erase(0, n);
    return n;
}

void ComPort::DiscardInput() { TheLine().pending.clear(); }
