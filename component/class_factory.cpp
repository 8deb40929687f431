#include "class_factory.h"

#include "component_ids.h"
#include "cvexo_1c.h"
#include "module_lock.h"

namespace {

ComponentClassFactory& TheFactory()
{
    static ComponentClassFactory factory;
    return factory;
}

}  // namespace

HRESULT STDMETHODCALLTYPE ComponentClassFactory::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// A static object: the count is nominal.
ULONG STDMETHODCALLTYPE ComponentClassFactory::AddRef() { return 2; }

ULONG STDMETHODCALLTYPE ComponentClassFactory::Release() { return 1; }

HRESULT STDMETHODCALLTYPE ComponentClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    return Cvexo_1c::Create(outer, iid, object);
}

HRESULT STDMETHODCALLTYPE ComponentClassFactory::LockServer(BOOL lock)
{
    if (lock)
        ModuleLockAdd();
    else
        ModuleLockRelease();
    return S_OK;
}

HRESULT GetComponentClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_vexo_1c)) return CLASS_E_CLASSNOTAVAILABLE;
    return TheFactory().QueryInterface(iid, object);
}

HRESULT ComponentCanUnloadNow() { return ModuleLockCount() == 0 ? S_OK : S_FALSE; }
