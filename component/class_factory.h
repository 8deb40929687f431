#pragma once

#include "ole/oleauto.h"

// The class object of the component: creates Cvexo_1c objects, standalone or
// aggregated, and holds the library loaded while the host locks it. One per
// library, never deleted; its references do not keep the library loaded.
class ComponentClassFactory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

    virtual ~ComponentClassFactory() = default;
};

// The class object for a class identifier and interface, as DllGetClassObject
// answers: CLASS_E_CLASSNOTAVAILABLE for a class the library does not serve.
HRESULT GetComponentClassObject(REFCLSID clsid, REFIID iid, void** object);

// S_OK when no object is alive and no lock is held, else S_FALSE.
HRESULT ComponentCanUnloadNow();
