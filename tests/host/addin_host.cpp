/*
 * Drives the component the way a host would, using only the function tables of its COM-style
 * interfaces. Create takes the class object from the library's DllGetClassObject, creates the
 * object, and keeps IInitDone and ILanguageExtender references. Init, Done, GetInfo and the
 * by-name calls then use those references, so Create must succeed before any of them. Names are
 * resolved to indices with FindProp or FindMethod before each property or method call, and
 * HostValue is converted to and from VARIANT around every call. Release drops both held references
 * and is also run from the destructor.
 */
#include "addin_host.h"

#include "addin/addin_interfaces.h"
#include "component_ids.h"

namespace {

// A BSTR that lives for one call.
class ScopedBstr {
public:
    // The text is allocated as a BSTR on construction and freed when the scope ends, so the callee
    // gets a valid BSTR only for the duration of the call.
    explicit ScopedBstr(const std::u16string& text) : text_(AllocBstr(text)) { }
    ~ScopedBstr() { SysFreeString(text_); }
    // Copying would free the same BSTR twice.
    ScopedBstr(const ScopedBstr&) = delete;
    ScopedBstr& operator=(const ScopedBstr&) = delete;
    BSTR get() const { return text_; }

private:
    BSTR text_;
};

template <typename Slots> void ReleaseInterface(host_abi::Interface<Slots>*& object)
{
    if (object != nullptr) object->slots->unknown.Release(object);
    // Nulling the pointer makes a second release, such as the destructor's after an explicit
    // Release, do nothing.
    object = nullptr;
}

}  // namespace

AddinHost::AddinHost(const std::string& libraryPath) : library_(libraryPath) { }

AddinHost::~AddinHost() { Release(); }

void AddinHost::Release()
{
    ReleaseInterface(extender_);
    ReleaseInterface(initDone_);
}

HRESULT AddinHost::GetClassObject(REFIID iid, void** object)
{
    // The symbol is looked up on every call; a library without the export gives E_FAIL instead of
    // a call through null.
    auto getClassObject = reinterpret_cast<host_abi::DllGetClassObjectFunction>(library_.Symbol("DllGetClassObject"));
    if (getClassObject == nullptr) return E_FAIL;
    return getClassObject(CLSID_vexo_1c, iid, object);
}

HRESULT AddinHost::LockServer(BOOL lock)
{
    host_abi::Interface<host_abi::ClassFactorySlots>* factory = nullptr;
    HRESULT result = GetClassObject(IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(result)) return result;
    result = factory->slots->LockServer(factory, lock);
    // The factory reference taken by GetClassObject is given back whatever LockServer returned.
    factory->slots->unknown.Release(factory);
    return result;
}

HRESULT AddinHost::Create()
{
    host_abi::Interface<host_abi::ClassFactorySlots>* factory = nullptr;
    HRESULT result = GetClassObject(IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(result)) return result;
    void* unknown = nullptr;
    result = factory->slots->CreateInstance(factory, nullptr, IID_IUnknown, &unknown);
    // The factory is not needed once the instance exists, so its reference is dropped before the
    // result is checked.
    factory->slots->unknown.Release(factory);
    if (FAILED(result)) return result;
    auto* object = static_cast<host_abi::Interface<host_abi::UnknownSlots>*>(unknown);
    result = object->slots->QueryInterface(object, IID_IInitDone, reinterpret_cast<void**>(&initDone_));
    // ILanguageExtender is requested only when IInitDone was obtained; if this second query fails,
    // initDone_ stays held and the failure code is returned.
    if (SUCCEEDED(result))
        result = object->slots->QueryInterface(object, IID_ILanguageExtender, reinterpret_cast<void**>(&extender_));
    // The IUnknown reference from CreateInstance is released, leaving the host with just the two
    // queried references.
    object->slots->Release(object);
    return result;
}

void* AddinHost::Query(REFIID iid)
{
    void* object = nullptr;
    // Returns null when Create has not obtained IInitDone or when the object does not support iid;
    // otherwise the pointer carries a reference that the caller must release.
    if (initDone_ == nullptr || FAILED(initDone_->slots->unknown.QueryInterface(initDone_, iid, &object)))
        return nullptr;
    return object;
}

// No connection object is passed, so the component is started without a host connection.
HRESULT AddinHost::Init() { return initDone_->slots->Init(initDone_, nullptr); }

HRESULT AddinHost::Done() { return initDone_->slots->Done(initDone_); }

HRESULT AddinHost::GetInfo(HostValue& version)
{
    // A one-element VARIANT array with lower bound 0, for the component to fill.
    SAFEARRAY* info = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    if (info == nullptr) return E_OUTOFMEMORY;
    const HRESULT result = initDone_->slots->GetInfo(initDone_, &info);
    VARIANT element;
    VariantInit(&element);
    LONG first = 0;
    // Element 0 is read even when GetInfo failed, so version may be an empty value.
    SafeArrayGetElement(info, &first, &element);
    version = TakeVariant(element);
    SafeArrayDestroy(info);
    return result;
}

HRESULT AddinHost::RegisterExtensionAs(std::u16string& name)
{
    BSTR text = nullptr;
    const HRESULT result = extender_->slots->RegisterExtensionAs(extender_, &text);
    name = BstrText(text);
    // The host owns the returned BSTR and frees it after copying the text; a null one, left when
    // the component sets no name, is a no-op for SysFreeString.
    SysFreeString(text);
    return result;
}

HRESULT AddinHost::CanUnloadNow()
{
    auto canUnload = reinterpret_cast<host_abi::DllCanUnloadNowFunction>(library_.Symbol("DllCanUnloadNow"));
    // A missing export gives E_FAIL.
    return canUnload ? canUnload() : E_FAIL;
}

LONG AddinHost::FindBySlot(FindSlot slot, const std::u16string& name, HRESULT* result)
{
    ScopedBstr text(name);
    LONG index = -1;
    // slot is a pointer to a member of the slot table, so one routine serves both FindProp and
    // FindMethod. index starts at -1 and stays there if the component does not write it.
    const HRESULT outcome = (extender_->slots->*slot)(extender_, text.get(), &index);
    if (result) *result = outcome;
    return index;
}

LONG AddinHost::FindProp(const std::u16string& name, HRESULT* result)
{
    return FindBySlot(&host_abi::LanguageExtenderSlots::FindProp, name, result);
}

LONG AddinHost::FindMethod(const std::u16string& name, HRESULT* result)
{
    return FindBySlot(&host_abi::LanguageExtenderSlots::FindMethod, name, result);
}

HRESULT AddinHost::SetProp(const std::u16string& name, const HostValue& value)
{
    const LONG index = FindProp(name);
    // S_FALSE tells "not found" apart from any failure code that SetPropVal returns.
    if (index < 0) return S_FALSE;
    VARIANT variant = ToVariant(value);
    const HRESULT result = extender_->slots->SetPropVal(extender_, index, &variant);
    // The VARIANT built from value is freed after the call, so the component must copy whatever it
    // keeps.
    VariantClear(&variant);
    return result;
}

HRESULT AddinHost::GetProp(const std::u16string& name, HostValue& value)
{
    const LONG index = FindProp(name);
    if (index < 0) return S_FALSE;
    VARIANT variant;
    VariantInit(&variant);
    const HRESULT result = extender_->slots->GetPropVal(extender_, index, &variant);
    // The value is taken even on failure, from whatever the component left in the VARIANT.
    value = TakeVariant(variant);
    return result;
}

HostValue AddinHost::Get(const std::u16string& name)
{
    HostValue value;
    // Any result other than S_OK, including S_FALSE for an unknown name, yields an empty value.
    if (GetProp(name, value) != S_OK) return {};
    return value;
}

HRESULT AddinHost::Call(const std::u16string& name, const std::vector<HostValue>& params, HostValue& returned)
{
    const LONG index = FindMethod(name);
    if (index < 0) return S_FALSE;
    SAFEARRAY* array = nullptr;
    // With no parameters the array stays null, and CallAsFunc receives a pointer to a null array.
    if (!params.empty()) {
        array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(params.size()));
        if (array == nullptr) return E_OUTOFMEMORY;
        for (LONG i = 0; i < static_cast<LONG>(params.size()); ++i) {
            VARIANT element = ToVariant(params[static_cast<std::size_t>(i)]);
            // SafeArrayPutElement stores a copy, so the local VARIANT is cleared right after.
            SafeArrayPutElement(array, &i, &element);
            VariantClear(&element);
        }
    }
    VARIANT result;
    VariantInit(&result);
    const HRESULT outcome = extender_->slots->CallAsFunc(extender_, index, &result, &array);
    returned = TakeVariant(result);
    // The host owns the array and destroys it after the call.
    if (array != nullptr) SafeArrayDestroy(array);
    return outcome;
}

int32_t AddinHost::Call(const std::u16string& name, const std::vector<HostValue>& params)
{
    HostValue returned;
    // A failed call and a non-integer return both become -1, so a method that itself returns -1
    // looks the same as a failure.
    if (Call(name, params, returned) != S_OK || returned.type != VT_I4) return -1;
    return returned.integer;
}
