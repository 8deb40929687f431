#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

#include "locale_text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The white space that strtol and strtod skip in the classic locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct Cursor {
    const char* pos;
    const char* end;
    bool AtDigit() const { return pos != end && IsDigit(*pos); }
};

Cursor SkipSpace(const std::string& text)
{
    Cursor cur{text.data(), text.data() + text.size()};
    while (cur.pos != cur.end && IsSpace(*cur.pos)) ++cur.pos;
    return cur;
}

// Consumes an optional sign; true when it was '-'.
bool TakeSign(Cursor& cur)
{
    if (cur.pos == cur.end || (*cur.pos != '+' && *cur.pos != '-')) return false;
    return *cur.pos++ == '-';
}

// Consumes digits; returns how many.
int SkipDigits(Cursor& cur)
{
    int count = 0;
    for (; cur.AtDigit(); ++cur.pos) ++count;
    return count;
}

// Consumes the digits of a mantissa and of its fraction after '.'; returns how many.
int SkipMantissa(Cursor& cur)
{
    int digits = SkipDigits(cur);
    if (cur.pos != cur.end && *cur.pos == '.') {
        ++cur.pos;
        digits += SkipDigits(cur);
    }
    return digits;
}

// Consumes an exponent ("e-12") when digits follow its letter; returns its
// value, held within a bound beyond any text's length and any double's range.
long long TakeExponent(Cursor& cur)
{
    if (cur.pos == cur.end || (*cur.pos != 'e' && *cur.pos != 'E')) return 0;
    Cursor probe{cur.pos + 1, cur.end};
    const bool negative = TakeSign(probe);
    if (!probe.AtDigit()) return 0;
    constexpr long long kBound = 1'000'000'000'000'000;
    long long value = 0;
    for (; probe.AtDigit(); ++probe.pos) value = std::min(kBound, value * 10 + (*probe.pos - '0'));
    cur = probe;
    return negative ? -value : value;
}

// The decimal exponent of the leading significant digit of the mantissa
// [first, last) times 10^exponent, counted so that 1 <= value means > 0.
// Only its sign matters: it tells an overflow from an underflow.
long long LeadingDecimalExponent(const char* first, const char* last, long long exponent)
{
    const auto isSignificant = [](char c) { return c != '0'; };
    const char* lead = std::find_if(first, last, isSignificant);
    if (lead != last && *lead != '.') return static_cast<long long>(std::find(lead, last, '.') - lead) + exponent;
    const char* fraction = lead == last ? last : lead + 1;
    return exponent - static_cast<long long>(std::find_if(fraction, last, isSignificant) - fraction);
}

template <typename Real> Real ParseReal(const std::string& text)
{
    Cursor cur = SkipSpace(text);
    const bool negative = TakeSign(cur);
    const char* first = cur.pos;
    if (SkipMantissa(cur) == 0) return 0;
    const char* mantissaEnd = cur.pos;
    const long long exponent = TakeExponent(cur);

    Real value = 0;
    const auto [ptr, ec] = std::from_chars(first, cur.pos, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        value = LeadingDecimalExponent(first, mantissaEnd, exponent) > 0 ? std::numeric_limits<Real>::max() : Real(0);
    } else if (ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

// The digits of a double in fixed notation with `decimals` after the point.
std::string FixedDigits(double value, int decimals)
{
    // Sign, 309 integer digits, the point and the fraction digits.
    std::array<char, 1 + 309 + 1 + kMaxFormatDecimals + 8> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

// The number of fraction digits in which the double is exact.
int ExactFractionDigits(double value)
{
    int exponent = 0;
    std::frexp(value, &exponent);
    // value = m * 2^(exponent - 53) with m an integer, and always a multiple of 2^-1074.
    return std::clamp(53 - exponent, 0, kMaxFormatDecimals);
}

// Adds one unit in the last digit of a "[-]ddd[.ddd]" text.
void IncrementMagnitude(std::string& digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        char& c = digits[i];
        if (c == '.') continue;
        if (c == '-') {
            digits.insert(i + 1, 1, '1');
            return;
        }
        if (c != '9') {
            ++c;
            return;
        }
        c = '0';
    }
    digits.insert(0, 1, '1');
}

}  // namespace

std::string IntToStr(int value)
{
    std::array<char, 16> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::u16string NumberToWString(int value) { return StringToWString(IntToStr(value), "rus"); }

std::string PadTwoDigits(const std::string& text) { return text.size() == 1 ? "0" + text : text; }

std::optional<std::string> AmountText(double value, int decimals)
{
    if (!std::isfinite(value)) return std::nullopt;
    return FormatDouble(value, decimals);
}

std::string FormatDouble(double value, int decimals)
{
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (decimals < 0) decimals = 6;
    decimals = std::min(decimals, kMaxFormatDecimals);

    const int exact = ExactFractionDigits(value);
    if (decimals >= exact) return FixedDigits(value, decimals);

    // Print every digit of the stored value, so that no rounding happens there,
    // then round the text half away from zero.
    std::string digits = FixedDigits(value, exact);
    const std::size_t point = digits.find('.');
    const std::size_t firstDropped = point + 1 + static_cast<std::size_t>(decimals);
    const bool roundUp = digits[firstDropped] >= '5';
    digits.resize(decimals == 0 ? point : firstDropped);
    if (roundUp) IncrementMagnitude(digits);
    return digits;
}

int ParseInt(const std::string& text)
{
    Cursor cur = SkipSpace(text);
    const bool negative = TakeSign(cur);
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; cur.AtDigit(); ++cur.pos) magnitude = std::min(limit, magnitude * 10 + (*cur.pos - '0'));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

bool IsNumberText(const std::string& text)
{
    Cursor cur = SkipSpace(text);
    TakeSign(cur);
    if (SkipMantissa(cur) == 0) return false;
    TakeExponent(cur);
    while (cur.pos != cur.end && IsSpace(*cur.pos)) ++cur.pos;
    return cur.pos == cur.end;
}

int ParseIntW(const std::u16string& text) { return ParseInt(WStringToString(text, "rus")); }

float ParseFloat(const std::string& text) { return ParseReal<float>(text); }

double ParseDouble(const std::string& text) { return ParseReal<double>(text); }

int ParseDigitsToInt(const std::string& text) { return text.empty() ? 0 : ParseInt(text); }

int ParseDigitsOnlyToInt(const std::string& text)
{
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
    return digits.empty() ? 0 : ParseInt(digits);
}
