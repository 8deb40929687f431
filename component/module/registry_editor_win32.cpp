// The registry seam over the Win32 registry, under one class root.

#include "registry_editor_win32.h"

namespace {

// Widens one unit at a time; on Windows wchar_t is 16 bits, so UTF-16 text passes through
// unchanged.
std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

bool Succeeded(LONG status) { return status == ERROR_SUCCESS; }

// A deletion counts as done when the key or value was already absent, which lets unregistration
// run more than once.
bool Gone(LONG status) { return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND; }

}  // namespace

// The machine-wide root is HKEY_CLASSES_ROOT, which is never closed. The per-user root opens or
// creates the classes key and owns that handle. If that step fails, root_ stays null and every
// method below returns false.
Win32RegistryEditor::Win32RegistryEditor(bool perUser)
{
    if (!perUser) {
        root_ = HKEY_CLASSES_ROOT;
        return;
    }
    HKEY classes = nullptr;
    if (Succeeded(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &classes, nullptr))) {
        root_ = classes;
        owned_ = true;
    }
}

Win32RegistryEditor::~Win32RegistryEditor()
{
    if (owned_) RegCloseKey(root_);
}

bool Win32RegistryEditor::CreateKey(const std::u16string& path)
{
    if (root_ == nullptr) return false;
    HKEY key = nullptr;
    if (!Succeeded(RegCreateKeyExW(root_, Wide(path).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr)))
        return false;
    RegCloseKey(key);
    return true;
}

bool Win32RegistryEditor::SetValue(const std::u16string& path, const std::u16string& name, const std::u16string& value)
{
    if (root_ == nullptr) return false;
    HKEY key = nullptr;
    if (!Succeeded(RegOpenKeyExW(root_, Wide(path).c_str(), 0, KEY_SET_VALUE, &key))) return false;
    const std::wstring data = Wide(value);
    // An empty name writes the key's default value. The byte count includes the terminating null,
    // as REG_SZ data needs.
    const LONG status = RegSetValueExW(key, name.empty() ? nullptr : Wide(name).c_str(), 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(data.c_str()),
                                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return Succeeded(status);
}

bool Win32RegistryEditor::DeleteValue(const std::u16string& path, const std::u16string& name)
{
    if (root_ == nullptr) return false;
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExW(root_, Wide(path).c_str(), 0, KEY_SET_VALUE, &key);
    // A missing key means the value is gone as well, so this counts as success.
    if (!Succeeded(opened)) return Gone(opened);
    const LONG status = RegDeleteValueW(key, Wide(name).c_str());
    RegCloseKey(key);
    return Gone(status);
}

bool Win32RegistryEditor::DeleteTree(const std::u16string& path)
{
    if (root_ == nullptr) return false;
    return Gone(RegDeleteTreeW(root_, Wide(path).c_str()));
}

bool Win32RegistryEditor::DeleteKeyIfNoSubkeys(const std::u16string& path)
{
    if (root_ == nullptr) return false;
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExW(root_, Wide(path).c_str(), 0, KEY_READ, &key);
    if (!Succeeded(opened)) return Gone(opened);
    DWORD subkeys = 0;
    const LONG queried = RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr);
    RegCloseKey(key);
    if (!Succeeded(queried)) return false;
    // A key that still has subkeys is kept and reported as success. Because the scripts remove
    // rows in reverse order, a parent's children are normally gone by the time the parent is
    // reached.
    return subkeys > 0 || Gone(RegDeleteKeyW(root_, Wide(path).c_str()));
}
