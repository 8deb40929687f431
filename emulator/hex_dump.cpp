/*
 * Formats bytes for the log as space-separated uppercase hex pairs, then between bars the same
 * bytes as text, with '.' for any byte outside 0x20..0x7E.
 */
#include "hex_dump.h"

namespace emu {

std::string HexDump(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    std::string text;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (!hex.empty()) hex += ' ';
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
        text += (b >= 0x20 && b < 0x7F) ? c : '.';
    }
    return hex + "  |" + text + "|";
}

}  // namespace emu
