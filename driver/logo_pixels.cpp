/*
 * Decodes hex text two characters at a time, and each pair yields eight pixel characters with
 * inverted bits.
 */
#include "logo_pixels.h"

#include <stdexcept>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string LogoPixelsFromHex(const std::string& hex, bool strict)
{
    std::string pixels;
    // The condition i + 1 < size skips a trailing odd character.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        // This value is meaningless when a digit is -1, and the check below then replaces it with
        // 0.
        int value = high * 16 + low;
        if (high < 0 || low < 0) {
            if (strict) throw std::invalid_argument("'0x" + hex.substr(i, 2) + "' is not a valid integer value");
            value = 0;
        }
        // "A0" is 0b10100000 and gives "01011111".
        for (int bit = 7; bit >= 0; --bit) pixels += (value >> bit) & 1 ? '0' : '1';
    }
    return pixels;
}
