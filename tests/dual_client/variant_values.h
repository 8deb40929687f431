#pragma once

// VARIANTs of the three types the tests pass as arguments. BorrowedText wraps
// a BSTR without copying it: whoever made the text frees it.

#include "ole/oleauto.h"

template <typename Fill> VARIANT MakeVariant(VARTYPE type, Fill fill)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = type;
    fill(v);
    return v;
}

inline VARIANT LongVariant(LONG value)
{
    return MakeVariant(VT_I4, [value](VARIANT& v) { v.lVal = value; });
}

inline VARIANT DoubleVariant(double value)
{
    return MakeVariant(VT_R8, [value](VARIANT& v) { v.dblVal = value; });
}

inline VARIANT BorrowedText(BSTR text)
{
    return MakeVariant(VT_BSTR, [text](VARIANT& v) { v.bstrVal = text; });
}
