#pragma once

// One receipt through the component's dual interface, as any COM client
// writes it: early-bound through the vtable, or late-bound through IDispatch
// by name. Connects on port `com`: milk 150.50 × 2 and bread 99.90 at tax
// group А, closed with 500.00 cash; checks every result code and the change.
// Both forms run the same steps, so they must give the same printer traffic.

#include "ivexo_1c.h"

void RunReceiptEarlyBound(Ivexo_1c& dual, int com);
void RunReceiptByName(IDispatch& dispatch, int com);

// A put of a read-only property through IDispatch fails as the standard
// dispatch fails it: DISP_E_MEMBERNOTFOUND.
void ExpectReadOnlyPutRefused(IDispatch& dispatch);

// A text put by name into a number property must be one number, whatever the
// machine's regional settings: "12,50" and "abc" are refused with
// DISP_E_TYPEMISMATCH and the property keeps its value; " 12.50 " is 12.5.
void ExpectNumberTextPutsChecked(IDispatch& dispatch);
