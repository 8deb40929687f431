/*
 * Checks an IDispatch call's pointers and counts in a fixed order and returns the first failure,
 * so callers can return it before reading any array.
 */
#include "dispatch_arguments.h"

HRESULT CheckIdsOfNamesArguments(LPOLESTR* names, DISPID* ids)
{
    return names == nullptr || ids == nullptr ? E_POINTER : S_OK;
}

HRESULT CheckInvokeArguments(REFIID iid, const DISPPARAMS* params)
{
    if (!IsEqualIID(iid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    if (params == nullptr) return E_INVALIDARG;
    // A count above zero with no array would send the dispatch code through a null pointer.
    if (params->cArgs > 0 && params->rgvarg == nullptr) return E_INVALIDARG;
    if (params->cNamedArgs > 0 && params->rgdispidNamedArgs == nullptr) return E_INVALIDARG;
    // Each named argument is one of the arguments.
    if (params->cNamedArgs > params->cArgs) return E_INVALIDARG;
    return S_OK;
}
