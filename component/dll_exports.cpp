// The five entry points through which the system loads, registers and
// unloads the in-process server. Registration reports that it does nothing yet.

#include "class_factory.h"
#include "ole/oleauto.h"

#ifdef _WIN32
#define OLVIN_EXPORT
#else
#define OLVIN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() { return ComponentCanUnloadNow(); }

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* object)
{
    return GetComponentClassObject(clsid, iid, object);
}

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllRegisterServer() { return E_NOTIMPL; }

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllUnregisterServer() { return E_NOTIMPL; }

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllInstall(BOOL, LPCWSTR) { return E_NOTIMPL; }

}  // extern "C"
