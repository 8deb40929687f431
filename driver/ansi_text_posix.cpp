#include "ansi_text.h"

#include "cp1251.h"

// No system ANSI code page here: the printer's own code page stands for it.
std::u16string AnsiToWide(const std::string& text) { return Cp1251ToUtf16(text); }

std::string WideToAnsi(const std::u16string& text) { return Utf16ToCp1251(text); }
