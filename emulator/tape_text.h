#pragma once
// Texts the emulated printer prints itself, written as UTF-8 literals in the source and turned
// into the printer's cp1251 bytes: ASCII, the Russian alphabet with Ё and ё, and №.
#include <initializer_list>
#include <string>
#include <string_view>

namespace emu {

// A character outside that set becomes '?'.
std::string Cp1251(std::string_view utf8);

// Label left, value right, in a line of the tape's width (at least one blank between).
std::string TapeRow(const std::string& label, const std::string& value);
// The parts one after the other (appended: chains of + on literals warn under GCC 12).
std::string Concatenated(std::initializer_list<std::string_view> parts);

inline constexpr std::size_t kTapeWidth = 36;

}  // namespace emu
