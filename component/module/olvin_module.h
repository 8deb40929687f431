#pragma once

#include "ole/oleauto.h"

// The library's one module object: its class map (the component, then its
// settings page), its lock count (shared with every live object), the type
// library's identity and the registration of both classes.
class COlvinModule {
public:
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);
    HRESULT CanUnloadNow();
    // Scripts 101, 102 and 107 and the type library; per user after
    // DllInstall with "user". No registry outside Windows: E_NOTIMPL there.
    HRESULT RegisterServer();
    HRESULT UnregisterServer();
    HRESULT Install(BOOL install, LPCWSTR commandLine);

    bool PerUser() const { return perUser_; }

private:
    bool perUser_ = false;
};

extern COlvinModule g_olvinModule;

// True when the command line is "user" in any letter case (the terminator is
// compared too, so "users" is not).
bool IsPerUserCommandLine(LPCWSTR commandLine);

// The registration itself (Windows), run with the module's choice of root.
HRESULT RegisterModule(bool install, bool perUser);
