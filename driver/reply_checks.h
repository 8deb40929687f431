#pragma once

#include <cstdint>
#include <string_view>

// Checks of caller fields and reply fields whose wrong value would change what the printer
// does or what the caller is told.

// One of the tax-group letters А Б В Г Д (cp1251 0xC0..0xC4), and nothing else.
bool IsTaxGroupLetter(std::string_view text);
// One Latin capital letter, and nothing else.
bool IsPaymentTypeLetter(std::string_view text);
// The decimals count of the tax-rate record: one digit, so that 10 to its power stays exact.
bool IsDecimalsCount(std::string_view text);
// The printer's switch text: exactly eight characters '0' or '1'.
bool IsSwitchText(std::string_view text);

// The printer clock's fields, each within its calendar range (the year is two digits).
struct ClockFields {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
};
bool IsClockInRange(const ClockFields& clock);
