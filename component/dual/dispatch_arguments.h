#pragma once

// The pointers and counts of an IDispatch call, checked before anything reads
// through them: the system's dispatch helpers trust them and crash on a null
// array that a count says is there.

#include "ole/oleauto.h"

// GetIDsOfNames: E_POINTER for a null name or id array.
HRESULT CheckIdsOfNamesArguments(LPOLESTR* names, DISPID* ids);

// Invoke: DISP_E_UNKNOWNINTERFACE unless `iid` is IID_NULL; E_INVALIDARG for
// null parameters, a null argument or named-argument array with a count above
// zero, or more named arguments than arguments.
HRESULT CheckInvokeArguments(REFIID iid, const DISPPARAMS* params);
