#pragma once

#include "ole/ole_types.h"
#include "ole/ole_variant.h"

// Only what the component passes: one-dimensional arrays of VARIANT.
struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

struct SAFEARRAY {
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    PVOID pvData;
    SAFEARRAYBOUND rgsabound[1];
};

inline constexpr USHORT FADF_HAVEVARTYPE = 0x0080;
inline constexpr USHORT FADF_VARIANT = 0x0800;

extern "C" {
// A new array of `bounds[0].cElements` empty VARIANTs. Null when the element
// type is not VT_VARIANT, the array has not exactly one dimension, the bounds
// do not fit a LONG index, or there is no memory.
SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, SAFEARRAYBOUND* bounds);
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count);
// Clears every element and frees the array; a locked array stays and gives
// DISP_E_ARRAYISLOCKED.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
// Copies the VARIANT at `value` into the element at *index (VariantCopy).
HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* index, void* value);
// Copies the element at *index into the VARIANT at `value`; whatever `value`
// held before is overwritten, not cleared.
HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* index, void* value);
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound);
UINT SafeArrayGetDim(SAFEARRAY* array);
UINT SafeArrayGetElemsize(SAFEARRAY* array);
HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);
HRESULT SafeArrayLock(SAFEARRAY* array);
HRESULT SafeArrayUnlock(SAFEARRAY* array);
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
// A deep copy: every element is copied as by VariantCopy.
HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy);
}
