#pragma once

// A property put by name hands its value as a VARIANT of any type. For a number
// property a text must be one number and nothing else, the same rule as the
// host's property writes (VariantToNumber), whatever the caller's regional
// settings: read by them, "12,50" would become 12.5 on one machine and 1250 on
// another.

#include "ivexo_1c.h"

// DISP_E_TYPEMISMATCH for a text that is not a number, handed (by value or by
// reference) to the put of a number property. S_OK otherwise: `number` is then
// the text's number as VT_I4 or VT_R8 to put instead, or VT_EMPTY when the call
// is not such a put or its value is not a text.
HRESULT NumberPutValue(DISPID member, WORD flags, const DISPPARAMS& params, VARIANT& number);
