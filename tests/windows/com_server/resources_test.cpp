// The library's own resources: version 2.0.4.0, the string table, and the
// dialogs of the settings page with their controls.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "library_resources_fixture.h"
#include "windows_paths.h"

namespace {

class Resources : public LibraryResourcesTest {
protected:
    // The buffer starts zeroed, so a missing string reads as empty.
    std::wstring String(UINT id)
    {
        wchar_t text[128] = {};
        LoadStringW(module, id, text, 128);
        return text;
    }
};

TEST_F(Resources, StringTable)
{
    EXPECT_EQ(String(100), L"vexo_1c");
    EXPECT_EQ(String(101), L"Olvin");
    EXPECT_EQ(String(104), L"Настройка ФР");
    EXPECT_EQ(String(105), L"Настройка ФР");
    EXPECT_EQ(String(106), L"Настройка ФР");
}

TEST_F(Resources, TypeLibraryAndDialogsArePresent)
{
    // The type library is resource 1 under the named type "TYPELIB".
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), L"TYPELIB"), nullptr);
    // Type 5 is RT_DIALOG; these are the three dialogs dialog_template_test parses.
    for (UINT dialog : {103, 108, 111}) {
        EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(dialog), MAKEINTRESOURCEW(5)), nullptr) << dialog;
    }
    // Type 2 is RT_BITMAP; 202 is the ordinal the about box's picture names.
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(202), MAKEINTRESOURCEW(2)), nullptr);
}

TEST(Version, FixedAndTextValues)
{
    const std::wstring path = OlvinLibraryPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The high word is the major part and the low word the minor: 0x00020000 and 0x00040000 give
    // 2.0 and 4.0, so 2.0.4.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00020000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00040000u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00020000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00040000u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));

    WORD* translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // Language 0x0409 and code page 1252, which is 0x04E4, together give the "040904E4" block
    // queried below.
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1252);
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> texts = {{L"FileVersion", L"2.0.4.0"},
                                                                          {L"ProductVersion", L"2.0.4.0"},
                                                                          {L"InternalName", L"Olvin.dll"},
                                                                          {L"OriginalFilename", L"Olvin.dll"}};
    for (const auto& [name, expected] : texts) {
        wchar_t* value = nullptr;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904E4\\") + name;
        ASSERT_TRUE(VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(std::wstring(value), expected);
    }
}

}  // namespace
