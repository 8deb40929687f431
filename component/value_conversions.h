#pragma once

#include <string>

#include "ole/oleauto.h"

// The component's COM boundary: VARIANTs as the host hands them in, turned
// into the plain values of the device object, and 8-bit text (the ANSI code
// page, Windows-1251) to and from BSTR.
//
// Accepted types, by value only: VT_BOOL, VT_I2, VT_I4, VT_R4, VT_R8 and
// VT_BSTR. Any other type (VT_EMPTY, VT_NULL, by-reference forms...) gives 0,
// false, 0.0 or empty text.

// Reals are truncated toward zero; one beyond the int range saturates to
// INT_MAX or INT_MIN, and NaN gives 0. Texts read as ParseInt.
int VariantToInt(const VARIANT& value);

// Numbers: non-zero. Texts: not empty, so "0" and "false" are true.
bool VariantToBool(const VARIANT& value);

// Doubles beyond the float range become an infinity of the same sign.
float VariantToFloat(const VARIANT& value);

double VariantToDouble(const VARIANT& value);

// The value of a number property or parameter. A text must be one number and
// nothing else, blanks around it aside: "12,50" read as 12 would lose the
// cents, and "abc" would become 0. Such a text gives false and leaves `number`
// as it was; every other value converts as VariantToInt or VariantToDouble.
bool VariantToNumber(const VARIANT& value, int& number);
bool VariantToNumber(const VARIANT& value, double& number);

// Integers in decimal, booleans as "1" or "0", reals with six decimals.
std::string VariantToString(const VARIANT& value);

// A new BSTR the caller owns; the text is taken up to its first null byte.
// The empty text gives an empty BSTR, never a null one. Throws std::bad_alloc
// when there is no memory, which the COM entry points turn into E_OUTOFMEMORY.
BSTR StringToBstr(const std::string& text);

// A null BSTR gives the empty text; the text ends at the first null unit;
// units the code page lacks become '?'.
std::string BstrToString(BSTR text);
