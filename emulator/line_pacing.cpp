/*
 * Converts a byte count into serial-line time and sleeps for that long at the speed the host set,
 * so pacing follows the real line.
 */
#include "line_pacing.h"

#include <thread>

#include "line_speed.h"

namespace emu {
namespace {

constexpr long long kBitsPerByte = 10;

}  // namespace

std::chrono::microseconds WireTime(std::size_t bytes, int baud)
{
    // Integer microseconds, truncated: 10 bytes at 9600 baud give 100 bits, and 100 * 1'000'000 /
    // 9600 gives 10416 µs.
    return std::chrono::microseconds(static_cast<long long>(bytes) * kBitsPerByte * 1'000'000 / baud);
}

void LinePacer::Cross(int fd, std::size_t bytes) const
{
    if (!enabled_ || bytes == 0) return;
    if (const auto baud = LineSpeedBaud(fd)) std::this_thread::sleep_for(WireTime(bytes, *baud));
}

}  // namespace emu
