#pragma once

#include "ole/ole_types.h"

// A BSTR points at the text of a block that starts with the text's length in
// bytes (32 bits) and ends with a null unit after the text. A null BSTR is an
// empty text to every reader.
using BSTR = OLECHAR*;

extern "C" {
// A copy of the null-terminated text; null for a null text or no memory.
BSTR SysAllocString(const OLECHAR* text);
// A text of `length` units copied from `text`, or zero-filled when `text` is
// null; null when there is no memory or the length does not fit.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// Replaces *target with a fresh copy; FALSE (and *target untouched) on failure.
BOOL SysReAllocString(BSTR* target, const OLECHAR* text);
BOOL SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);
void SysFreeString(BSTR text);
}
