/*
 * Implements the component object that the host drives. Inner is the non-delegating IUnknown that
 * owns the reference count, and the other interfaces forward QueryInterface, AddRef and Release to
 * outer_, which is Inner itself unless an aggregating object was given. Init creates the device
 * and the property rows that read and write it, and Done destroys both; outside that span property
 * values and method calls answer E_UNEXPECTED. The host resolves names through two indexes built
 * on first use and then calls by index, and every index is range-checked before any table is read.
 */
#include "cvexo_1c.h"

#include <new>

#include "com_guard.h"
#include "component_ids.h"
#include "method_dispatch.h"
#include "method_table.h"
#include "module_lock.h"
#include "name_index.h"
#include "tk530kz1c.h"

namespace {

// Reported to the host as element 0 of the GetInfo array.
constexpr LONG kComponentVersion = 2000;
constexpr char16_t kExtensionName[] = u"vexo_1c";

// Built on the first lookup and then shared by every component object in the process.
const NameIndex& MethodIndex()
{
    static const NameIndex index(MethodCompareNames());
    return index;
}

const NameIndex& PropertyIndex()
{
    static const NameIndex index(PropertyNames());
    return index;
}

// The cast to unsigned folds the negative case into one comparison: -1 becomes a huge value and
// fails, so only 0 to kMethodCount-1 pass.
bool IsMethodIndex(LONG index) { return static_cast<ULONG>(index) < static_cast<ULONG>(kMethodCount); }

bool IsPropertyIndex(LONG index) { return static_cast<ULONG>(index) < static_cast<ULONG>(kPropertyCount); }

// A new BSTR into *out; E_OUTOFMEMORY leaves *out untouched.
HRESULT PutBstr(const std::u16string& text, BSTR* out)
{
    BSTR copy = AllocBstr(text);
    if (copy == nullptr) return E_OUTOFMEMORY;
    *out = copy;
    return S_OK;
}

// A lookup by name: the index or -1 (S_FALSE).
HRESULT PutFound(LONG found, LONG* index)
{
    *index = found;
    return found < 0 ? S_FALSE : S_OK;
}

}  // namespace

// outer_ is the aggregator when there is one, otherwise Inner, so the delegating methods below
// reach the right count. Each live object holds a module lock until its destructor, which keeps
// ComponentCanUnloadNow at S_FALSE.
Cvexo_1c::Cvexo_1c(IUnknown* outer) : inner_(*this), outer_(outer ? outer : &inner_) { ModuleLockAdd(); }

Cvexo_1c::~Cvexo_1c() { ModuleLockRelease(); }

HRESULT Cvexo_1c::Create(IUnknown* outer, REFIID iid, void** object)
{
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // COM's aggregation rule: an outer object may ask only for IUnknown, because it has to hold
    // the inner, non-delegating one.
    if (outer != nullptr && !IsEqualIID(iid, IID_IUnknown)) return CLASS_E_NOAGGREGATION;
    // ComGuard turns a failed new into E_OUTOFMEMORY, and *object stays null.
    return ComGuard([&] {
        auto* created = new Cvexo_1c(outer);
        const HRESULT result = created->inner_.QueryInterface(iid, object);
        created->inner_.Release();
        return result;
    });
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::Inner::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr) return E_POINTER;
    // IUnknown yields Inner itself, never a delegating interface, so an aggregator gets the
    // non-delegating one; Ivexo_1c and IDispatch both map to dual_.
    if (IsEqualIID(iid, IID_IUnknown)) {
        *object = static_cast<IUnknown*>(this);
    } else if (IsEqualIID(iid, IID_IInitDone)) {
        *object = static_cast<IInitDone*>(&self_);
    } else if (IsEqualIID(iid, IID_ILanguageExtender)) {
        *object = static_cast<ILanguageExtender*>(&self_);
    } else if (IsEqualIID(iid, IID_ISpecifyPropertyPages)) {
        *object = static_cast<ISpecifyPropertyPages*>(&self_);
    } else if (IsEqualIID(iid, IID_Ivexo_1c) || IsEqualIID(iid, IID_IDispatch)) {
        *object = static_cast<Ivexo_1c*>(&self_.dual_);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The AddRef goes through the returned interface, so for IInitDone and the others that
    // delegate it is counted on outer_.
    static_cast<IUnknown*>(*object)->AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE Cvexo_1c::Inner::AddRef() { return ++self_.references_; }

ULONG STDMETHODCALLTYPE Cvexo_1c::Inner::Release()
{
    const ULONG left = --self_.references_;
    // Deleting self_ also destroys this Inner, so left is read before it and nothing touches a
    // member after it.
    if (left == 0) delete &self_;
    return left;
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::QueryInterface(REFIID iid, void** object)
{
    return outer_->QueryInterface(iid, object);
}

ULONG STDMETHODCALLTYPE Cvexo_1c::AddRef() { return outer_->AddRef(); }

ULONG STDMETHODCALLTYPE Cvexo_1c::Release() { return outer_->Release(); }

HRESULT STDMETHODCALLTYPE Cvexo_1c::Init(IDispatch*)
{
    // A second Init keeps the existing device and its loaded settings.
    if (device_) return S_OK;
    return ComGuard([&] {
        auto device = std::make_unique<TK530KZ1C>();
        device->port->portNumber = 1;
        device->port->baudRate = 115200;
        // Rows are built before the settings are loaded, and both are moved in only after every
        // step succeeded, so a throw leaves the object uninitialized and a later Init can try
        // again.
        auto properties = BuildPropertyList(*device);
        device->LoadDeviceSettings();
        device_ = std::move(device);
        properties_ = std::move(properties);
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::Done()
{
    // The rows point into the device: neither is used between the two resets.
    device_.reset();
    properties_.reset();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::GetInfo(SAFEARRAY** info)
{
    if (info == nullptr) return E_POINTER;
    VARIANT version;
    VariantInit(&version);
    version.vt = VT_I4;
    version.lVal = kComponentVersion;
    LONG first = 0;
    // The host's array; what the store says is not the component's concern.
    if (*info != nullptr) SafeArrayPutElement(*info, &first, &version);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::RegisterExtensionAs(BSTR* extensionName)
{
    if (extensionName == nullptr) return E_POINTER;
    return PutBstr(kExtensionName, extensionName);
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::GetNProps(LONG* count)
{
    if (count == nullptr) return E_POINTER;
    *count = kPropertyCount;
    return S_OK;
}

LONG Cvexo_1c::FindPropertyIndex(const std::u16string& name) { return PropertyIndex().Find(name); }

LONG Cvexo_1c::FindMethodIndex(const std::u16string& name) { return MethodIndex().Find(name); }

HRESULT STDMETHODCALLTYPE Cvexo_1c::FindProp(BSTR name, LONG* index)
{
    if (index == nullptr) return E_POINTER;
    return ComGuard([&] { return PutFound(FindPropertyIndex(BstrText(name)), index); });
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::GetPropName(LONG index, LONG alias, BSTR* name)
{
    if (name == nullptr) return E_POINTER;
    if (!IsPropertyIndex(index)) return S_FALSE;
    const NamePair& names = PropertyRows()[static_cast<std::size_t>(index)].names;
    return ComGuard([&] { return PutBstr(alias == 0 ? names.english : names.russian, name); });
}

PropertyEntry* Cvexo_1c::Property(LONG index) const
{
    if (!properties_ || !IsPropertyIndex(index)) return nullptr;
    // Null before Init, after Done, or for an index out of range; callers reach it only through
    // WithDevice, and Init and Done set and clear properties_ together with device_.
    return *properties_->item(static_cast<std::uint32_t>(index));
}

template <typename Body> HRESULT Cvexo_1c::WithDevice(Body&& body)
{
    // E_UNEXPECTED when called before Init or after Done.
    if (!device_) return E_UNEXPECTED;
    return ComGuard(body);
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::GetPropVal(LONG index, VARIANT* value)
{
    if (value == nullptr) return E_POINTER;
    if (!IsPropertyIndex(index)) return S_FALSE;
    return WithDevice([&] {
        Property(index)->Get(*value);
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::SetPropVal(LONG index, VARIANT* value)
{
    if (value == nullptr) return E_POINTER;
    if (!IsPropertyIndex(index)) return S_FALSE;
    // A value that the row refuses comes back as DISP_E_TYPEMISMATCH.
    return WithDevice([&] { return Property(index)->Set(*value) ? S_OK : DISP_E_TYPEMISMATCH; });
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::IsPropReadable(LONG index, BOOL* readable)
{
    if (readable == nullptr) return E_POINTER;
    if (!IsPropertyIndex(index)) return S_FALSE;
    *readable = TRUE;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::IsPropWritable(LONG index, BOOL* writable)
{
    if (writable == nullptr) return E_POINTER;
    if (!IsPropertyIndex(index)) return S_FALSE;
    *writable = PropertyRows()[static_cast<std::size_t>(index)].writable ? TRUE : FALSE;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::GetNMethods(LONG* count)
{
    if (count == nullptr) return E_POINTER;
    *count = kMethodCount;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::FindMethod(BSTR name, LONG* index)
{
    if (index == nullptr) return E_POINTER;
    return ComGuard([&] { return PutFound(FindMethodIndex(BstrText(name)), index); });
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::GetMethodName(LONG index, LONG alias, BSTR* name)
{
    if (name == nullptr) return E_POINTER;
    if (!IsMethodIndex(index)) return S_FALSE;
    const NamePair& names = MethodRows()[static_cast<std::size_t>(index)].names;
    return ComGuard([&] { return PutBstr(alias == 0 ? names.english : names.russian, name); });
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::GetNParams(LONG index, LONG* count)
{
    if (count == nullptr) return E_POINTER;
    *count = -1;
    if (!IsMethodIndex(index)) return S_FALSE;
    *count = MethodRows()[static_cast<std::size_t>(index)].params;
    return S_OK;
}

// No defaults are given: the host gets S_OK and its VARIANT stays as it was.
HRESULT STDMETHODCALLTYPE Cvexo_1c::GetParamDefValue(LONG, LONG, VARIANT*) { return S_OK; }

HRESULT STDMETHODCALLTYPE Cvexo_1c::HasRetVal(LONG index, BOOL* hasValue)
{
    if (hasValue == nullptr) return E_POINTER;
    *hasValue = FALSE;
    if (!IsMethodIndex(index)) return S_FALSE;
    *hasValue = TRUE;
    return S_OK;
}

HRESULT Cvexo_1c::RunMethod(LONG index, SAFEARRAY** parameters)
{
    if (!IsMethodIndex(index)) return S_FALSE;
    return WithDevice([&] {
        ::RunMethod(*device_, static_cast<Method>(index), parameters);
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::CallAsProc(LONG index, SAFEARRAY** parameters)
{
    return RunMethod(index, parameters);
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::CallAsFunc(LONG index, VARIANT* result, SAFEARRAY** parameters)
{
    if (result == nullptr) return E_POINTER;
    // Goes through the same path as CallAsProc, and its HRESULT is kept and returned unless
    // reading the code fails.
    const HRESULT outcome = static_cast<ILanguageExtender*>(this)->CallAsProc(index, parameters);
    VariantInit(result);
    result->vt = VT_I4;
    result->lVal = 0;
    // The code is not a plain read: after a refused receipt it asks the printer again.
    const HRESULT derived = ComGuard([&] {
        // Stays 0 when there is no device, for example before Init.
        if (device_) result->lVal = device_->GetErrorCode();
        return S_OK;
    });
    // A failure while reading the code takes precedence; otherwise the host gets the call's own
    // result, with the code in result.
    return FAILED(derived) ? derived : outcome;
}

HRESULT STDMETHODCALLTYPE Cvexo_1c::GetPages(CAUUID* pages)
{
    if (pages == nullptr) return E_POINTER;
    pages->cElems = 0;
    // CoTaskMemAlloc, because the caller frees the array with CoTaskMemFree; cElems was set to 0
    // first, so a failed allocation reports an empty list.
    pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
    if (pages->pElems == nullptr) return E_OUTOFMEMORY;
    pages->pElems[0] = CLSID_PPageVexo;
    pages->cElems = 1;
    return S_OK;
}
