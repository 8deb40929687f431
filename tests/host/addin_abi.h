#pragma once

// The component's interfaces as a host sees them: tables of functions at
// fixed slots, each taking the interface pointer first, in the platform's COM
// calling convention. The host calls through these alone, so a slot out of
// place or a wrong convention in the component shows here.

#include "ole/oleauto.h"

namespace host_abi {

struct UnknownSlots {
    HRESULT(STDMETHODCALLTYPE* QueryInterface)(void* self, REFIID iid, void** object);
    ULONG(STDMETHODCALLTYPE* AddRef)(void* self);
    ULONG(STDMETHODCALLTYPE* Release)(void* self);
};

struct ClassFactorySlots {
    UnknownSlots unknown;
    HRESULT(STDMETHODCALLTYPE* CreateInstance)(void* self, void* outer, REFIID iid, void** object);
    HRESULT(STDMETHODCALLTYPE* LockServer)(void* self, BOOL lock);
};

struct InitDoneSlots {
    UnknownSlots unknown;
    HRESULT(STDMETHODCALLTYPE* Init)(void* self, void* connection);
    HRESULT(STDMETHODCALLTYPE* Done)(void* self);
    HRESULT(STDMETHODCALLTYPE* GetInfo)(void* self, SAFEARRAY** info);
};

struct LanguageExtenderSlots {
    UnknownSlots unknown;
    HRESULT(STDMETHODCALLTYPE* RegisterExtensionAs)(void* self, BSTR* name);
    HRESULT(STDMETHODCALLTYPE* GetNProps)(void* self, LONG* count);
    HRESULT(STDMETHODCALLTYPE* FindProp)(void* self, BSTR name, LONG* index);
    HRESULT(STDMETHODCALLTYPE* GetPropName)(void* self, LONG index, LONG alias, BSTR* name);
    HRESULT(STDMETHODCALLTYPE* GetPropVal)(void* self, LONG index, VARIANT* value);
    HRESULT(STDMETHODCALLTYPE* SetPropVal)(void* self, LONG index, VARIANT* value);
    HRESULT(STDMETHODCALLTYPE* IsPropReadable)(void* self, LONG index, BOOL* flag);
    HRESULT(STDMETHODCALLTYPE* IsPropWritable)(void* self, LONG index, BOOL* flag);
    HRESULT(STDMETHODCALLTYPE* GetNMethods)(void* self, LONG* count);
    HRESULT(STDMETHODCALLTYPE* FindMethod)(void* self, BSTR name, LONG* index);
    HRESULT(STDMETHODCALLTYPE* GetMethodName)(void* self, LONG index, LONG alias, BSTR* name);
    HRESULT(STDMETHODCALLTYPE* GetNParams)(void* self, LONG index, LONG* count);
    HRESULT(STDMETHODCALLTYPE* GetParamDefValue)(void* self, LONG index, LONG parameter, VARIANT* value);
    HRESULT(STDMETHODCALLTYPE* HasRetVal)(void* self, LONG index, BOOL* flag);
    HRESULT(STDMETHODCALLTYPE* CallAsProc)(void* self, LONG index, SAFEARRAY** parameters);
    HRESULT(STDMETHODCALLTYPE* CallAsFunc)(void* self, LONG index, VARIANT* result, SAFEARRAY** parameters);
};

struct SpecifyPropertyPagesSlots {
    UnknownSlots unknown;
    HRESULT(STDMETHODCALLTYPE* GetPages)(void* self, CAUUID* pages);
};

// An interface pointer: the object starts with the address of its table.
template <typename Slots> struct Interface {
    const Slots* slots;
};

using DllGetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID clsid, REFIID iid, void** object);
using DllCanUnloadNowFunction = HRESULT(STDAPICALLTYPE*)();

}  // namespace host_abi
