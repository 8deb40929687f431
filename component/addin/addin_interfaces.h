/*
 * Declares the two abstract interfaces through which the host talks to an external component.
 * IInitDone brackets the component's life with Init and Done and answers GetInfo.
 * ILanguageExtender lets the host count, look up and name properties and methods, and then read,
 * write and call them by index. Both derive from IUnknown, so the host moves from one to the other
 * by QueryInterface with the IIDs at the end. The vtable follows declaration order, so inserting
 * or reordering a member changes which slot the host calls.
 */
#pragma once

// The two interfaces through which the 1C:Enterprise host drives an external
// component. No system header declares them, so they are ours on every
// platform; the slot order and IIDs are the host's.

#include "ole/oleauto.h"

struct IInitDone : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Init(IDispatch* connection) = 0;
    virtual HRESULT STDMETHODCALLTYPE Done() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetInfo(SAFEARRAY** info) = 0;

protected:
    // Protected, so code holding only an IInitDone pointer cannot delete the object and must end
    // it through Release.
    ~IInitDone() = default;
};

struct ILanguageExtender : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE RegisterExtensionAs(BSTR* extensionName) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNProps(LONG* count) = 0;
    // The host resolves a name once and then passes the index to the calls below; the
    // implementation answers an unknown name with -1 and S_FALSE.
    virtual HRESULT STDMETHODCALLTYPE FindProp(BSTR name, LONG* index) = 0;
    // In the implementation, alias 0 asks for the English name and any other value for the Russian
    // one.
    virtual HRESULT STDMETHODCALLTYPE GetPropName(LONG index, LONG alias, BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPropVal(LONG index, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPropVal(LONG index, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE IsPropReadable(LONG index, BOOL* readable) = 0;
    virtual HRESULT STDMETHODCALLTYPE IsPropWritable(LONG index, BOOL* writable) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNMethods(LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindMethod(BSTR name, LONG* index) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMethodName(LONG index, LONG alias, BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNParams(LONG index, LONG* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetParamDefValue(LONG index, LONG parameter, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE HasRetVal(LONG index, BOOL* hasValue) = 0;
    virtual HRESULT STDMETHODCALLTYPE CallAsProc(LONG index, SAFEARRAY** parameters) = 0;
    virtual HRESULT STDMETHODCALLTYPE CallAsFunc(LONG index, VARIANT* result, SAFEARRAY** parameters) = 0;

protected:
    ~ILanguageExtender() = default;
};

// inline constexpr gives every translation unit one shared definition without a separate source
// file.
inline constexpr IID IID_IInitDone = {0xAB634001, 0xF13D, 0x11D0, {0xA4, 0x59, 0x00, 0x40, 0x95, 0xE1, 0xDA, 0xEA}};
inline constexpr IID IID_ILanguageExtender = {
    0xAB634003, 0xF13D, 0x11D0, {0xA4, 0x59, 0x00, 0x40, 0x95, 0xE1, 0xDA, 0xEA}};
