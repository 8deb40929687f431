// The five entry points through which the system loads, registers and
// unloads the in-process server; the module object answers them.

#include "module/olvin_module.h"
#include "ole/oleauto.h"

#ifdef _WIN32
#define OLVIN_EXPORT
#else
#define OLVIN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() { return g_olvinModule.CanUnloadNow(); }

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* object)
{
    return g_olvinModule.GetClassObject(clsid, iid, object);
}

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllRegisterServer() { return g_olvinModule.RegisterServer(); }

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllUnregisterServer() { return g_olvinModule.UnregisterServer(); }

OLVIN_EXPORT HRESULT STDAPICALLTYPE DllInstall(BOOL install, LPCWSTR commandLine)
{
    return g_olvinModule.Install(install, commandLine);
}

}  // extern "C"
