/*
 * Implements Ivexo_1c by handing each call to the owning component object. IUnknown calls go to
 * the owner, IDispatch calls go to the Ivexo1c dispatch functions, and the forwarding methods go
 * to the owner's RunMethod by 1C method name through Forward. CloseCheck and Total first pack
 * their text and sum into a two-element VARIANT array, the form the closing action reads. The
 * remaining methods reach the device through WithDevice, which gives E_UNEXPECTED when the owner
 * has no device and otherwise runs the body under ComGuard.
 */
#include "vexo_1c_dual.h"

#include "com_guard.h"
#include "cvexo_1c.h"
#include "find_next_device.h"
#include "ivexo_1c_dispatch.h"
#include "tk530kz1c.h"
#include "value_conversions.h"

HRESULT STDMETHODCALLTYPE Vexo1cDual::QueryInterface(REFIID iid, void** object)
{
    return owner_.QueryInterface(iid, object);
}

ULONG STDMETHODCALLTYPE Vexo1cDual::AddRef() { return owner_.AddRef(); }

ULONG STDMETHODCALLTYPE Vexo1cDual::Release() { return owner_.Release(); }

HRESULT STDMETHODCALLTYPE Vexo1cDual::GetTypeInfoCount(UINT* count)
{
    // Runs without ComGuard and needs no device; the count comes from the dispatch function, which
    // gives 1.
    if (count == nullptr) return E_POINTER;
    *count = Ivexo1cTypeInfoCount();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    // The locale is ignored here and in GetIDsOfNames: names resolve against the one type library
    // whatever language the caller asks for.
    return ComGuard([&] { return Ivexo1cTypeInfo(index, info); });
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    return ComGuard([&] { return Ivexo1cIdsOfNames(names, count, ids); });
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                                             VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    // This object is passed as the target, so DispInvoke calls back into its own vtable slots
    // through the type info. The locale is not passed on, because number texts are read by
    // NumberPutValue's own rule.
    return ComGuard([&] { return Ivexo1cInvoke(this, iid, member, flags, params, result, exception, argumentError); });
}

HRESULT Vexo1cDual::WithDevice(const std::function<HRESULT(TK530KZ1C&)>& body)
{
    // Checked before the body runs, so a body may take the device as present.
    TK530KZ1C* device = owner_.Device();
    if (device == nullptr) return E_UNEXPECTED;
    return ComGuard([&] { return body(*device); });
}

HRESULT Vexo1cDual::Forward(const char16_t* name, SAFEARRAY** parameters)
{
    // The name is looked up on each call; the index it gives, found or not, goes to the owner's
    // RunMethod together with the parameters unchanged.
    return ComGuard([&] { return owner_.RunMethod(Cvexo_1c::FindMethodIndex(name), parameters); });
}

HRESULT Vexo1cDual::Pack(const char16_t* name, BSTR text, DOUBLE sum)
{
    // Checked first so no array is built when there is no device to run the method on.
    if (owner_.Device() == nullptr) return E_UNEXPECTED;
    // Two elements from index 0: the text at 0 and the sum at 1, the indices the closing action
    // reads.
    SAFEARRAYBOUND bound{2, 0};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 1, &bound);
    if (array == nullptr) return E_OUTOFMEMORY;
    VARIANT element;
    VariantInit(&element);
    element.vt = VT_BSTR;
    element.bstrVal = text;  // the array stores its own copy
    LONG index = 0;
    HRESULT stored = SafeArrayPutElement(array, &index, &element);
    // Reinitialised without VariantClear because the element never owned the caller's BSTR;
    // clearing it would free the caller's text.
    VariantInit(&element);
    element.vt = VT_R8;
    element.dblVal = sum;
    index = 1;
    // The second put is skipped when the first failed, and that failure is returned without
    // running the method.
    if (SUCCEEDED(stored)) stored = SafeArrayPutElement(array, &index, &element);
    const HRESULT ran = SUCCEEDED(stored) ? Forward(name, &array) : stored;
    // Destroyed whether or not the method ran, which frees the array's own copy of the text; the
    // caller's BSTR stays the caller's.
    SafeArrayDestroy(array);
    // Any success, S_FALSE included, becomes S_OK: a Forward result of S_FALSE returns S_OK.
    return FAILED(ran) ? ran : S_OK;
}

// Methods that run the 1C method of their name.
#define IVEXO_FORWARD(name)                                                                                            \
    HRESULT STDMETHODCALLTYPE Vexo1cDual::name() { return Forward(u## #name); }
#include "ivexo_1c_forwarding.inc"
#undef IVEXO_FORWARD

HRESULT STDMETHODCALLTYPE Vexo1cDual::CloseCheck(BSTR StringForPrintiing, DOUBLE Summ)
{
    // Packed the same way as Total; the closing action then also closes the receipt, which Total
    // does not.
    return Pack(u"CloseCheck", StringForPrintiing, Summ);
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::Total(BSTR StringForPrintiing, DOUBLE Summ)
{
    return Pack(u"Total", StringForPrintiing, Summ);
}

// Methods with bodies of their own.

HRESULT STDMETHODCALLTYPE Vexo1cDual::Init() { return owner_.Init(nullptr); }

HRESULT STDMETHODCALLTYPE Vexo1cDual::LoadLD()
{
    // A failed load gives S_FALSE rather than an error code.
    return WithDevice([](TK530KZ1C& device) { return device.LoadDeviceSettings() ? S_OK : S_FALSE; });
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::SaveLD()
{
    return WithDevice([](TK530KZ1C& device) { return device.SaveDeviceSettings() ? S_OK : S_FALSE; });
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::FrType(LONG* plNum, BSTR* bstrName)
{
    // Both pointers are checked before the device, so a null one gives E_POINTER even when there
    // is no device.
    if (plNum == nullptr || bstrName == nullptr) return E_POINTER;
    return WithDevice([&](TK530KZ1C& device) {
        // plNum is read as a list position and never written; a position with no record gives the
        // empty text.
        const LogicalDevice* record = device.DeviceAt(static_cast<std::uint32_t>(*plNum));
        *bstrName = StringToBstr(record != nullptr ? record->FrType : std::string());
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::FindNextDevice(LONG* nCom, LONG* nSpeed)
{
    if (nCom == nullptr || nSpeed == nullptr) return E_POINTER;
    return WithDevice([&](TK530KZ1C& device) {
        // Copied into ints for the search and written back whether or not a device was found, so
        // the caller always receives the values the search left.
        int com = *nCom;
        int speed = *nSpeed;
        const bool found = ::FindNextDevice(device, com, speed);
        *nCom = com;
        *nSpeed = speed;
        return found ? S_OK : S_FALSE;
    });
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::Connected()
{
    // Only the port's open state is read and the printer is not asked; after Connect this is
    // S_FALSE when CheckPrinter failed, because Connect then closes the port.
    return WithDevice([](TK530KZ1C& device) { return device.port->open ? S_OK : S_FALSE; });
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::PrintOperationReg()
{
    return WithDevice([](TK530KZ1C& device) {
        // The same action as the 1C method PRINTOPERATIONREG; the result is S_OK whatever the
        // report does.
        device.DepartmentReport(false);
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE Vexo1cDual::PrintDocumentTitle()
{
    return WithDevice([](TK530KZ1C& device) {
        // The same call as the 1C method OpenCheck, with operator, password and department taken
        // from the properties.
        device.OpenFiscalInv(device.OperatorNumber, device.password, device.Department);
        return S_OK;
    });
}
