/*
 * Converts COM VARIANT values into int, bool, float, double and 8-bit text, and moves text between
 * BSTR and the ANSI code page. Each converter switches on the variant type and converts numeric
 * members directly. Text goes through BstrToString and the number parsers, and any other type
 * falls back to zero or empty. The VariantToNumber overloads first check that a text is a single
 * number, then delegate. Local helpers clamp out-of-range reals before any cast, because casting
 * those values is undefined.
 */
#include "value_conversions.h"

#include <cmath>
#include <limits>
#include <new>

#include "ansi_text.h"
#include "number_text.h"

namespace {

// Truncation toward zero that stays defined outside the int range.
int TruncateToInt(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // INT_MAX is exactly representable as a double, so 3e9 compares above it and saturates instead
    // of overflowing the cast.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // Truncates toward zero, so -3.9 gives -3.
    return static_cast<int>(value);
}

// Narrowing that stays defined beyond the float range.
float NarrowToFloat(double value)
{
    // Infinities and NaN skip this branch and keep their value through the cast. Only finite
    // values above FLT_MAX, about 3.4e38, need the explicit mapping.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// The six decimals of FormatDouble's default form.
constexpr int kDefaultDecimals = -1;

// Only text is screened; a value of any other type is accepted and passed to convert, even one
// that convert maps to 0.
template <typename Number, typename Convert> bool ToNumber(const VARIANT& value, Number& number, Convert convert)
{
    if (value.vt == VT_BSTR && !IsNumberText(BstrToString(value.bstrVal))) return false;
    number = convert(value);
    return true;
}

}  // namespace

int VariantToInt(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BOOL:
        // Any non-zero boolVal counts as true, not only VARIANT_TRUE (-1).
        return value.boolVal != 0 ? 1 : 0;
    case VT_I2:
        return value.iVal;
    case VT_I4:
        return value.lVal;
    case VT_R4:
        return TruncateToInt(value.fltVal);
    case VT_R8:
        return TruncateToInt(value.dblVal);
    case VT_BSTR:
        return ParseInt(BstrToString(value.bstrVal));
    default:
        return 0;
    }
}

bool VariantToBool(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BOOL:
        return value.boolVal != 0;
    case VT_I2:
        return value.iVal != 0;
    case VT_I4:
        return value.lVal != 0;
    case VT_R4:
        return value.fltVal != 0.0f;
    case VT_R8:
        return value.dblVal != 0.0;
    case VT_BSTR:
        return !BstrToString(value.bstrVal).empty();
    default:
        return false;
    }
}

float VariantToFloat(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BOOL:
        return value.boolVal != 0 ? 1.0f : 0.0f;
    case VT_I2:
        return value.iVal;
    case VT_I4:
        // Large 32-bit values round to float's 24-bit mantissa, so 16777217 becomes 16777216.
        return static_cast<float>(value.lVal);
    case VT_R4:
        return value.fltVal;
    case VT_R8:
        return NarrowToFloat(value.dblVal);
    case VT_BSTR:
        return ParseFloat(BstrToString(value.bstrVal));
    default:
        return 0.0f;
    }
}

double VariantToDouble(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BOOL:
        return value.boolVal != 0 ? 1.0 : 0.0;
    case VT_I2:
        return value.iVal;
    case VT_I4:
        return value.lVal;
    case VT_R4:
        return value.fltVal;
    case VT_R8:
        return value.dblVal;
    case VT_BSTR:
        return ParseDouble(BstrToString(value.bstrVal));
    default:
        return 0.0;
    }
}

bool VariantToNumber(const VARIANT& value, int& number) { return ToNumber(value, number, VariantToInt); }

bool VariantToNumber(const VARIANT& value, double& number) { return ToNumber(value, number, VariantToDouble); }

std::string VariantToString(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BOOL:
        // VARIANT_TRUE (-1) still gives "1", not "-1".
        return IntToStr(value.boolVal != 0 ? 1 : 0);
    case VT_I2:
        return IntToStr(value.iVal);
    case VT_I4:
        return IntToStr(value.lVal);
    case VT_R4:
        return FormatDouble(value.fltVal, kDefaultDecimals);
    case VT_R8:
        return FormatDouble(value.dblVal, kDefaultDecimals);
    case VT_BSTR:
        return BstrToString(value.bstrVal);
    default:
        return {};
    }
}

BSTR StringToBstr(const std::string& text)
{
    // One conversion and one allocation: nothing to leak on the way.
    const std::u16string wide = AnsiToWide(text.substr(0, text.find('\0')));
    // Because the text was cut at its first null byte above, "ab\0cd" becomes the BSTR "ab".
    BSTR result = AllocBstr(wide);
    if (result == nullptr) throw std::bad_alloc();
    return result;
}

std::string BstrToString(BSTR text)
{
    // The 8-bit text is a terminated string: it ends at the first null unit, so
    // a counted BSTR cannot smuggle null bytes into the printer's data.
    const std::u16string units = BstrText(text);
    return WideToAnsi(units.substr(0, units.find(u'\0')));
}
