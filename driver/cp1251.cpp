/*
 * Converts between Windows-1251 bytes and UTF-16 units using fixed ranges and one table. Bytes
 * below 0x80 map to themselves, 0xC0..0xFF map to a contiguous letter block by offset, and
 * 0x80..0xBF are looked up in kUpperHalf. The reverse direction checks the same two ranges and
 * then searches the table. The string converters narrow through NarrowUnit, which writes
 * kMissingCp1251Byte for any unit UnitToCp1251 rejects.
 */
#include "cp1251.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Units of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

constexpr unsigned char kFirstUpper = 0x80;
constexpr unsigned char kFirstLetter = 0xC0;
constexpr char16_t kLetterA = 0x0410;   // А
constexpr char16_t kLetterYa = 0x044F;  // я

// These are the UTF-16 surrogate ranges; Utf16ToCp1251 uses them to spot a pair.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char NarrowUnit(char16_t unit)
{
    unsigned char byte = 0;
    return UnitToCp1251(unit, byte) ? static_cast<char>(byte) : kMissingCp1251Byte;
}

}  // namespace

char16_t Cp1251ToUnit(unsigned char byte)
{
    if (byte < kFirstUpper) return byte;
    // Byte 0xC5 gives 0x0410 + 5 = U+0415.
    if (byte >= kFirstLetter) return static_cast<char16_t>(kLetterA + (byte - kFirstLetter));
    // Byte 0x85 reads index 5.
    return kUpperHalf[byte - kFirstUpper];
}

bool UnitToCp1251(char16_t unit, unsigned char& byte)
{
    if (unit < kFirstUpper) {
        byte = static_cast<unsigned char>(unit);
        return true;
    }
    // U+0415 gives 0xC0 + 5 = 0xC5, the inverse of Cp1251ToUnit.
    if (unit >= kLetterA && unit <= kLetterYa) {
        byte = static_cast<unsigned char>(kFirstLetter + (unit - kLetterA));
        return true;
    }
    // The search is linear over the 64 entries, and the first match sets the byte.
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == unit) {
            byte = static_cast<unsigned char>(kFirstUpper + i);
            return true;
        }
    }
    // On false, byte is left as the caller passed it.
    return false;
}

std::u16string Cp1251ToUtf16(const std::string& bytes)
{
    // The string is sized up front so transform can write in place.
    std::u16string text(bytes.size(), u'\0');
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char c) { return Cp1251ToUnit(static_cast<unsigned char>(c)); });
    return text;
}

std::string Utf16UnitsToCp1251(const std::u16string& text)
{
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(), NarrowUnit);
    return bytes;
}

std::string Utf16ToCp1251(const std::u16string& text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a high unit followed by a low one counts as a pair. A lone surrogate falls through
        // to NarrowUnit and gives its own '?'. For example, 'a', high, low gives "a?".
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            bytes.push_back(kMissingCp1251Byte);
            ++i;
            continue;
        }
        bytes.push_back(NarrowUnit(text[i]));
    }
    return bytes;
}
