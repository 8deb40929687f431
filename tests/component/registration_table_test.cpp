// The registration table on a registry in memory: what registering writes,
// what unregistering removes and keeps, and the "user" command line.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "olvin_module.h"
#include "registry_script.h"

namespace {

// Keys by path, each with its values.
class MemoryRegistry : public RegistryEditor {
public:
    // Creates every ancestor as well: "CLSID\{X}\InprocServer32" also adds "CLSID" and
    // "CLSID\{X}", as a registry never holds a key without its parent.
    bool CreateKey(const std::u16string& path) override
    {
        for (std::size_t at = path.find(u'\\'); at != std::u16string::npos; at = path.find(u'\\', at + 1))
            keys[path.substr(0, at)];
        keys[path];
        return true;
    }
    // Fails when the key was never created, so a script has to create a key before it writes
    // values; the empty name holds the key's default value.
    bool SetValue(const std::u16string& path, const std::u16string& name, const std::u16string& value) override
    {
        if (!keys.count(path)) return false;
        keys[path][name] = value;
        return true;
    }
    // Deleting from a missing key, or deleting a missing value, still succeeds.
    bool DeleteValue(const std::u16string& path, const std::u16string& name) override
    {
        if (keys.count(path)) keys[path].erase(name);
        return true;
    }
    bool DeleteTree(const std::u16string& path) override
    {
        for (auto it = keys.begin(); it != keys.end();) {
            // The backslash in the prefix keeps a sibling such as "AppID\AB" when "AppID\A" is
            // deleted.
            const bool inside = it->first == path || it->first.rfind(path + u"\\", 0) == 0;
            it = inside ? keys.erase(it) : std::next(it);
        }
        return true;
    }
    bool DeleteKeyIfNoSubkeys(const std::u16string& path) override
    {
        // Any key below the path keeps it, and the call still reports success, so shared roots
        // that hold other entries survive.
        for (const auto& [key, values] : keys) {
            if (key.rfind(path + u"\\", 0) == 0) return true;
        }
        keys.erase(path);
        return true;
    }
    // Each key path maps to its named values; std::map keeps the paths sorted.
    std::map<std::u16string, std::map<std::u16string, std::u16string>> keys;
};

const RegistryReplacements kModule{u"C:\\Program Files\\Olvin\\Olvin.dll"};
const std::u16string kComponentKey = u"CLSID\\{5E2C7A41-3B9D-4F0A-9C61-2D84B71E40A3}";

// Runs the three scripts in order, carries on after a failure, and returns the last failing
// result, or S_OK.
HRESULT RunAll(bool install, MemoryRegistry& registry)
{
    HRESULT result = S_OK;
    for (RegistryScript script : {RegistryScript::Module, RegistryScript::Component, RegistryScript::Page}) {
        const HRESULT one = RunRegistryScript(script, install, registry, kModule);
        if (FAILED(one)) result = one;
    }
    return result;
}

TEST(RegistrationTable, WritesTheModulePathAndTheIdentities)
{
    MemoryRegistry registry;
    ASSERT_EQ(RunAll(true, registry), S_OK);
    EXPECT_EQ(registry.keys[kComponentKey + u"\\InprocServer32"][u""], kModule.module);
    EXPECT_EQ(registry.keys[kComponentKey + u"\\InprocServer32"][u"ThreadingModel"], u"Apartment");
    EXPECT_EQ(registry.keys[u"AppID\\Olvin.DLL"][u"AppID"], u"{AF7ADB4A-20D8-43C6-B2BF-38521681D627}");
    EXPECT_EQ(registry.keys[u"CLSID\\{5E2C7A42-3B9D-4F0A-9C61-2D84B71E40A3}"][u"AppID"],
              u"{AF7ADB4A-20D8-43C6-B2BF-38521681D627}");
    EXPECT_EQ(registry.keys[u"Olvin.vexo_1c\\CurVer"][u""], u"Olvin.vexo_1c.1");
    EXPECT_EQ(registry.keys.count(kComponentKey + u"\\Programmable"), 1u);
    // The AppID value sits on the second class key only, not on the component's own key.
    EXPECT_EQ(registry.keys[kComponentKey].count(u"AppID"), 0u);
}

TEST(RegistrationTable, RegisteringAgainReplacesTheClassKeysWhole)
{
    MemoryRegistry registry;
    registry.CreateKey(kComponentKey + u"\\LocalServer32");
    registry.CreateKey(u"Olvin.vexo_1c\\Stale");
    ASSERT_EQ(RunAll(true, registry), S_OK);
    // The class key is deleted as a tree before it is written, so a subkey left from before is
    // gone.
    EXPECT_EQ(registry.keys.count(kComponentKey + u"\\LocalServer32"), 0u);
    // A plain key is only added to.
    EXPECT_EQ(registry.keys.count(u"Olvin.vexo_1c\\Stale"), 1u);
}

TEST(RegistrationTable, UnregisteringLeavesOnlyTheSharedRoots)
{
    MemoryRegistry registry;
    registry.CreateKey(u"CLSID\\{00000000-0000-0000-0000-000000000001}");
    registry.CreateKey(u"AppID\\{00000000-0000-0000-0000-000000000002}");
    ASSERT_EQ(RunAll(true, registry), S_OK);
    ASSERT_EQ(RunAll(false, registry), S_OK);
    std::set<std::u16string> left;
    for (const auto& [key, values] : registry.keys) left.insert(key);
    // The keys created beforehand keep the AppID and CLSID roots alive; everything the scripts
    // wrote anywhere else is removed.
    EXPECT_EQ(left, (std::set<std::u16string>{u"AppID", u"AppID\\{00000000-0000-0000-0000-000000000002}", u"CLSID",
                                              u"CLSID\\{00000000-0000-0000-0000-000000000001}"}));
    // Unregistering what is not there succeeds.
    EXPECT_EQ(RunAll(false, registry), S_OK);
}

TEST(RegistrationTable, GuidText)
{
    const GUID guid = {0x0A1B2C3D, 0x0E0F, 0x00A0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
    // Each field prints as uppercase hex padded to its width (8, 4 and 4 digits), then the last
    // eight bytes are split as two and six.
    EXPECT_EQ(GuidText(guid), u"{0A1B2C3D-0E0F-00A0-0123-456789ABCDEF}");
}

TEST(RegistrationTable, PerUserCommandLine)
{
    // Only "user" in any letter case counts; longer, shorter, empty and null lines do not.
    const std::vector<std::pair<const char16_t*, bool>> cases = {{u"user", true},   {u"USER", true}, {u"User", true},
                                                                 {u"users", false}, {u"use", false}, {u"", false},
                                                                 {u"u", false},     {nullptr, false}};
    for (const auto& [line, perUser] : cases) {
        const std::u16string shown = line != nullptr ? line : u"(null)";
        EXPECT_EQ(IsPerUserCommandLine(line), perUser) << std::string(shown.begin(), shown.end());
    }
}

TEST(RegistrationTable, NoRegistryHere)
{
    COlvinModule module;
    // COlvinModule writes no registry here: both calls return E_NOTIMPL, and PerUser reads true
    // after Install was given "user".
    EXPECT_EQ(module.RegisterServer(), E_NOTIMPL);
    EXPECT_EQ(module.Install(TRUE, u"user"), E_NOTIMPL);
    EXPECT_TRUE(module.PerUser());
}

}  // namespace
