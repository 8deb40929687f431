// IDispatch of Ivexo_1c on Windows: the standard dispatch over the type
// library that this module carries as resource TYPELIB 1.

#include "dispatch_arguments.h"
#include "ivexo_1c_dispatch.h"
#include "module/module_instance_win32.h"
#include "number_put.h"

namespace {

// Loaded once and kept while the module is loaded: every call needs it.
ITypeInfo* InterfaceTypeInfo()
{
    static ITypeInfo* info = [] {
        ITypeInfo* loaded = nullptr;
        const std::wstring path = ModulePath();
        ITypeLib* library = nullptr;
        if (path.empty() || FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library))) return loaded;
        library->GetTypeInfoOfGuid(IID_Ivexo_1c, &loaded);
        library->Release();
        return loaded;
    }();
    return info;
}

}  // namespace

UINT Ivexo1cTypeInfoCount() { return 1; }

HRESULT Ivexo1cTypeInfo(UINT index, ITypeInfo** info)
{
    if (info == nullptr) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    ITypeInfo* loaded = InterfaceTypeInfo();
    if (loaded == nullptr) return TYPE_E_CANTLOADLIBRARY;
    loaded->AddRef();
    *info = loaded;
    return S_OK;
}

HRESULT Ivexo1cIdsOfNames(LPOLESTR* names, UINT count, DISPID* ids)
{
    const HRESULT checked = CheckIdsOfNamesArguments(names, ids);
    if (FAILED(checked)) return checked;
    ITypeInfo* info = InterfaceTypeInfo();
    if (info == nullptr) return TYPE_E_CANTLOADLIBRARY;
    return DispGetIDsOfNames(info, names, count, ids);
}

HRESULT Ivexo1cInvoke(Ivexo_1c* target, REFIID iid, DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argumentError)
{
    if (target == nullptr) return E_POINTER;
    const HRESULT checked = CheckInvokeArguments(iid, params);
    if (FAILED(checked)) return checked;
    ITypeInfo* info = InterfaceTypeInfo();
    if (info == nullptr) return TYPE_E_CANTLOADLIBRARY;
    // A number property's text is read by our own rule, not by the caller's regional settings.
    VARIANT number;
    const HRESULT numberChecked = NumberPutValue(member, flags, *params, number);
    if (FAILED(numberChecked)) {
        if (argumentError != nullptr) *argumentError = 0;
        return numberChecked;
    }
    DISPPARAMS given = *params;
    if (number.vt != VT_EMPTY) given.rgvarg = &number;
    return DispInvoke(target, info, member, flags, &given, result, exception, argumentError);
}
