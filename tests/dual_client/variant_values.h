#pragma once

// VARIANTs of the three types the tests pass as arguments. A text variant
// owns a new BSTR (VariantClear frees it); Borrowed() wraps one without owning.

#include "ole/oleauto.h"

inline VARIANT LongVariant(LONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

inline VARIANT DoubleVariant(double value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

inline VARIANT BorrowedText(BSTR text)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = text;
    return v;
}
