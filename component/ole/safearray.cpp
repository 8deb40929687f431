/*
 * Implements one-dimensional SAFEARRAYs of VARIANT only. Creation allocates a header and a block
 * of empty VARIANTs. Each element access checks the shape with IsVariantArray and maps a LONG
 * index to a slot through Slot. Element reads and writes go through VariantCopy, so texts and
 * arrays are duplicated and interfaces get references of their own. A lock count ties the calls
 * together: AccessData takes a lock, UnaccessData gives it back, and Destroy refuses while any
 * lock is held.
 */
#include "ole/ole_safearray.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

bool IsVariantArray(const SAFEARRAY* array)
{
    // FADF_VARIANT is set only by SafeArrayCreate here, so the check accepts the arrays this layer
    // made.
    return array != nullptr && array->cDims == 1 && (array->fFeatures & FADF_VARIANT) != 0;
}

VARIANT* Elements(SAFEARRAY* array) { return static_cast<VARIANT*>(array->pvData); }

// The element slot for a LONG index; null when the index lies outside the bounds.
VARIANT* Slot(SAFEARRAY* array, const LONG* index)
{
    // The difference is taken in 64 bits, since index minus bound can leave the LONG range. With
    // lLbound 1 and 3 elements, index 0 gives -1 (refused), 3 gives slot 2, and 4 gives 3
    // (refused).
    const std::int64_t offset = static_cast<std::int64_t>(*index) - array->rgsabound[0].lLbound;
    if (offset < 0 || offset >= static_cast<std::int64_t>(array->rgsabound[0].cElements)) return nullptr;
    return Elements(array) + offset;
}

}  // namespace

extern "C" {

SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, SAFEARRAYBOUND* bounds)
{
    if (type != VT_VARIANT || dimensions != 1 || bounds == nullptr) return nullptr;
    const ULONG count = bounds[0].cElements;
    const LONG lower = bounds[0].lLbound;
    // The upper bound, lower + count - 1, must itself be a LONG.
    const std::int64_t upper = static_cast<std::int64_t>(lower) + count - 1;
    if (upper < std::numeric_limits<LONG>::min() || upper > std::numeric_limits<LONG>::max()) return nullptr;
    // Keeps count * sizeof(VARIANT) below overflow.
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(VARIANT)) return nullptr;

    auto* array = static_cast<SAFEARRAY*>(std::malloc(sizeof(SAFEARRAY)));
    if (array == nullptr) return nullptr;
    VARIANT* elements = nullptr;
    // An empty array keeps pvData null; free(nullptr) in SafeArrayDestroy then does nothing.
    if (count > 0) {
        elements = static_cast<VARIANT*>(std::malloc(count * sizeof(VARIANT)));
        if (elements == nullptr) {
            std::free(array);
            return nullptr;
        }
        // Each slot starts VT_EMPTY, so the clear inside a later VariantCopy has nothing to free.
        for (ULONG i = 0; i < count; ++i) VariantInit(&elements[i]);
    }
    array->cDims = 1;
    // These flags are what IsVariantArray looks for.
    array->fFeatures = FADF_VARIANT | FADF_HAVEVARTYPE;
    array->cbElements = sizeof(VARIANT);
    array->cLocks = 0;
    array->pvData = elements;
    array->rgsabound[0] = bounds[0];
    return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count)
{
    SAFEARRAYBOUND bound{count, lowerBound};
    return SafeArrayCreate(type, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (array == nullptr) return S_OK;
    if (!IsVariantArray(array)) return E_INVALIDARG;
    if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
    // Each element is cleared before the block is freed, so texts, interface references and nested
    // arrays go too. The results of these clears are not checked.
    for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i) VariantClear(&Elements(array)[i]);
    std::free(array->pvData);
    std::free(array);
    return S_OK;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* index, void* value)
{
    if (!IsVariantArray(array) || index == nullptr || value == nullptr) return E_INVALIDARG;
    VARIANT* slot = Slot(array, index);
    if (slot == nullptr) return DISP_E_BADINDEX;
    // VariantCopy clears the slot's old value before copying in.
    return VariantCopy(slot, static_cast<VARIANT*>(value));
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* index, void* value)
{
    if (!IsVariantArray(array) || index == nullptr || value == nullptr) return E_INVALIDARG;
    VARIANT* slot = Slot(array, index);
    if (slot == nullptr) return DISP_E_BADINDEX;
    auto* target = static_cast<VARIANT*>(value);
    // The target is set empty first, so VariantCopy's clear never reads whatever the caller's
    // memory held.
    VariantInit(target);
    return VariantCopy(target, slot);
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!IsVariantArray(array) || bound == nullptr) return E_INVALIDARG;
    // Dimensions count from 1, so only 1 is valid here.
    if (dimension != 1) return DISP_E_BADINDEX;
    *bound = array->rgsabound[0].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!IsVariantArray(array) || bound == nullptr) return E_INVALIDARG;
    if (dimension != 1) return DISP_E_BADINDEX;
    // Fits: creation refused bounds whose upper end is not a LONG.
    *bound =
        static_cast<LONG>(static_cast<std::int64_t>(array->rgsabound[0].lLbound) + array->rgsabound[0].cElements - 1);
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array) { return array == nullptr ? 0 : array->cDims; }

UINT SafeArrayGetElemsize(SAFEARRAY* array) { return array == nullptr ? 0 : array->cbElements; }

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type)
{
    if (!IsVariantArray(array) || type == nullptr) return E_INVALIDARG;
    *type = VT_VARIANT;
    return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* array)
{
    if (array == nullptr) return E_INVALIDARG;
    // At the maximum another lock would wrap the count to zero.
    if (array->cLocks == std::numeric_limits<ULONG>::max()) return E_UNEXPECTED;
    ++array->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* array)
{
    if (array == nullptr) return E_INVALIDARG;
    // Unlocking an array that holds no lock is an error, not a no-op.
    if (array->cLocks == 0) return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data)
{
    if (array == nullptr || data == nullptr) return E_INVALIDARG;
    // While this lock is held, SafeArrayDestroy answers DISP_E_ARRAYISLOCKED until
    // SafeArrayUnaccessData.
    const HRESULT locked = SafeArrayLock(array);
    if (FAILED(locked)) return locked;
    *data = array->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) { return SafeArrayUnlock(array); }

HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy)
{
    if (copy == nullptr) return E_INVALIDARG;
    *copy = nullptr;
    // A null source copies to a null array and counts as success.
    if (source == nullptr) return S_OK;
    if (!IsVariantArray(source)) return E_INVALIDARG;
    // Passing the source's bounds keeps the lower bound: a copy of an array based at 5 is also
    // based at 5.
    SAFEARRAY* made = SafeArrayCreate(VT_VARIANT, 1, source->rgsabound);
    if (made == nullptr) return E_OUTOFMEMORY;
    for (ULONG i = 0; i < source->rgsabound[0].cElements; ++i) {
        // Each new slot is empty, so VariantCopy only fills it.
        const HRESULT copied = VariantCopy(&Elements(made)[i], &Elements(source)[i]);
        if (FAILED(copied)) {
            // Destroying the partial copy frees the elements already copied.
            SafeArrayDestroy(made);
            return copied;
        }
    }
    *copy = made;
    return S_OK;
}

}  // extern "C"
