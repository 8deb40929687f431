#pragma once

#include <string>

// Windows-1251, the code page of the printer's texts and of the device log.
// Our own table, so the result is the same on every platform and locale.
// 0x98 has no character in the code page; it is carried as U+0098 (as
// Windows does), so every byte survives a round trip.

// The UTF-16 unit of one code-page byte.
char16_t Cp1251ToUnit(unsigned char byte);

// The code-page byte of a UTF-16 unit; false when the code page lacks it.
bool UnitToCp1251(char16_t unit, unsigned char& byte);

// The byte written for a unit that the code page lacks.
inline constexpr char kMissingCp1251Byte = '?';

// One unit per byte.
std::u16string Cp1251ToUtf16(const std::string& bytes);

// Each unit narrowed on its own: a surrogate pair gives two '?'.
std::string Utf16UnitsToCp1251(const std::u16string& text);

// Narrowed character by character: a valid surrogate pair is one character
// and gives one '?'.
std::string Utf16ToCp1251(const std::u16string& text);
