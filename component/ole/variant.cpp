/*
 * Manages what a VARIANT owns. HoldingOf sorts each type word by what the value owns. VariantClear
 * and VariantCopy act on that sort: they free or duplicate texts, release or add interface
 * references, and destroy or deep-copy arrays. A type word that HoldingOf does not know gives
 * DISP_E_BADVARTYPE before any VARIANT is changed.
 */
#include "ole/ole_interfaces.h"
#include "ole/ole_safearray.h"
#include "ole/ole_variant.h"

namespace {

enum class Holding { Nothing, Text, Interface, Array, Unknown };

// What a VARIANT of this type owns and must free or copy.
Holding HoldingOf(VARTYPE type)
{
    // VT_BYREF is tested first, so VT_BYREF | VT_ARRAY | VT_VARIANT (0x600C) owns nothing.
    if ((type & VT_BYREF) != 0) return Holding::Nothing;  // points at the caller's storage
    // Any array flag counts, whatever element type the low bits name: 0x2008 is treated as an
    // array too.
    if ((type & VT_ARRAY) != 0) return Holding::Array;
    switch (type) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_ERROR:
    case VT_BOOL:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
        return Holding::Nothing;
    case VT_BSTR:
        return Holding::Text;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return Holding::Interface;
    // A bare VT_VARIANT (12) lands here, as does any value missing from the list.
    default:
        return Holding::Unknown;
    }
}

}  // namespace

extern "C" {

void VariantInit(VARIANTARG* value)
{
    value->vt = VT_EMPTY;
    value->wReserved1 = 0;
    value->wReserved2 = 0;
    value->wReserved3 = 0;
    // llVal is the widest member, so zeroing it clears every pointer the union can hold.
    value->llVal = 0;
}

HRESULT VariantClear(VARIANTARG* value)
{
    if (value == nullptr) return E_INVALIDARG;
    switch (HoldingOf(value->vt)) {
    case Holding::Unknown:
        return DISP_E_BADVARTYPE;
    case Holding::Text:
        SysFreeString(value->bstrVal);
        break;
    case Holding::Interface:
        if (value->punkVal != nullptr) value->punkVal->Release();
        break;
    case Holding::Array: {
        const HRESULT destroyed = SafeArrayDestroy(value->parray);
        // When destroy fails, for example on a locked array, the VARIANT keeps its array and its
        // type.
        if (FAILED(destroyed)) return destroyed;
        break;
    }
    case Holding::Nothing:
        break;
    }
    VariantInit(value);
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG* target, VARIANTARG* source)
{
    if (target == nullptr || source == nullptr) return E_INVALIDARG;
    // Returning early matters: clearing the target here would free the source's own text,
    // reference or array.
    if (target == source) return S_OK;
    const Holding holding = HoldingOf(source->vt);
    if (holding == Holding::Unknown) return DISP_E_BADVARTYPE;
    const HRESULT cleared = VariantClear(target);
    if (FAILED(cleared)) return cleared;

    // The copy starts bit for bit, which is already complete for types that own nothing.
    VARIANT copy = *source;
    switch (holding) {
    case Holding::Text:
        if (source->bstrVal != nullptr) {
            copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
            // The target was cleared above, so on this failure it is left empty.
            if (copy.bstrVal == nullptr) return E_OUTOFMEMORY;
        }
        break;
    case Holding::Interface:
        // The copy shares the source's pointer, so it needs this extra reference of its own.
        if (source->punkVal != nullptr) source->punkVal->AddRef();
        break;
    case Holding::Array:
        if (source->parray != nullptr) {
            const HRESULT copied = SafeArrayCopy(source->parray, &copy.parray);
            if (FAILED(copied)) return copied;
        }
        break;
    case Holding::Nothing:
    case Holding::Unknown:
        break;
    }
    *target = copy;
    return S_OK;
}

}  // extern "C"
