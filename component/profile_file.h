#pragma once

#include <string>

// One key of a Windows profile (INI) file, the form of the component's
// settings file. The file's text is Windows-1251; section and key names match
// without regard to letter case. Paths may use '\' or '/' between folders.

// The longest value a read returns; longer values are cut to it.
inline constexpr std::size_t kIniValueLimit = 199;

// The value, or the empty text when the file, section or key is missing or
// the file cannot be read.
std::u16string ReadIniString(const std::u16string& file, const std::u16string& section, const std::u16string& key);

// Creates the file's folder when it is missing (one level only: its parent
// must exist), then writes the value. False when the write failed, and when
// the names or value cannot be written as one line: an empty section or key,
// a line break anywhere, ']' in the section or '=' in the key. A value with
// blanks at either end, or one that looks quoted, is written in quotes so it
// reads back unchanged.
bool WriteIniString(const std::u16string& file, const std::u16string& section, const std::u16string& key,
                    const std::u16string& value);
