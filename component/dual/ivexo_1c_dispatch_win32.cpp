// IDispatch of Ivexo_1c on Windows: the standard dispatch over the type
// library that this module carries as resource TYPELIB 1.

#include "ivexo_1c_dispatch.h"

namespace {

HMODULE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

// Loaded once and kept while the module is loaded: every call needs it.
ITypeInfo* InterfaceTypeInfo()
{
    static ITypeInfo* info = [] {
        ITypeInfo* loaded = nullptr;
        wchar_t path[MAX_PATH] = {};
        const DWORD length = GetModuleFileNameW(ThisModule(), path, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return loaded;
        ITypeLib* library = nullptr;
        if (FAILED(LoadTypeLibEx(path, REGKIND_NONE, &library))) return loaded;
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
    ITypeInfo* info = InterfaceTypeInfo();
    if (info == nullptr) return TYPE_E_CANTLOADLIBRARY;
    return DispGetIDsOfNames(info, names, count, ids);
}

HRESULT Ivexo1cInvoke(Ivexo_1c* target, DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argumentError)
{
    if (target == nullptr) return E_POINTER;
    ITypeInfo* info = InterfaceTypeInfo();
    if (info == nullptr) return TYPE_E_CANTLOADLIBRARY;
    return DispInvoke(target, info, member, flags, params, result, exception, argumentError);
}
