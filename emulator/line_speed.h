#pragma once
// The line speed the host set on its end of the pseudo-terminal.
namespace emu {

// Bits per second of the terminal behind fd (a pty master reports its slave's settings);
// 0 when it cannot be read or is not one of the standard rates.
int HostLineSpeed(int fd);

}  // namespace emu
