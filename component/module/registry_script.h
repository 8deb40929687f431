#pragma once

#include <string>

#include "ole/oleauto.h"

// The library's registration as one table of keys: the module's AppID (script
// 101), the component (102) and the settings page (107). Paths are relative to
// the class root (HKEY_CLASSES_ROOT, or the user's classes when registering
// per user). Registering writes every row in order; unregistering walks the
// rows backwards and removes what each row's rule says.

enum class RegistryScript { Module = 101, Component = 102, Page = 107 };

// The registry as the scripts use it; Windows has one implementation, the
// tests another. Paths use '\'. An empty value name is the key's default value.
class RegistryEditor {
public:
    virtual ~RegistryEditor() = default;
    virtual bool CreateKey(const std::u16string& path) = 0;
    virtual bool SetValue(const std::u16string& path, const std::u16string& name, const std::u16string& value) = 0;
    // Missing keys and values count as removed.
    virtual bool DeleteValue(const std::u16string& path, const std::u16string& name) = 0;
    virtual bool DeleteTree(const std::u16string& path) = 0;
    // Removes the key (and its values) unless it still has subkeys.
    virtual bool DeleteKeyIfNoSubkeys(const std::u16string& path) = 0;
};

// What the texts %MODULE% and %APPID% stand for.
struct RegistryReplacements {
    std::u16string module;  // the library's full path
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hexadecimal.
std::u16string GuidText(const GUID& guid);

HRESULT RunRegistryScript(RegistryScript script, bool install, RegistryEditor& editor,
                          const RegistryReplacements& replacements);
