#pragma once

#include <array>
#include <cstdint>
#include <string>

// The six status bytes of the last valid reply as 48 flags, flag = 8 * byte + bit.
class StatusBits {
public:
    static constexpr int kCount = 48;

    void ClearStatusBits();
    void LoadStatusBits(const uint8_t* sixBytes);
    // '1' or '0' per flag, flag 0 first.
    std::string StatusBitsText() const;

    uint8_t& operator[](int flag) { return flags[flag]; }
    uint8_t operator[](int flag) const { return flags[flag]; }

    std::array<uint8_t, kCount> flags{};
};
