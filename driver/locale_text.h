#pragma once

#include <string>

// Byte-by-byte conversions through a named locale. Every caller names "rus",
// whose code page is Windows-1251; that table is used for any name, so the
// result does not depend on which locales the machine has installed.

// One unit per byte.
std::u16string StringToWString(const std::string& text, const std::string& locale = "rus");

// One byte per unit; a unit the code page lacks becomes '?'.
std::string WStringToString(const std::u16string& text, const std::string& locale = "rus");
