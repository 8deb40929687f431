// The settings page with a real window under Wine: hosted in a test window
// through SetPageSite, SetObjects and Activate, on a component made by its
// ProgID, against the emulator on the Wine COM port that FISCAL_TEST_COM
// names. Boxes and dialogs are answered by a hook; a picture of the page is
// saved in the build folder.

#include <gtest/gtest.h>

#include <shlobj.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "modal_answerer.h"
#include "ivexo_1c.h"
#include "olvin_resources.h"
#include "windows_paths.h"

namespace {

// Without FISCAL_TEST_COM the port is 12; text atoi cannot parse gives 0.
int TestPort()
{
    const char* port = std::getenv("FISCAL_TEST_COM");
    return port != nullptr ? std::atoi(port) : 12;
}

// Lives inside the fixture, so AddRef and Release return constants and never delete it; each
// status flag the page reports is kept in changes.
class Site : public IPropertyPageSite {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPropertyPageSite)) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE OnStatusChange(DWORD flags) override
    {
        changes.push_back(flags);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetLocaleID(LCID* locale) override
    {
        *locale = 0x419;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }
    std::vector<DWORD> changes;
};

// Twenty rounds of draining the queue and sleeping 10 ms, about 200 ms, so posted messages such as
// the answerer's clicks get processed.
void Pump()
{
    MSG message;
    for (int round = 0; round < 20; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

// SetUp deletes this file so that the values read after Apply come from this run.
std::wstring SettingsPath()
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, folder);
    return std::wstring(folder) + L"\\Harvek\\Setup.ini";
}

// The window's picture as a 24-bit BMP file.
bool SavePicture(HWND window, const std::wstring& path)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Copies from the screen, so whatever is drawn over the window is captured too.
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    // A positive height means bottom-up rows, the order BMP files store.
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // Each row is rounded up to 4 bytes: width 641 gives 1923 bytes, padded to 1924.
    const int stride = ((width * 3 + 3) / 4) * 4;
    std::string pixels(static_cast<std::size_t>(stride) * height, '\0');
    GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // 0x4D42 is the "BM" signature in little-endian order; the pixels start right after the two
    // headers.
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof header + pixels.size()), 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof header};
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    return out.good();
}

class SettingsPageUnderWine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        DeleteFileW(SettingsPath().c_str());
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"OlvinPageHost";
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        RegisterClassW(&windowClass);
        host = CreateWindowExW(0, L"OlvinPageHost", L"Olvin settings page", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                               640, 520, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(host, nullptr);
        ASSERT_EQ(CoCreateInstance(CLSID_vexo_1c, nullptr, CLSCTX_INPROC_SERVER, IID_Ivexo_1c,
                                   reinterpret_cast<void**>(&component)),
                  S_OK);
        // The component must be initialized before the page is given it.
        ASSERT_EQ(component->Init(), S_OK);
        ASSERT_EQ(CoCreateInstance(CLSID_PPageVexo, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                                   reinterpret_cast<void**>(&page)),
                  S_OK);
    }
    void TearDown() override
    {
        // The page is deactivated and loses its site before release, and before the host window it
        // lives in is destroyed.
        if (page != nullptr) {
            page->Deactivate();
            page->SetPageSite(nullptr);
            page->Release();
        }
        if (component != nullptr) component->Release();
        if (host != nullptr) DestroyWindow(host);
        CoUninitialize();
    }
    // The three values go into the component's current-device properties and AddLD then adds a
    // device from them.
    void AddDevice(const wchar_t* name, LONG com, LONG baud)
    {
        BSTR text = SysAllocString(name);
        component->put_LDName(text);
        SysFreeString(text);
        component->put_LDComNumber(com);
        component->put_LDBaudrate(baud);
        ASSERT_EQ(component->AddLD(), S_OK);
    }
    HWND Control(int id) const { return GetDlgItem(dialog, id); }
    int Count(int list) const { return static_cast<int>(SendMessageW(Control(list), CB_GETCOUNT, 0, 0)); }
    int Selected(int list) const { return static_cast<int>(SendMessageW(Control(list), CB_GETCURSEL, 0, 0)); }
    std::wstring Item(int list, int position) const
    {
        wchar_t text[256] = {};
        SendMessageW(Control(list), CB_GETLBTEXT, position, reinterpret_cast<LPARAM>(text));
        return text;
    }
    std::wstring Status() const
    {
        wchar_t text[256] = {};
        GetDlgItemTextW(dialog, IDC_STATUS, text, 256);
        return text;
    }
    bool Checked() const { return IsDlgButtonChecked(dialog, IDC_ACTIVATE) == BST_CHECKED; }
    // WM_COMMAND is sent synchronously; the pump afterwards lets posted follow-ups, such as a
    // dialog's answer, run.
    void Click(int id)
    {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Control(id)));
        Pump();
    }
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice would cause is
    // sent by hand.
    void Choose(int list, int position)
    {
        SendMessageW(Control(list), CB_SETCURSEL, position, 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Control(list)));
        Pump();
    }

    HWND host = nullptr;
    HWND dialog = nullptr;
    Ivexo_1c* component = nullptr;
    IPropertyPage* page = nullptr;
    Site site;
};

TEST_F(SettingsPageUnderWine, EditsTheLogicalDevices)
{
    const int port = TestPort();
    AddDevice(L"Касса 1", 3, 3);
    AddDevice(L"Касса 2", 5, 115200);
    // The printer is the only device on the emulator's port.
    AddDevice(L"Принтер", port, 0);

    ASSERT_EQ(page->SetPageSite(&site), S_OK);
    IUnknown* objects[] = {component};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    PROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_EQ(std::wstring(info.pszTitle), L"Настройка ФР");
    RECT rect{0, 0, info.size.cx, info.size.cy};
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszHelpFile);
    CoTaskMemFree(info.pszDocString);
    ASSERT_EQ(page->Activate(host, &rect, FALSE), S_OK);
    ASSERT_EQ(page->Show(SW_SHOW), S_OK);
    // The page's dialog is created as the host's first child.
    dialog = GetWindow(host, GW_CHILD);
    ASSERT_NE(dialog, nullptr);
    Pump();

    // The lists, filled from the three devices.
    ASSERT_EQ(Count(IDC_DEVICES), 3);
    EXPECT_EQ(Item(IDC_DEVICES, 0), L"Касса 1");
    EXPECT_EQ(Item(IDC_DEVICES, 2), L"Принтер");
    // 17 entries, the last, at position 16, reading "COM 16".
    EXPECT_EQ(Count(IDC_COMPORT), 17);
    EXPECT_EQ(Item(IDC_COMPORT, 16), L"COM 16");
    EXPECT_EQ(Count(IDC_SPEED), 8);
    EXPECT_EQ(Item(IDC_SPEED, 7), L"115200");
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    // Showing the page marked it dirty, and the site heard of it exactly once.
    EXPECT_EQ(site.changes, (std::vector<DWORD>{PROPPAGESTATUS_DIRTY}));

    // A device: its port and speed.
    Choose(IDC_DEVICES, 1);
    // Касса 2 was added with port 5 and 115200, found at positions 5 and 7.
    EXPECT_EQ(Selected(IDC_COMPORT), 5);
    EXPECT_EQ(Selected(IDC_SPEED), 7);

    // Add one through the name dialog.
    ModalAnswerer answers;
    answers.Expect(L"Название", ModalAnswerer::Type(IDC_NAME, L"Новая касса", IDOK));
    Click(IDC_ADD);
    ASSERT_EQ(Count(IDC_DEVICES), 4);
    EXPECT_EQ(Item(IDC_DEVICES, 3), L"Новая касса");
    EXPECT_EQ(Selected(IDC_DEVICES), 3);
    // A new device starts at the first position of both lists.
    EXPECT_EQ(Selected(IDC_COMPORT), 0);
    EXPECT_EQ(Selected(IDC_SPEED), 0);

    // Choose a port and a speed for it: they go to the current-device members.
    Choose(IDC_COMPORT, 4);
    LONG chosen = 0;
    component->get_LDComNumber(&chosen);
    // The component receives the list positions chosen: 4 for the port and 6 for the speed.
    EXPECT_EQ(chosen, 4);
    Choose(IDC_SPEED, 6);
    component->get_LDBaudrate(&chosen);
    EXPECT_EQ(chosen, 6);

    // Search from the port before the emulator's: it finds the printer, and connects.
    Choose(IDC_DEVICES, 2);
    // Starting one port below the emulator's, the search must land on the emulator's port and tick
    // the activate checkbox.
    Choose(IDC_COMPORT, port - 1);
    Choose(IDC_SPEED, 0);
    Click(IDC_SEARCH);
    EXPECT_EQ(Selected(IDC_COMPORT), port);
    EXPECT_TRUE(Checked());
    EXPECT_EQ(Status(), L"OK");
    EXPECT_EQ(component->Connected(), S_OK);

    // The link test.
    Click(IDC_TEST);
    EXPECT_EQ(Status(), L"OK");

    // The about box.
    answers.Expect(L"Dialog", ModalAnswerer::Press(IDOK));
    Click(IDC_ABOUT);

    const std::wstring picture = WinePath(OLVIN_ARTEFACT_DIR) + L"\\settings_page.bmp";
    EXPECT_TRUE(SavePicture(host, picture));

    // Apply writes Setup.ini.
    EXPECT_EQ(page->Apply(), S_OK);
    // Apply clears the dirty state.
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    wchar_t count[16] = {};
    GetPrivateProfileStringW(L"Main", L"LDCount", L"", count, 16, SettingsPath().c_str());
    // Four devices after the added one; the new device is LDDevice3, as sections count from 0.
    EXPECT_EQ(std::wstring(count), L"4");
    wchar_t name[64] = {};
    GetPrivateProfileStringW(L"LDDevice3", L"Name", L"", name, 64, SettingsPath().c_str());
    EXPECT_EQ(std::wstring(name), L"Новая касса");

    // A search after the emulator's port finds nothing and says so.
    answers.Expect(L"Info", ModalAnswerer::Press(IDOK));
    // Starting at the emulator's port, the search looks only past it and finds nothing.
    Choose(IDC_COMPORT, port);
    Click(IDC_SEARCH);
    EXPECT_FALSE(Checked());
    ASSERT_FALSE(answers.Dialogs().empty());
    EXPECT_EQ(answers.Dialogs().back().caption, L"Info");
    EXPECT_EQ(answers.Dialogs().back().text, L"Оборудование не найдено!");
    // Three dialogs in all: the name dialog, the about box and this Info box.
    EXPECT_EQ(answers.Dialogs().size(), 3u);
}

}  // namespace
