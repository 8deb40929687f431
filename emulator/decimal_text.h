#pragma once
// Decimal numbers as the printer reads and prints them: fixed-point text <-> whole minor units.
#include <cstdint>
#include <string>
#include <string_view>

namespace emu {

// "12.50" -> 1250 for 2 decimals; "-3" -> -300; "+5.5" -> 550. Digits past `decimals` must be
// zeros (the printer cannot hold them). Throws std::invalid_argument for any other text and for
// a value beyond 15 digits.
std::int64_t ParseFixed(std::string_view text, int decimals);

// 1250 -> "12.50" for 2 decimals; -5 -> "-0.05".
std::string FormatFixed(std::int64_t value, int decimals);

// value * numerator / denominator, rounded half away from zero; denominator > 0. A result
// beyond +-kSaturation comes back as that bound, so callers can test it against their limits.
inline constexpr std::int64_t kSaturation = std::int64_t{1} << 62;
std::int64_t ScaleRounded(std::int64_t value, std::int64_t numerator, std::int64_t denominator);

// 10 to the power of decimals.
std::int64_t PowerOfTen(int decimals);

}  // namespace emu
