/*
 * Unpacks six status bytes into 48 one-byte flags, least significant bit first, and renders them
 * back as a '0'/'1' text.
 */
#include "status_bits.h"

void StatusBits::ClearStatusBits() { flags.fill(0); }

void StatusBits::LoadStatusBits(const uint8_t* sixBytes)
{
    for (int flag = 0; flag < kCount; ++flag) flags[flag] = (sixBytes[flag / 8] >> (flag % 8)) & 1;
}

std::string StatusBits::StatusBitsText() const
{
    std::string text(kCount, '0');
    for (int flag = 0; flag < kCount; ++flag)
        if (flags[flag]) text[flag] = '1';
    return text;
}
