// The settings page's logic through its test view, on the built component
// with the emulator on COM7 and the settings file in a private folder.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "component_fixture.h"
#include "ivexo_1c_not_implemented.h"
#include "memory_page_view.h"
#include "ppage_logic.h"
#include "seldialog.h"

namespace {

using List = PPageView::List;

// Runs the page logic against a memory view, with the fixture's component as the page's object.
class SettingsPage : public ComponentFixture {
protected:
    void SetUp() override
    {
        ComponentFixture::SetUp();
        client = static_cast<Ivexo_1c*>(host->Query(IID_Ivexo_1c));
        ASSERT_NE(client, nullptr);
    }
    void TearDown() override
    {
        // The page goes first, because destroying it releases the object it was given, and that
        // must happen while client is still held.
        page.reset();
        if (client != nullptr) client->Release();
        ComponentFixture::TearDown();
    }
    // A logical device added through the component, as a script would.
    void AddDevice(const std::u16string& name, LONG com, LONG baud)
    {
        // The baud value goes to the component as given. The tests pass both speed indexes such as
        // 7 and real rates such as 115200.
        BSTR text = AllocBstr(name);
        client->put_LDName(text);
        SysFreeString(text);
        client->put_LDComNumber(com);
        client->put_LDBaudrate(baud);
        ASSERT_EQ(client->AddLD(), S_OK);
    }
    // The page with the component as its object, its window opened.
    void Open()
    {
        // No factory is passed, and each dirty notice bumps the counter. SetView must come before
        // OnInitDialog, which fills the view's lists.
        page = std::make_unique<PPageVexoLogic>(nullptr, [this] { ++dirtyNotices; });
        IUnknown* objects[] = {client};
        page->SetObjects(1, objects);
        page->SetView(&view);
        page->OnInitDialog();
    }
    LONG DeviceCount()
    {
        // Starts at -1 so an unwritten count cannot pass as 0.
        LONG count = -1;
        client->get_LDCount(&count);
        return count;
    }
    std::string Settings() const
    {
        // Reads the whole settings file as one string, so tests can search it for names (in
        // CP1251) and key=value lines.
        std::ifstream file(SettingsFile());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    Ivexo_1c* client = nullptr;
    MemoryPageView view;
    std::unique_ptr<PPageVexoLogic> page;
    int dirtyNotices = 0;
};

TEST_F(SettingsPage, OpensWithTheListsFilled)
{
    AddDevice(u"Касса 1", 3, 9600);
    AddDevice(u"Касса 2", 5, 2);
    AddDevice(u"Склад", 7, 115200);
    Open();

    EXPECT_EQ(view.Of(List::Devices).items, (std::vector<std::u16string>{u"Касса 1", u"Касса 2", u"Склад"}));
    const auto& ports = view.Of(List::Ports).items;
    // The port list runs from COM 0 to COM 16, so a port's list index equals its COM number.
    ASSERT_EQ(ports.size(), 17u);
    EXPECT_EQ(ports.front(), u"COM 0");
    EXPECT_EQ(ports.back(), u"COM 16");
    EXPECT_EQ(view.Of(List::Speeds).items, (std::vector<std::u16string>{u"1200", u"2400", u"4800", u"9600", u"19200",
                                                                        u"38400", u"57600", u"115200"}));
    EXPECT_EQ(view.Of(List::Types).items, (std::vector<std::u16string>{u"TK530", u"TK1050"}));
    EXPECT_EQ(view.centred, 1);
    BSTR description = nullptr;
    client->get_ResultCodeDescription(&description);
    // The status line shows the component's own result code description.
    EXPECT_EQ(view.status, BstrText(description));
    SysFreeString(description);
    EXPECT_TRUE(page->Dirty());
    EXPECT_EQ(dirtyNotices, 1);
    // With no active device GetActiveLD leaves LDIndex where the listing left it.
    EXPECT_EQ(view.Of(List::Devices).selection, 2);
}

TEST_F(SettingsPage, ChoosingADeviceShowsItsPortAndSpeed)
{
    AddDevice(u"Касса 1", 3, 115200);
    AddDevice(u"Касса 2", 5, 7);
    AddDevice(u"Касса 3", 9, 2400);
    AddDevice(u"Касса 4", 11, 5000);
    Open();
    // Rates given as an index are used directly (7 gives 7). A listed rate is turned into its
    // index: 115200 gives 7, and 2400 gives 1. No device is active, so the box stays clear.
    const std::vector<std::pair<int, int>> expected = {{3, 7}, {5, 7}, {9, 1}};
    for (int device = 0; device < 3; ++device) {
        view.Select(List::Devices, device);
        page->OnDeviceChosen();
        EXPECT_EQ(view.Selection(List::Ports), expected[device].first) << device;
        EXPECT_EQ(view.Selection(List::Speeds), expected[device].second) << device;
        EXPECT_FALSE(view.Checked());
    }
    // A rate that is neither an index nor a listed speed leaves the list as it was.
    view.Select(List::Devices, 3);
    page->OnDeviceChosen();
    EXPECT_EQ(view.Selection(List::Ports), 11);
    EXPECT_EQ(view.Selection(List::Speeds), 1);
}

TEST_F(SettingsPage, AddsADeviceThroughTheNameDialog)
{
    AddDevice(u"Касса 1", 3, 3);
    AddDevice(u"Касса 2", 5, 4);
    Open();
    view.status = u"before";
    // The view's name dialog answers with this name. The new device is appended and selected with
    // port and speed at index 0, counted by the component, and saved to the file.
    view.onAskName = [] { return std::optional<std::u16string>(u"Новая касса"); };
    page->OnAdd();
    EXPECT_EQ(view.Of(List::Devices).items.size(), 3u);
    EXPECT_EQ(view.Of(List::Devices).items.back(), u"Новая касса");
    EXPECT_EQ(view.Selection(List::Devices), 2);
    EXPECT_EQ(view.Selection(List::Ports), 0);
    EXPECT_EQ(view.Selection(List::Speeds), 0);
    EXPECT_EQ(DeviceCount(), 3);
    EXPECT_NE(Settings().find(Cp1251(u"Новая касса")), std::string::npos);
}

// A full list refuses the device: the page keeps showing only what the file holds.
TEST_F(SettingsPage, AFullListRefusesTheNewNameAndThePageSaysSo)
{
    // The client and component are shut down so a file with 256 devices can be written and loaded
    // by a fresh component. Section i gets Number and Name i+1, so the last section, LDDevice255,
    // is D256.
    client->Release();
    client = nullptr;
    host->Done();
    std::string text = "[Main]\r\nLDCount=256\r\nActiveLD=-1\r\n";
    for (int i = 0; i < 256; ++i) {
        const std::string n = std::to_string(i + 1);
        text += "[LDDevice" + std::to_string(i) + "]\r\nNumber=" + n + "\r\nName=D" + n + "\r\nComNumber=3\r\n" +
                "BaudRate=7\r\n";
    }
    std::filesystem::create_directories(SettingsFile().parent_path());
    std::ofstream(SettingsFile(), std::ios::binary) << text;
    host = StartComponent();
    client = static_cast<Ivexo_1c*>(host->Query(IID_Ivexo_1c));
    ASSERT_NE(client, nullptr);
    Open();
    ASSERT_EQ(view.Of(List::Devices).items.size(), 256u);

    view.onAskName = [] { return std::optional<std::u16string>(u"Лишняя касса"); };
    page->OnAdd();
    // The refused add leaves the list, the count and the file unchanged, and the status shows the
    // component's refusal text.
    EXPECT_EQ(view.Of(List::Devices).items.size(), 256u);
    EXPECT_EQ(view.Of(List::Devices).items.back(), u"D256");
    EXPECT_EQ(view.status, u"Недопустимые данные команды!");
    EXPECT_EQ(DeviceCount(), 256);
    EXPECT_EQ(Settings().find(Cp1251(u"Лишняя касса")), std::string::npos);
}

TEST_F(SettingsPage, CancellingTheNameDialogAddsNothing)
{
    AddDevice(u"Касса 1", 3, 3);
    Open();
    // With no onAskName set, the view answers as a cancelled dialog. Nothing is added, and the
    // status is left as it was.
    view.status = u"as it was";
    page->OnAdd();
    EXPECT_EQ(view.Of(List::Devices).items.size(), 1u);
    EXPECT_EQ(view.status, u"as it was");
    EXPECT_EQ(DeviceCount(), 1);
}

TEST_F(SettingsPage, RemovesTheChosenDevice)
{
    AddDevice(u"Касса 1", 3, 3);
    AddDevice(u"Касса 2", 5, 4);
    AddDevice(u"Касса 3", 6, 5);
    Open();
    // Device "Касса 2" is chosen and deleted. Afterwards no device is chosen, so every selection
    // falls back to -1, and the file no longer holds the name.
    view.Select(List::Devices, 1);
    page->OnDeviceChosen();
    page->OnDelete();
    EXPECT_EQ(view.Of(List::Devices).items, (std::vector<std::u16string>{u"Касса 1", u"Касса 3"}));
    EXPECT_EQ(view.Selection(List::Ports), -1);
    EXPECT_EQ(view.Selection(List::Speeds), -1);
    EXPECT_EQ(view.Selection(List::Types), -1);
    EXPECT_EQ(DeviceCount(), 2);
    EXPECT_EQ(Settings().find(Cp1251(u"Касса 2")), std::string::npos);
}

TEST_F(SettingsPage, PortAndSpeedGoToTheMembersNotTheRecord)
{
    AddDevice(u"Касса 1", 3, 3);
    Open();
    // Port 12 and speed 6 change only the component's LD members. EnumLD then reloads the stored
    // record, which still has 3 and 3.
    page->OnPortChosen();  // no device chosen: nothing
    view.Select(List::Devices, 0);
    view.Select(List::Ports, 12);
    page->OnPortChosen();
    LONG com = 0, baud = 0;
    client->get_LDComNumber(&com);
    EXPECT_EQ(com, 12);
    view.Select(List::Speeds, 6);
    page->OnSpeedChosen();
    client->get_LDBaudrate(&baud);
    EXPECT_EQ(baud, 6);
    // The record keeps its own values.
    client->EnumLD();
    client->get_LDComNumber(&com);
    client->get_LDBaudrate(&baud);
    EXPECT_EQ(com, 3);
    EXPECT_EQ(baud, 3);
}

TEST_F(SettingsPage, SearchFindsTheEmulatorAndMakesTheDeviceActive)
{
    // The search starts after port kPort-1 and keeps speed index 2. Finding the emulator makes the
    // device active, sets the box, and leaves the component connected.
    AddDevice(u"Касса 1", kPort, 0);
    Open();
    view.Select(List::Devices, 0);
    view.Select(List::Ports, kPort - 1);
    view.Select(List::Speeds, 2);
    page->OnSearch();
    EXPECT_TRUE(view.infoBoxes.empty());
    EXPECT_EQ(view.Selection(List::Ports), kPort);
    EXPECT_EQ(view.Selection(List::Speeds), 2);
    EXPECT_TRUE(view.Checked());
    EXPECT_EQ(view.status, u"OK");
    EXPECT_EQ(client->Connected(), S_OK);

    // The link test then talks to it.
    page->OnTest();
    EXPECT_TRUE(view.infoBoxes.empty());
    EXPECT_EQ(view.status, u"OK");

    // Apply writes the settings file with the found port.
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_FALSE(page->Dirty());
    EXPECT_NE(Settings().find("ComNumber=7"), std::string::npos);
    EXPECT_EQ(Settings().find("ActiveLD=-1"), std::string::npos);
}

TEST_F(SettingsPage, SearchThatFindsNothing)
{
    AddDevice(u"Касса 1", 0, 0);
    Open();
    view.Select(List::Devices, 0);
    // The search starts after the emulator's port, so it finds nothing, shows one info box, and
    // clears the box.
    view.Select(List::Ports, kPort);  // the search starts after the emulator's port
    view.SetChecked(true);
    page->OnSearch();
    EXPECT_EQ(view.infoBoxes, (std::vector<std::u16string>{u"Оборудование не найдено!"}));
    EXPECT_FALSE(view.Checked());
}

TEST_F(SettingsPage, ActivatingConnectsOrSaysItCouldNot)
{
    AddDevice(u"Есть", kPort, 7);
    AddDevice(u"Нет", 15, 7);
    Open();
    // The device on port 15 has no printer, so activation fails, clears the box and shows one info
    // box. The device on kPort then connects without a further box.
    view.Select(List::Devices, 1);
    view.SetChecked(true);
    page->OnActivateChanged();
    EXPECT_FALSE(view.Checked());
    EXPECT_EQ(view.infoBoxes, (std::vector<std::u16string>{u"Не удалось подключить устройство!"}));

    view.Select(List::Devices, 0);
    view.SetChecked(true);
    page->OnActivateChanged();
    EXPECT_TRUE(view.Checked());
    EXPECT_EQ(view.infoBoxes.size(), 1u);
    EXPECT_EQ(view.status, u"OK");
    EXPECT_EQ(client->Connected(), S_OK);

    // Choosing the active, connected device sets the box; clearing it disconnects.
    view.SetChecked(false);
    // Choosing the device that is active and connected sets the box again. Clearing it and sending
    // the change disconnects.
    page->OnDeviceChosen();
    EXPECT_TRUE(view.Checked());
    view.SetChecked(false);
    page->OnActivateChanged();
    EXPECT_EQ(client->Connected(), S_FALSE);
}

TEST_F(SettingsPage, WithoutAClientEveryHandlerOnlySaysSo)
{
    AddDevice(u"Касса 1", 3, 3);
    // A page with no factory, no dirty callback and no objects has no component. OnInitDialog
    // still fills the fixed port list, but the devices list stays empty.
    page = std::make_unique<PPageVexoLogic>(nullptr, nullptr);
    page->SetView(&view);
    page->OnInitDialog();
    EXPECT_EQ(view.Of(List::Ports).items.size(), 17u);
    EXPECT_TRUE(view.Of(List::Devices).items.empty());

    view.Select(List::Devices, -1);
    const std::vector<void (PPageVexoLogic::*)()> handlers = {
        &PPageVexoLogic::OnActivateChanged, &PPageVexoLogic::OnTest,   &PPageVexoLogic::OnAdd,
        &PPageVexoLogic::OnDeviceChosen,    &PPageVexoLogic::OnDelete, &PPageVexoLogic::OnSearch};
    view.onAskName = [] { return std::optional<std::u16string>(u"x"); };
    for (auto handler : handlers) {
        view.status.clear();
        (page.get()->*handler)();
        EXPECT_EQ(view.status, PPageVexoLogic::kNoClient);
    }
    // The port and speed lists say it only when a device is chosen.
    view.status.clear();
    page->OnPortChosen();
    EXPECT_EQ(view.status, u"");
    // lists[0] is the devices list. It is given an item so that a device can be chosen, and only
    // then does OnSpeedChosen report kNoClient.
    view.lists[0].items = {u"x"};
    view.Select(List::Devices, 0);
    page->OnSpeedChosen();
    EXPECT_EQ(view.status, PPageVexoLogic::kNoClient);
    EXPECT_TRUE(view.infoBoxes.empty());

    // About and Apply need no component, and Apply still clears the dirty state.
    page->OnAbout();
    EXPECT_EQ(view.aboutShown, 1);
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_FALSE(page->Dirty());
}

// A component of the page's own that counts its references.
class CountedComponent : public Ivexo1cNotImplemented {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Init() override
    {
        ++inits;
        return S_OK;
    }
    // Reports two devices, both named "Своя", and no active one.
    HRESULT STDMETHODCALLTYPE get_LDCount(LONG* count) override
    {
        *count = 2;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_LDName(BSTR* name) override
    {
        *name = AllocBstr(u"Своя");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_LDIndex(LONG* index) override
    {
        *index = -1;
        return S_OK;
    }
    ULONG references = 1;
    int inits = 0;
};

TEST(SettingsPageOwnComponent, FillsTheListsAndIsReleasedWithThePage)
{
    CountedComponent own;
    MemoryPageView view;
    {
        // The factory returns an object already holding its one reference, and the page takes that
        // reference over. It stays 1 while the page lives, a second OnInitDialog neither calls
        // Init nor asks again, and it drops to 0 when the page is destroyed.
        PPageVexoLogic page([&]() -> Ivexo_1c* { return &own; }, nullptr);
        page.SetView(&view);
        page.OnInitDialog();
        EXPECT_EQ(own.inits, 1);
        EXPECT_EQ(view.Of(List::Devices).items, (std::vector<std::u16string>{u"Своя", u"Своя"}));
        EXPECT_EQ(own.references, 1u);
        // Opened again, the page keeps the one it has.
        page.OnInitDialog();
        EXPECT_EQ(own.inits, 1);
    }
    EXPECT_EQ(own.references, 0u);
}

TEST(SettingsPageNameDialog, KeepsAtMost127Characters)
{
    // Names are cut to 127 UTF-16 units: 128 and 500 both give 127, while 0 through 127 are kept
    // whole. Cancel clears the confirmation each time.
    const std::vector<std::pair<std::size_t, std::size_t>> lengths = {
        {0, 0}, {126, 126}, {127, 127}, {128, 127}, {500, 127}};
    for (const auto& [given, kept] : lengths) {
        CSelDialog dialog;
        dialog.OnInitDialog();
        EXPECT_FALSE(dialog.Confirmed());
        dialog.OnOK(std::u16string(given, u'Ж'));
        EXPECT_TRUE(dialog.Confirmed());
        EXPECT_EQ(dialog.Name(), std::u16string(kept, u'Ж')) << given;
        dialog.OnCancel();
        EXPECT_FALSE(dialog.Confirmed());
    }
}

TEST(SettingsPageNameDialog, OpenedAgainItIsUnconfirmedUntilOk)
{
    CSelDialog dialog;
    dialog.OnOK(u"Касса 1");
    // OnInitDialog drops the confirmation left from the earlier OK, and a new OK replaces the
    // name.
    dialog.OnInitDialog();
    EXPECT_FALSE(dialog.Confirmed());
    dialog.OnOK(u"Касса 2");
    EXPECT_TRUE(dialog.Confirmed());
    EXPECT_EQ(dialog.Name(), u"Касса 2");
}

}  // namespace
