#pragma once

#include <array>
#include <cstdint>

// Sum of bytes [from, to) as four characters 0x30 + nibble, most significant first.
std::array<uint8_t, 4> FrameChecksum(const uint8_t* bytes, int from, int to);
