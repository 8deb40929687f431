/*
 * Declares the Win32 registry editor that the registration scripts drive. It chooses its root key
 * once, at construction, and holds it until destruction.
 */
#pragma once

#include "registry_script.h"

// The scripts' keys under HKEY_CLASSES_ROOT, or per user under
// HKEY_CURRENT_USER\Software\Classes.
class Win32RegistryEditor final : public RegistryEditor {
public:
    explicit Win32RegistryEditor(bool perUser);
    ~Win32RegistryEditor() override;
    // Copying is disabled because a copy would close the same owned handle a second time.
    Win32RegistryEditor(const Win32RegistryEditor&) = delete;
    Win32RegistryEditor& operator=(const Win32RegistryEditor&) = delete;

    bool CreateKey(const std::u16string& path) override;
    bool SetValue(const std::u16string& path, const std::u16string& name, const std::u16string& value) override;
    bool DeleteValue(const std::u16string& path, const std::u16string& name) override;
    bool DeleteTree(const std::u16string& path) override;
    bool DeleteKeyIfNoSubkeys(const std::u16string& path) override;

private:
    HKEY root_ = nullptr;
    bool owned_ = false;
};
