/*
 * Converts between decimal text and integer minor units, and rescales amounts with rounding.
 * Values stay in int64 throughout; the 15-digit cap when parsing and the saturation bound when
 * scaling keep them away from the type's limits.
 */
#include "decimal_text.h"

#include <cstdlib>
#include <stdexcept>

namespace emu {

namespace {

constexpr std::size_t kMaxDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int64_t PowerOfTen(int decimals)
{
    std::int64_t power = 1;
    for (int i = 0; i < decimals; ++i) power *= 10;
    return power;
}

std::int64_t ParseFixed(std::string_view text, int decimals)
{
    const std::invalid_argument bad("not a number: " + std::string(text));
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) throw bad;
    // Integer digits plus the decimals appended below them make at most 15 digits, far inside
    // int64.
    if (whole.size() + static_cast<std::size_t>(decimals) > kMaxDigits) throw bad;
    std::int64_t value = 0;
    for (char c : whole) {
        if (!IsDigit(c)) throw bad;
        value = value * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (!IsDigit(c)) throw bad;
        if (i >= static_cast<std::size_t>(decimals) && c != '0') throw bad;
    }
    // Worked example: "12.5" with 2 decimals gives 12 from the whole part, then 125, then 1250
    // once the missing second fraction digit counts as 0.
    for (int i = 0; i < decimals; ++i)
        value = value * 10 + (static_cast<std::size_t>(i) < fraction.size() ? fraction[i] - '0' : 0);
    return negative ? -value : value;
}

std::string FormatFixed(std::int64_t value, int decimals)
{
    const std::int64_t power = PowerOfTen(decimals);
    // Negating through uint64 keeps the most negative int64 representable.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    std::string text = std::to_string(magnitude / power);
    if (decimals > 0) {
        std::string fraction = std::to_string(magnitude % power);
        // Left-pads the remainder: 5 with 2 decimals gives fraction "5", padded to "05", so
        // "0.05".
        text += '.' + std::string(decimals - fraction.size(), '0') + fraction;
    }
    return value < 0 ? "-" + text : text;
}

std::int64_t ScaleRounded(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    // The product is held in __int128 so value * numerator cannot overflow before the division;
    // e.g. 5*1/2 gives (5+1)/2 = 3, and -5 gives (-5-1)/2 = -3.
    const __int128 product = static_cast<__int128>(value) * numerator;
    const __int128 half = denominator / 2;
    const __int128 rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    const __int128 limit = kSaturation;
    return static_cast<std::int64_t>(rounded > limit ? limit : rounded < -limit ? -limit : rounded);
}

}  // namespace emu
