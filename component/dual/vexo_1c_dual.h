#pragma once

#include <functional>

#include "ivexo_1c.h"

class Cvexo_1c;
class TK530KZ1C;

// The component's dual interface Ivexo_1c (and IDispatch through it), part of
// the component object: identity and reference count are the component's.
// Its methods run the 1C methods of their names, a few have bodies of their
// own, and its properties read and write the device's members directly.
// Outside Init..Done, when there is no device, every function but Init gives
// E_UNEXPECTED; a null out-pointer gives E_POINTER.
class Vexo1cDual final : public Ivexo_1c {
public:
    explicit Vexo1cDual(Cvexo_1c& owner) : owner_(owner) { }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

#include "ivexo_1c_overrides.inc"

private:
    // Runs the 1C method of that name (S_FALSE when there is none).
    HRESULT Forward(const char16_t* name, SAFEARRAY** parameters = nullptr);
    // Runs the 1C method of that name with the text and the sum as its two parameters.
    HRESULT Pack(const char16_t* name, BSTR text, DOUBLE sum);
    // Runs body(device) when there is a device; no exception leaves.
    HRESULT WithDevice(const std::function<HRESULT(TK530KZ1C&)>& body);
    template <typename T, typename Read> HRESULT Get(T* value, Read&& read);
    template <typename Read> HRESULT GetText(BSTR* value, Read&& read);
    template <typename Write> HRESULT Put(Write&& write);

    Cvexo_1c& owner_;
};
