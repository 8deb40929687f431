#pragma once

#include <optional>
#include <string>

// Numbers to text and back, always in the classic locale: '.' as the decimal
// point, no grouping, whatever the machine's regional settings.

std::string IntToStr(int value);
std::u16string NumberToWString(int value);

// "7" -> "07"; any text not exactly one character long comes back unchanged.
std::string PadTwoDigits(const std::string& text);

// The most digits FormatDouble writes after the point: every double is exact
// within them, so further digits would all be zeros.
inline constexpr int kMaxFormatDecimals = 1074;

// Fixed-point text with `decimals` digits after the point (six when negative,
// no point when zero). The exact decimal value of the double is rounded half
// away from zero: 0.125 -> "0.13", 2.675 (stored just below) -> "2.67".
// Never an exponent; NaN and infinities give "nan", "inf" and "-inf".
std::string FormatDouble(double value, int decimals);

// An amount for a command's data, as FormatDouble writes it; nothing for NaN or
// an infinity, which would reach the printer as the text "nan" or "inf".
std::optional<std::string> AmountText(double value, int decimals);

// Read a number from the start of the text after leading white space; the rest
// is ignored ("12abc" -> 12, "12,50" -> 12). A text that does not begin with
// a number gives 0; a number beyond the type's range gives the type's limit.
int ParseInt(const std::string& text);
int ParseIntW(const std::u16string& text);
float ParseFloat(const std::string& text);
double ParseDouble(const std::string& text);

// The whole text, white space around it aside, is one number as ParseDouble
// reads it: "12.50", " 3 ", "-1e3"; not "12,50", "12abc", "abc", "inf" or "".
bool IsNumberText(const std::string& text);

// The empty text gives 0, anything else reads as ParseInt.
int ParseDigitsToInt(const std::string& text);

// Only the digits count: "COM3" -> 3; no digit at all gives 0.
int ParseDigitsOnlyToInt(const std::string& text);
