/*
 * Holds a script's value as a type tag plus one payload member and moves it across the VARIANT
 * boundary: the factories set the tag and its member, Print renders by the tag, ToVariant copies
 * out with a new BSTR for text, and TakeVariant copies in and then clears the VARIANT.
 */
#include "host_value.h"

#include <cstdio>

#include "utf8_text.h"

HostValue HostValue::Int(int32_t value)
{
    HostValue v;
    v.type = VT_I4;
    v.integer = value;
    return v;
}

HostValue HostValue::Real(double value)
{
    HostValue v;
    v.type = VT_R8;
    v.real = value;
    return v;
}

HostValue HostValue::Text(std::u16string value)
{
    HostValue v;
    v.type = VT_BSTR;
    v.text = std::move(value);
    return v;
}

std::string HostValue::Print() const
{
    switch (type) {
    case VT_I4:
        return std::to_string(integer);
    case VT_R8: {
        char buffer[64];
        // %.6f rounds to six decimals, then trailing zeros and a bare point are cut: 2.5 gives
        // 2.500000 and ends as 2.5, and 3.0 ends as 3.
        std::snprintf(buffer, sizeof buffer, "%.6f", real);
        std::string text = buffer;
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }
    case VT_BSTR:
        return Utf16ToUtf8(text);
    default:
        return "<empty>";
    }
}

VARIANT ToVariant(const HostValue& value)
{
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = value.type;
    if (value.type == VT_I4) variant.lVal = value.integer;
    if (value.type == VT_R8) variant.dblVal = value.real;
    if (value.type == VT_BSTR) variant.bstrVal = AllocBstr(value.text);
    return variant;
}

HostValue TakeVariant(VARIANT& variant)
{
    HostValue value;
    value.type = variant.vt;
    if (variant.vt == VT_I4) value.integer = variant.lVal;
    if (variant.vt == VT_R8) value.real = variant.dblVal;
    if (variant.vt == VT_BSTR) value.text = BstrText(variant.bstrVal);
    // Clearing frees the BSTR and leaves the VARIANT empty; the text was already copied into the
    // u16string, so the returned value keeps it.
    VariantClear(&variant);
    return value;
}
