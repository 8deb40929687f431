#pragma once

#include <string>
#include <vector>

#include "addin_abi.h"
#include "host_value.h"
#include "library_loader.h"

// Plays the 1C host: loads the component's library by path, takes its class
// object through DllGetClassObject, creates the component, and drives it
// through IInitDone and ILanguageExtender by name, as a 1C module does.
// Everything goes through the interfaces' slots (addin_abi.h).
class AddinHost {
public:
    explicit AddinHost(const std::string& libraryPath);
    // Releases the interfaces it holds (the last Release of the object).
    ~AddinHost();
    AddinHost(const AddinHost&) = delete;
    AddinHost& operator=(const AddinHost&) = delete;

    bool Loaded() const { return library_.Loaded(); }
    const std::string& LoadError() const { return library_.Error(); }

    // Class object, object, IInitDone and ILanguageExtender.
    HRESULT Create();
    HRESULT Init();
    HRESULT Done();
    // The version GetInfo puts into element 0 of a one-element array.
    HRESULT GetInfo(HostValue& version);
    HRESULT RegisterExtensionAs(std::u16string& name);
    // Drops the host's references (the last Release), before unloading.
    void Release();
    HRESULT CanUnloadNow();
    // The component's class object through DllGetClassObject, asked for `iid`.
    HRESULT GetClassObject(REFIID iid, void** object);
    // IClassFactory::LockServer of the class object.
    HRESULT LockServer(BOOL lock);

    // -1 when the name is not found.
    LONG FindProp(const std::u16string& name, HRESULT* result = nullptr);
    LONG FindMethod(const std::u16string& name, HRESULT* result = nullptr);

    // By name: S_FALSE when not found.
    HRESULT SetProp(const std::u16string& name, const HostValue& value);
    HRESULT GetProp(const std::u16string& name, HostValue& value);
    // Shorthands for tests: the value, or an empty one when the call failed.
    HostValue Get(const std::u16string& name);
    void Set(const std::u16string& name, const HostValue& value) { SetProp(name, value); }

    // CallAsFunc by name with the parameters in a VARIANT array (none: a null
    // array); `returned` gets the method's return value.
    HRESULT Call(const std::u16string& name, const std::vector<HostValue>& params, HostValue& returned);
    // The result code a call returned, or -1 when the call failed.
    int32_t Call(const std::u16string& name, const std::vector<HostValue>& params = {});

    host_abi::Interface<host_abi::LanguageExtenderSlots>* Extender() const { return extender_; }
    host_abi::Interface<host_abi::InitDoneSlots>* InitDone() const { return initDone_; }
    // Another interface of the object, or null.
    void* Query(REFIID iid);

private:
    using FindSlot = HRESULT (STDMETHODCALLTYPE* host_abi::LanguageExtenderSlots::*)(void*, BSTR, LONG*);
    LONG FindBySlot(FindSlot slot, const std::u16string& name, HRESULT* result);

    LibraryLoader library_;
    host_abi::Interface<host_abi::InitDoneSlots>* initDone_ = nullptr;
    host_abi::Interface<host_abi::LanguageExtenderSlots>* extender_ = nullptr;
};
