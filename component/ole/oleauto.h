#pragma once

// The one header the component includes for COM and OLE Automation. Windows
// has the real thing; elsewhere our own small layer stands in with the same
// names and shapes, so the component's sources build unchanged on both.
#ifdef _WIN32
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <ocidl.h>
#include <olectl.h>
#else
#include "ole/ole_types.h"
#include "ole/ole_memory.h"
#include "ole/ole_bstr.h"
#include "ole/ole_variant.h"
#include "ole/ole_safearray.h"
#include "ole/ole_interfaces.h"
#endif

#include "ole/ole_text.h"
