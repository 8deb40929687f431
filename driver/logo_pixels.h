#pragma once

#include <string>

// A logo row as the printer sends it back, hex text, decoded to one character per pixel, bit 7
// of each byte first: '0' for a set bit, '1' for a clear one. A last single character is
// ignored. A pair that is not hex reads as 0, or, when strict (the utility's integer
// conversion), throws std::invalid_argument.
std::string LogoPixelsFromHex(const std::string& hex, bool strict);
