#pragma once

#include "ole/oleauto.h"

// A class object that lives as long as the library: it makes the objects of one class,
// standalone or aggregated, and holds the library loaded while a host locks it. Its own
// references do not keep the library loaded.
class ClassFactory final : public IClassFactory {
public:
    using Creator = HRESULT (*)(IUnknown* outer, REFIID iid, void** object);

    ClassFactory(const CLSID& clsid, Creator create) : clsid_(clsid), create_(create) { }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

    // This class object through `iid` when `clsid` is its class, as DllGetClassObject answers:
    // CLASS_E_CLASSNOTAVAILABLE for any other class.
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);

private:
    const CLSID clsid_;
    const Creator create_;
};

// The class object of the component.
HRESULT GetComponentClassObject(REFCLSID clsid, REFIID iid, void** object);

// S_OK when no object is alive and no lock is held, else S_FALSE.
HRESULT ComponentCanUnloadNow();
