#include "page_class_factory.h"

#include "cppagevexo.h"
#include "module_lock.h"
#include "olvin_ids.h"

namespace {

// The page's class object: one per library, never deleted.
class PageClassFactory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr) return E_POINTER;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        return CPPageVexo::Create(outer, iid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        lock ? ModuleLockAdd() : ModuleLockRelease();
        return S_OK;
    }
};

PageClassFactory thePageFactory;

}  // namespace

HRESULT GetPageClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_PPageVexo)) return CLASS_E_CLASSNOTAVAILABLE;
    return thePageFactory.QueryInterface(iid, object);
}
