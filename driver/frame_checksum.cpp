/*
 * Sums the frame bytes and writes the low 16 bits as four nibble characters.
 */
#include "frame_checksum.h"

std::array<uint8_t, 4> FrameChecksum(const uint8_t* bytes, int from, int to)
{
    unsigned sum = 0;
    for (int i = from; i < to; ++i) sum += bytes[i];
    // A sum of 0x1A3 gives 0x30, 0x31, 0x3A, 0x33; nibble A becomes 0x3A, not 'A'.
    return {static_cast<uint8_t>(0x30 + ((sum >> 12) & 0xF)), static_cast<uint8_t>(0x30 + ((sum >> 8) & 0xF)),
            static_cast<uint8_t>(0x30 + ((sum >> 4) & 0xF)), static_cast<uint8_t>(0x30 + (sum & 0xF))};
}
