/*
 * Implements the component's class object: a single function-local ClassFactory, bound to the
 * component's CLSID and Cvexo_1c::Create, that answers only IUnknown and IClassFactory. Creation
 * goes wholly to the creator, and the unload check reads the module lock count, which LockServer
 * and every live component change.
 */
#include "class_factory.h"

#include "component_ids.h"
#include "cvexo_1c.h"
#include "module_lock.h"

HRESULT STDMETHODCALLTYPE ClassFactory::QueryInterface(REFIID iid, void** object)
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
ULONG STDMETHODCALLTYPE ClassFactory::AddRef() { return 2; }

ULONG STDMETHODCALLTYPE ClassFactory::Release() { return 1; }

HRESULT STDMETHODCALLTYPE ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    // Aggregation rules are the creator's: Cvexo_1c::Create refuses an outer object unless
    // IUnknown is asked for.
    return create_(outer, iid, object);
}

HRESULT STDMETHODCALLTYPE ClassFactory::LockServer(BOOL lock)
{
    ModuleServerLock(lock != FALSE);
    return S_OK;
}

HRESULT ClassFactory::GetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // Checked first, so a wrong class returns CLASS_E_CLASSNOTAVAILABLE with *object already null.
    if (!IsEqualCLSID(clsid, clsid_)) return CLASS_E_CLASSNOTAVAILABLE;
    return QueryInterface(iid, object);
}

HRESULT GetComponentClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    static ClassFactory factory(CLSID_vexo_1c, &Cvexo_1c::Create);
    return factory.GetClassObject(clsid, iid, object);
}

HRESULT ComponentCanUnloadNow() { return ModuleLockCount() == 0 ? S_OK : S_FALSE; }
