#pragma once

// IDispatch of Ivexo_1c by name. On Windows the standard dispatch of the type
// library embedded in the module serves it; elsewhere there is no OLE runtime,
// and the same calls are served from the interface's generated description.
// Either way the implementing object forwards its IDispatch members here.

#include "ivexo_1c.h"

// One type information of Ivexo_1c (0 elsewhere).
UINT Ivexo1cTypeInfoCount();
HRESULT Ivexo1cTypeInfo(UINT index, ITypeInfo** info);

// names[0] is a member name (compared without regard to ASCII case); further
// names would be parameter names, which are not supported. Null arrays are
// refused first (CheckIdsOfNamesArguments).
HRESULT Ivexo1cIdsOfNames(LPOLESTR* names, UINT count, DISPID* ids);

// Malformed calls are refused first (CheckInvokeArguments).
HRESULT Ivexo1cInvoke(Ivexo_1c* target, REFIID iid, DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argumentError);
