/*
 * Holds the registration scripts as one table of rows and replays them through a RegistryEditor.
 * RunRegistryScript selects one script's rows and expands GUID and replacement tokens in each path
 * and value. On install it applies the rows in table order and stops at the first failure. On
 * uninstall it walks them backwards, so subkeys and values go before their parents, and keeps
 * going past failures. GuidText renders GUIDs in the braced form the paths use.
 */
#include "registry_script.h"

#include <iterator>
#include <vector>

#include "olvin_ids.h"

namespace {

// NoRemove: stays on unregistration. ForceRemove: replaced whole on
// registration and removed whole on unregistration. Plain: removed when no
// subkey is left; a row with a value name removes just that value.
enum class Rule { Plain, NoRemove, ForceRemove };

// One registry action: a key path, its rule and an optional value. Rows that share a path are
// handled separately, each in its turn.
struct Row {
    RegistryScript script;
    const char16_t* path;
    Rule rule;
    const char16_t* valueName;  // null: the key's default value, or none
    const char16_t* value;      // null: no value
};

constexpr auto kModule = RegistryScript::Module;
constexpr auto kComponent = RegistryScript::Component;
constexpr auto kPage = RegistryScript::Page;

// {AppID}, {CLSID}, {PAGE}, {LIBID} stand for the GUIDs, %MODULE% and %APPID%
// for the replacements.
const Row kRows[] = {
    {kModule, u"AppID", Rule::NoRemove, nullptr, nullptr},
    {kModule, u"AppID\\{AppID}", Rule::Plain, nullptr, u"Olvin"},
    {kModule, u"AppID\\Olvin.DLL", Rule::Plain, nullptr, nullptr},
    {kModule, u"AppID\\Olvin.DLL", Rule::Plain, u"AppID", u"%APPID%"},

    {kComponent, u"Olvin.vexo_1c.1", Rule::Plain, nullptr, u"vexo_1c Class"},
    {kComponent, u"Olvin.vexo_1c.1\\CLSID", Rule::Plain, nullptr, u"{CLSID}"},
    {kComponent, u"Olvin.vexo_1c", Rule::Plain, nullptr, u"vexo_1c Class"},
    {kComponent, u"Olvin.vexo_1c\\CLSID", Rule::Plain, nullptr, u"{CLSID}"},
    {kComponent, u"Olvin.vexo_1c\\CurVer", Rule::Plain, nullptr, u"Olvin.vexo_1c.1"},
    {kComponent, u"CLSID", Rule::NoRemove, nullptr, nullptr},
    {kComponent, u"CLSID\\{CLSID}", Rule::ForceRemove, nullptr, u"vexo_1c Class"},
    {kComponent, u"CLSID\\{CLSID}\\ProgID", Rule::Plain, nullptr, u"Olvin.vexo_1c.1"},
    {kComponent, u"CLSID\\{CLSID}\\VersionIndependentProgID", Rule::Plain, nullptr, u"Olvin.vexo_1c"},
    {kComponent, u"CLSID\\{CLSID}\\Programmable", Rule::ForceRemove, nullptr, nullptr},
    {kComponent, u"CLSID\\{CLSID}\\InprocServer32", Rule::Plain, nullptr, u"%MODULE%"},
    {kComponent, u"CLSID\\{CLSID}\\InprocServer32", Rule::Plain, u"ThreadingModel", u"Apartment"},
    {kComponent, u"CLSID\\{CLSID}\\TypeLib", Rule::Plain, nullptr, u"{LIBID}"},

    {kPage, u"OlvinLib.PPageVexo.1", Rule::Plain, nullptr, u"PPageVexo Class"},
    {kPage, u"OlvinLib.PPageVexo.1\\CLSID", Rule::Plain, nullptr, u"{PAGE}"},
    {kPage, u"OlvinLib.PPageVexo", Rule::Plain, nullptr, u"PPageVexo Class"},
    {kPage, u"OlvinLib.PPageVexo\\CLSID", Rule::Plain, nullptr, u"{PAGE}"},
    {kPage, u"OlvinLib.PPageVexo\\CurVer", Rule::Plain, nullptr, u"OlvinLib.PPageVexo.1"},
    {kPage, u"CLSID", Rule::NoRemove, nullptr, nullptr},
    {kPage, u"CLSID\\{PAGE}", Rule::ForceRemove, nullptr, u"PPageVexo Class"},
    {kPage, u"CLSID\\{PAGE}\\ProgID", Rule::Plain, nullptr, u"OlvinLib.PPageVexo.1"},
    {kPage, u"CLSID\\{PAGE}\\VersionIndependentProgID", Rule::Plain, nullptr, u"OlvinLib.PPageVexo"},
    {kPage, u"CLSID\\{PAGE}\\InprocServer32", Rule::Plain, nullptr, u"%MODULE%"},
    {kPage, u"CLSID\\{PAGE}\\InprocServer32", Rule::Plain, u"ThreadingModel", u"Apartment"},
    {kPage, u"CLSID\\{PAGE}", Rule::ForceRemove, u"AppID", u"%APPID%"},
    {kPage, u"CLSID\\{PAGE}\\TypeLib", Rule::Plain, nullptr, u"{LIBID}"},
};

// The search resumes after the inserted text, so a replacement that contains the token is not
// expanded again.
void ReplaceAll(std::u16string& text, const std::u16string& token, const std::u16string& by)
{
    for (std::size_t at = text.find(token); at != std::u16string::npos; at = text.find(token, at + by.size())) {
        text.replace(at, token.size(), by);
    }
}

// {AppID} and %APPID% both become the same braced GUID, and %MODULE% becomes the caller's module
// path. For example, "CLSID\{CLSID}\TypeLib" becomes the TypeLib key under the component's braced
// GUID.
std::u16string Expand(const char16_t* pattern, const RegistryReplacements& replacements)
{
    std::u16string text = pattern;
    ReplaceAll(text, u"{AppID}", GuidText(AppID_Olvin));
    ReplaceAll(text, u"%APPID%", GuidText(AppID_Olvin));
    ReplaceAll(text, u"{CLSID}", GuidText(CLSID_vexo_1c));
    ReplaceAll(text, u"{PAGE}", GuidText(CLSID_PPageVexo));
    ReplaceAll(text, u"{LIBID}", GuidText(LIBID_OlvinLib));
    ReplaceAll(text, u"%MODULE%", replacements.module);
    return text;
}

bool Install(const Row& row, RegistryEditor& editor, const RegistryReplacements& replacements)
{
    const std::u16string path = Expand(row.path, replacements);
    // A value row of a force-removed key must not wipe what its key row wrote.
    if (row.rule == Rule::ForceRemove && row.valueName == nullptr && !editor.DeleteTree(path)) return false;
    // CreateKey also opens a key that already exists, so plain rows merge into what is already
    // there.
    if (!editor.CreateKey(path)) return false;
    // Rows with no value only make sure the key exists, like the shared AppID and CLSID roots.
    if (row.value == nullptr) return true;
    return editor.SetValue(path, row.valueName != nullptr ? row.valueName : u"", Expand(row.value, replacements));
}

bool Uninstall(const Row& row, RegistryEditor& editor, const RegistryReplacements& replacements)
{
    const std::u16string path = Expand(row.path, replacements);
    switch (row.rule) {
    case Rule::NoRemove:
        return true;
    case Rule::ForceRemove:
        // A force-removed row with a value name deletes nothing, because the key row for the same
        // path removes the whole tree when it is reached later in the reverse walk.
        return row.valueName != nullptr || editor.DeleteTree(path);
    case Rule::Plain:
        if (row.valueName != nullptr) return editor.DeleteValue(path, row.valueName);
        return editor.DeleteKeyIfNoSubkeys(path);
    }
    // Reached only for a Rule value outside the three enumerators.
    return false;
}

}  // namespace

// Formats the GUID as eight, four, four, four and twelve capital hex digits in braces. Data4's
// eight bytes give two digits each, with a dash after the second byte.
std::u16string GuidText(const GUID& guid)
{
    static const char16_t digits[] = u"0123456789ABCDEF";
    std::u16string text = u"{";
    auto hex = [&](unsigned long long value, int count) {
        // Emits digits from the most significant down and pads with zeros to the count; for
        // example, value 0x2A with count 4 gives 002A.
        for (int shift = (count - 1) * 4; shift >= 0; shift -= 4) text += digits[(value >> shift) & 0xF];
    };
    hex(guid.Data1, 8);
    text += u'-';
    hex(guid.Data2, 4);
    text += u'-';
    hex(guid.Data3, 4);
    text += u'-';
    for (int i = 0; i < 8; ++i) {
        if (i == 2) text += u'-';
        hex(guid.Data4[i], 2);
    }
    return text + u"}";
}

HRESULT RunRegistryScript(RegistryScript script, bool install, RegistryEditor& editor,
                          const RegistryReplacements& replacements)
{
    // Rows are gathered in table order, so uninstall can walk the same list backwards.
    std::vector<const Row*> rows;
    for (const Row& row : kRows) {
        if (row.script == script) rows.push_back(&row);
    }
    if (install) {
        for (const Row* row : rows) {
            // Keys written before a failing row stay in place; the caller decides whether to clean
            // up.
            if (!Install(*row, editor, replacements)) return SELFREG_E_CLASS;
        }
        return S_OK;
    }
    bool all = true;
    // Uninstall is called before the &&, so every row is attempted even after one has failed.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) all = Uninstall(**row, editor, replacements) && all;
    return all ? S_OK : SELFREG_E_CLASS;
}
