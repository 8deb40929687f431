#pragma once

// Calls through the component's IDispatch with null arrays, counts that
// promise more than is there, no parameters at all, or an interface id other
// than IID_NULL: each is refused with its error before anything reads through
// the pointers, and the well-formed calls beside them still work.

#include "ole/oleauto.h"

void ExpectMalformedDispatchRefused(IDispatch& dispatch);
