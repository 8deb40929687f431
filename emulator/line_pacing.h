#pragma once
// Bytes take their time on a serial line: 10 bits each (start, 8 data, stop) at the line speed.
#include <chrono>
#include <cstddef>

namespace emu {

// Time on the wire of `bytes` at `baud`.
std::chrono::microseconds WireTime(std::size_t bytes, int baud);

class LinePacer {
public:
    void Enable(bool on) { enabled_ = on; }
    bool Enabled() const { return enabled_; }
    // Waits while `bytes` cross the line behind fd, at the speed its host set (no wait when
    // pacing is off or the speed is unknown).
    void Cross(int fd, std::size_t bytes) const;

private:
    bool enabled_ = false;
};

}  // namespace emu
