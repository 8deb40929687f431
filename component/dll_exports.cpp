// The five entry points through which the system loads, registers and
// unloads the in-process server. The component's classes are not here yet:
// no object can be alive, so the library may always unload, no class object
// is handed out, and registration reports that it does nothing.

#include "ole/oleauto.h"

#ifdef _WIN32
#define OLVIN_EXPORT
#else
#define OLVIN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() { return S_OK; }

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID, REFIID, LPVOID* object)
{
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllRegisterServer() { return E_NOTIMPL; }

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllUnregisterServer() { return E_NOTIMPL; }

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllInstall(BOOL, LPCWSTR) { return E_NOTIMPL; }

}  // extern "C"
