#pragma once
// The speed the host set on its end of the pseudo-terminal, as a real line would run at it.
#include <optional>

namespace emu {

// Bits per second from the terminal settings behind fd (the master reads the host's settings);
// nothing when they cannot be read or name no rate.
std::optional<int> LineSpeedBaud(int fd);

}  // namespace emu
