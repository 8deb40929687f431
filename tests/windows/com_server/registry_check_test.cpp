// What registration leaves in the registry, read back through the registry
// API. The script registration_test.sh runs regsvr32 in each way and then the
// group of cases that must hold afterwards.

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

#include "windows_paths.h"

namespace {

// A key: its values by name ("" is the default value), and its subkeys.
struct Key {
    // Value data is the REG_SZ text or "<not text>" for other types; the defaulted == compares
    // both maps recursively, so any extra or missing value or subkey at any depth fails.
    std::map<std::wstring, std::wstring> values;
    std::map<std::wstring, Key> subkeys;
    bool operator==(const Key&) const = default;
};

// Fills key with the whole tree below path. Returns false only when the top key cannot be opened;
// a subkey that fails to open still appears, empty, because subkeys[name] creates it.
bool ReadKey(HKEY root, const std::wstring& path, Key& key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
    // Stops at the first error, ERROR_NO_MORE_ITEMS included; the sizes are reset each pass
    // because the call overwrites them.
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        wchar_t data[1024];
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        if (RegEnumValueW(handle, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data), &dataSize) !=
            ERROR_SUCCESS)
            break;
        // The default value has the empty name, matching the "" entries in ScriptKeys.
        key.values[name] = type == REG_SZ ? std::wstring(data) : L"<not text>";
    }
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        if (RegEnumKeyExW(handle, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        // Opened relative to this key's handle, so the path is just the subkey's name.
        ReadKey(handle, name, key.subkeys[name]);
    }
    RegCloseKey(handle);
    return true;
}

bool Exists(HKEY root, const std::wstring& path)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
    RegCloseKey(handle);
    return true;
}

// Values come first, then subkeys, each in map order and indented two more spaces per level, for
// example "[] = Olvin".
std::wstring Dump(const Key& key, const std::wstring& indent = L"")
{
    std::wstring text;
    for (const auto& [name, value] : key.values) text += indent + L"[" + name + L"] = " + value + L"\n";
    for (const auto& [name, subkey] : key.subkeys) text += indent + name + L"\n" + Dump(subkey, indent + L"  ");
    return text;
}

Key Values(std::map<std::wstring, std::wstring> values, std::map<std::wstring, Key> subkeys = {})
{
    return Key{std::move(values), std::move(subkeys)};
}

// Compared as exact strings, braces and letter case included.
const std::wstring kAppId = L"{AF7ADB4A-20D8-43C6-B2BF-38521681D627}";
const std::wstring kComponent = L"{5E2C7A41-3B9D-4F0A-9C61-2D84B71E40A3}";
const std::wstring kPage = L"{5E2C7A42-3B9D-4F0A-9C61-2D84B71E40A3}";
const std::wstring kLibrary = L"{13C95AAC-B373-4E76-9DDB-A9272D641E6B}";
const std::wstring kInterface = L"{4A1C8420-C02C-440C-B4F3-4CC6CF5FE909}";

// Every key of the three scripts, exactly, under a class root.
std::map<std::wstring, Key> ScriptKeys()
{
    // The InprocServer32 default value must equal this path exactly.
    const std::wstring module = OlvinLibraryPath();
    return {
        {L"AppID\\" + kAppId, Values({{L"", L"Olvin"}})},
        {L"AppID\\Olvin.DLL", Values({{L"AppID", kAppId}})},
        {L"Olvin.vexo_1c.1", Values({{L"", L"vexo_1c Class"}}, {{L"CLSID", Values({{L"", kComponent}})}})},
        {L"Olvin.vexo_1c", Values({{L"", L"vexo_1c Class"}}, {{L"CLSID", Values({{L"", kComponent}})},
                                                              {L"CurVer", Values({{L"", L"Olvin.vexo_1c.1"}})}})},
        {L"CLSID\\" + kComponent,
         Values({{L"", L"vexo_1c Class"}},
                {{L"ProgID", Values({{L"", L"Olvin.vexo_1c.1"}})},
                 {L"VersionIndependentProgID", Values({{L"", L"Olvin.vexo_1c"}})},
                 {L"Programmable", Values({})},
                 {L"InprocServer32", Values({{L"", module}, {L"ThreadingModel", L"Apartment"}})},
                 {L"TypeLib", Values({{L"", kLibrary}})}})},
        {L"OlvinLib.PPageVexo.1", Values({{L"", L"PPageVexo Class"}}, {{L"CLSID", Values({{L"", kPage}})}})},
        {L"OlvinLib.PPageVexo",
         Values({{L"", L"PPageVexo Class"}},
                {{L"CLSID", Values({{L"", kPage}})}, {L"CurVer", Values({{L"", L"OlvinLib.PPageVexo.1"}})}})},
        {L"CLSID\\" + kPage, Values({{L"", L"PPageVexo Class"}, {L"AppID", kAppId}},
                                    {{L"ProgID", Values({{L"", L"OlvinLib.PPageVexo.1"}})},
                                     {L"VersionIndependentProgID", Values({{L"", L"OlvinLib.PPageVexo"}})},
                                     {L"InprocServer32", Values({{L"", module}, {L"ThreadingModel", L"Apartment"}})},
                                     {L"TypeLib", Values({{L"", kLibrary}})}})},
    };
}

void ExpectScriptKeys(HKEY root, const std::wstring& classes)
{
    // Paths are joined under the classes root, for example "Software\\Classes\\" followed by
    // "AppID\\" and the identifier.
    for (const auto& [path, expected] : ScriptKeys()) {
        Key actual;
        // The ASSERT ends this function at the first missing key, skipping the rest.
        ASSERT_TRUE(ReadKey(root, classes + path, actual)) << "missing: " << std::string(path.begin(), path.end());
        EXPECT_TRUE(actual == expected) << "key " << std::string(path.begin(), path.end());
        // On a mismatch the actual tree is printed so the difference can be read from the failure.
        if (!(actual == expected)) {
            const std::wstring dump = Dump(actual);
            ADD_FAILURE() << "found:\n" << std::string(dump.begin(), dump.end());
        }
    }
}

void ExpectNoScriptKeys(HKEY root, const std::wstring& classes)
{
    for (const auto& [path, expected] : ScriptKeys()) {
        EXPECT_FALSE(Exists(root, classes + path)) << "left: " << std::string(path.begin(), path.end());
    }
    // The roots the scripts never remove.
    EXPECT_TRUE(Exists(HKEY_CLASSES_ROOT, L"AppID"));
    // These shared roots must survive whatever the scripts remove.
    EXPECT_TRUE(Exists(HKEY_CLASSES_ROOT, L"CLSID"));
}

const std::wstring kMachineClasses = L"Software\\Classes\\";

// Registered machine-wide: the scripts' keys under HKEY_LOCAL_MACHINE's
// classes, and the type library with its interface.
TEST(Registered, MachineWideKeysOfTheThreeScripts) { ExpectScriptKeys(HKEY_LOCAL_MACHINE, kMachineClasses); }

TEST(Registered, TypeLibraryAndItsInterface)
{
    Key typeLibrary;
    // Read through HKEY_CLASSES_ROOT, the merged view, rather than a particular hive.
    ASSERT_TRUE(ReadKey(HKEY_CLASSES_ROOT, L"TypeLib\\" + kLibrary, typeLibrary));
    const Key& version = typeLibrary.subkeys[L"1.0"];
    EXPECT_EQ(version.values.at(L""), L"Olvin 1.0 Type Library");
    // The expected platform subkey follows the test's own pointer size, so a 64-bit build looks
    // under win64.
    const wchar_t* platform = sizeof(void*) == 8 ? L"win64" : L"win32";
    // Each at throws if its level is missing, failing the test.
    EXPECT_EQ(version.subkeys.at(L"409").subkeys.at(platform).values.at(L""), OlvinLibraryPath());

    Key dual;
    ASSERT_TRUE(ReadKey(HKEY_CLASSES_ROOT, L"Interface\\" + kInterface, dual));
    EXPECT_EQ(dual.values.at(L""), L"Ivexo_1c");
    EXPECT_EQ(dual.subkeys.at(L"TypeLib").values.at(L""), kLibrary);
}

// After machine-wide registration the current user's classes must hold none of the keys.
TEST(Registered, NothingPerUser) { ExpectNoScriptKeys(HKEY_CURRENT_USER, kMachineClasses); }

TEST(Unregistered, OnlyTheRootsStay)
{
    ExpectNoScriptKeys(HKEY_LOCAL_MACHINE, kMachineClasses);
    ExpectNoScriptKeys(HKEY_CURRENT_USER, kMachineClasses);
    EXPECT_FALSE(Exists(HKEY_CLASSES_ROOT, L"TypeLib\\" + kLibrary));
    EXPECT_FALSE(Exists(HKEY_CLASSES_ROOT, L"Interface\\" + kInterface));
}

// Registered per user: the scripts' keys under the current user's classes only.
TEST(PerUser, KeysUnderTheUsersClasses)
{
    // The reverse of the machine-wide case: keys under the user, none under the machine.
    ExpectScriptKeys(HKEY_CURRENT_USER, kMachineClasses);
    ExpectNoScriptKeys(HKEY_LOCAL_MACHINE, kMachineClasses);
}

}  // namespace
