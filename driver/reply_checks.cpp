/*
 * Checks single caller and reply fields by length and character range. Each check is a pure
 * function on the inclusive InRange helper, so it passes only when both the length and every
 * checked character fit.
 */
#include "reply_checks.h"

#include <algorithm>

namespace {

constexpr unsigned char kFirstTaxLetter = 0xC0;  // А
constexpr unsigned char kLastTaxLetter = 0xC4;   // Д
constexpr std::size_t kSwitchCount = 8;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

bool IsTaxGroupLetter(std::string_view text)
{
    // The cast to unsigned char is needed because a plain char holding a byte above 0x7F would be
    // negative and fall below the range.
    return text.size() == 1 && InRange(static_cast<unsigned char>(text[0]), kFirstTaxLetter, kLastTaxLetter);
}

bool IsPaymentTypeLetter(std::string_view text) { return text.size() == 1 && InRange(text[0], 'A', 'Z'); }

bool IsDecimalsCount(std::string_view text) { return text.size() == 1 && InRange(text[0], '0', '9'); }

bool IsSwitchText(std::string_view text)
{
    return text.size() == kSwitchCount &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
}

bool IsClockInRange(const ClockFields& clock)
{
    return InRange(clock.day, 1, 31) && InRange(clock.month, 1, 12) && InRange(clock.year, 0, 99) &&
           InRange(clock.hour, 0, 23) && InRange(clock.minute, 0, 59) && InRange(clock.second, 0, 59);
}
