#pragma once

#include <string>

// Conversions between the ANSI code page (Windows-1251 on the systems served)
// and UTF-16. The empty text gives the empty text.
std::u16string AnsiToWide(const std::string& text);

// A character the code page lacks becomes '?'.
std::string WideToAnsi(const std::u16string& text);
