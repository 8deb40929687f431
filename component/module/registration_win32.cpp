// Registration on Windows: the three scripts' keys and the type library,
// under the system's default thread locale.

#include <string>

#include "module_instance_win32.h"
#include "olvin_ids.h"
#include "olvin_module.h"
#include "registry_editor_win32.h"

namespace {

// Sets the thread's locale to the system default for the object's lifetime and restores the
// previous locale in its destructor, so every return path of RegisterModule puts it back.
class ThreadLocaleScope {
public:
    ThreadLocaleScope() : previous_(GetThreadLocale()) { SetThreadLocale(LOCALE_SYSTEM_DEFAULT); }
    ~ThreadLocaleScope() { SetThreadLocale(previous_); }

private:
    LCID previous_;
};

// The per-user forms are not in every SDK's headers: looked up at run time.
using RegisterForUser = HRESULT(WINAPI*)(ITypeLib*, OLECHAR*, OLECHAR*);
using UnregisterForUser = HRESULT(WINAPI*)(REFGUID, WORD, WORD, LCID, SYSKIND);

// Looks the export up only in an already-loaded oleaut32.dll. It returns null when that library
// isn't loaded or lacks the name; the callers turn that into E_NOTIMPL.
template <typename Function> Function OleAutomationFunction(const char* name)
{
    HMODULE library = GetModuleHandleW(L"oleaut32.dll");
    return library != nullptr ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                              : nullptr;
}

HRESULT RegisterTypeLibrary(const std::wstring& modulePath, bool perUser)
{
    ITypeLib* library = nullptr;
    // REGKIND_NONE loads the type library without registering it, so the per-user choice below
    // alone decides where it is registered.
    HRESULT result = LoadTypeLibEx(modulePath.c_str(), REGKIND_NONE, &library);
    if (FAILED(result)) return result;
    // A mutable copy is made because both registration calls take a non-const path.
    std::wstring path = modulePath;
    if (perUser) {
        const auto registerForUser = OleAutomationFunction<RegisterForUser>("RegisterTypeLibForUser");
        result = registerForUser != nullptr ? registerForUser(library, path.data(), nullptr) : E_NOTIMPL;
    } else {
        result = RegisterTypeLib(library, path.data(), nullptr);
    }
    library->Release();
    return result;
}

HRESULT UnregisterTypeLibrary(bool perUser)
{
#ifdef _WIN64
    const SYSKIND kind = SYS_WIN64;
#else
    const SYSKIND kind = SYS_WIN32;
#endif
    HRESULT result = E_NOTIMPL;
    if (perUser) {
        const auto unregisterForUser = OleAutomationFunction<UnregisterForUser>("UnRegisterTypeLibForUser");
        // Version 1.0, locale 0x409 and this build's pointer size must match what registration
        // recorded.
        if (unregisterForUser != nullptr) result = unregisterForUser(LIBID_OlvinLib, 1, 0, 0x409, kind);
    } else {
        result = UnRegisterTypeLib(LIBID_OlvinLib, 1, 0, 0x409, kind);
    }
    // Already gone is as good as removed.
    return result == TYPE_E_REGISTRYACCESS || result == TYPE_E_CANTLOADLIBRARY ? S_OK : result;
}

}  // namespace

HRESULT RegisterModule(bool install, bool perUser)
{
    ThreadLocaleScope locale;
    const std::wstring path = ModulePath();
    if (path.empty()) return E_UNEXPECTED;
    Win32RegistryEditor editor(perUser);
    const RegistryReplacements replacements{std::u16string(path.begin(), path.end())};
    HRESULT result = S_OK;
    if (install) {
        // Install order is module keys, then the component, then the page, then the type library.
        // The first failure stops the chain and its code is returned; nothing already written is
        // undone here.
        result = RunRegistryScript(RegistryScript::Module, true, editor, replacements);
        if (SUCCEEDED(result)) result = RunRegistryScript(RegistryScript::Component, true, editor, replacements);
        if (SUCCEEDED(result)) result = RunRegistryScript(RegistryScript::Page, true, editor, replacements);
        if (SUCCEEDED(result)) result = RegisterTypeLibrary(path, perUser);
        return result;
    }
    // Removal runs in the opposite order and continues past failures, keeping the last failure
    // seen. The module's own keys go last, and a failure there outranks every other.
    for (RegistryScript script : {RegistryScript::Component, RegistryScript::Page}) {
        const HRESULT removed = RunRegistryScript(script, false, editor, replacements);
        if (FAILED(removed)) result = removed;
    }
    const HRESULT typeLibrary = UnregisterTypeLibrary(perUser);
    if (FAILED(typeLibrary)) result = typeLibrary;
    const HRESULT module = RunRegistryScript(RegistryScript::Module, false, editor, replacements);
    return FAILED(module) ? module : result;
}
