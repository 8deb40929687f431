/*
 * Converts UTF-8 literals into the printer's cp1251 bytes, and lays out tape rows by padding
 * between a label and a value.
 */
#include "tape_text.h"

namespace emu {

namespace {

char ToCp1251(char32_t c)
{
    if (c < 0x80) return static_cast<char>(c);
    // The letters А to я form one contiguous block in both encodings, so an offset maps them:
    // U+0410 becomes 0xC0 and U+044F becomes 0xFF.
    if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
    if (c == 0x0401) return static_cast<char>(0xA8);  // Ё
    if (c == 0x0451) return static_cast<char>(0xB8);  // ё
    if (c == 0x2116) return static_cast<char>(0xB9);  // №
    return '?';
}

}  // namespace

std::string Cp1251(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length. A stray continuation byte (0x80 to 0xBF) counts
        // as length 1 and becomes '?'. A sequence cut short at the end is decoded from the bytes
        // present.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        bytes += length == 1 && lead >= 0x80 ? '?' : ToCp1251(c);
        i += length;
    }
    return bytes;
}

std::string TapeRow(const std::string& label, const std::string& value)
{
    const std::size_t used = label.size() + value.size();
    // For a 10-byte label and a 5-byte value the gap is 21 and the row is 36 bytes. At 35 bytes or
    // more the gap is one blank, and the row may be longer than the tape.
    const std::size_t gap = used + 1 < kTapeWidth ? kTapeWidth - used : 1;
    return label + std::string(gap, ' ') + value;
}

std::string Concatenated(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

}  // namespace emu
