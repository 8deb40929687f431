/*
 * Holds the settings page's behaviour without any window code, so a Win32 dialog or a memory view
 * can drive it through PPageView. SetObjects keeps AddRef'd objects, and Client() asks the last of
 * them for Ivexo_1c. Each handler runs through WithClient, which does nothing without a view and
 * shows kNoClient when no client can be found. OnInitDialog fills the lists and, when there are no
 * objects, makes the page's own component to list devices from. Apply saves through the client and
 * clears the dirty flag.
 */
#include "ppage_logic.h"

#include <cstdio>

#include "value_conversions.h"

namespace {

// The port list holds COM 0 to COM 16, so a port's list position equals its number.
constexpr int kLastComPort = 16;
constexpr long kRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr int kRateCount = static_cast<int>(std::size(kRates));

std::u16string TakeText(BSTR text)
{
    std::u16string copy = BstrText(text);
    SysFreeString(text);
    return copy;
}

std::u16string ResultText(Ivexo_1c& client)
{
    BSTR text = nullptr;
    if (FAILED(client.get_ResultCodeDescription(&text))) return {};
    return TakeText(text);
}

// The result is -1 unless the getter writes a value.
LONG Number(Ivexo_1c& client, HRESULT (STDMETHODCALLTYPE Ivexo_1c::*get)(LONG*))
{
    LONG value = -1;
    (client.*get)(&value);
    return value;
}

// The speed list's position for a baud value: an index 0..7 or the rate itself.
int SpeedPosition(LONG baud)
{
    for (int k = 0; k < kRateCount; ++k) {
        // Example: both 9600 and 3 give position 3, while 5000 gives -1.
        if (baud == k || baud == kRates[k]) return k;
    }
    return -1;
}

std::u16string Ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

const std::u16string PPageVexoLogic::kNoClient = u"Нет ни одного клиента для страницы свойств!";

PPageVexoLogic::PPageVexoLogic(ComponentFactory createComponent, DirtyNotice notifyDirty)
    : createComponent_(std::move(createComponent)), notifyDirty_(std::move(notifyDirty))
{
}

PPageVexoLogic::~PPageVexoLogic()
{
    // Releases every held object.
    SetObjects(0, nullptr);
    if (ownComponent_ != nullptr) ownComponent_->Release();
}

void PPageVexoLogic::SetObjects(unsigned long count, IUnknown** objects)
{
    for (IUnknown* object : objects_) object->Release();
    objects_.clear();
    // Null entries are skipped. A count of 3 with one null entry keeps 2 objects.
    for (unsigned long i = 0; objects != nullptr && i < count; ++i) {
        if (objects[i] == nullptr) continue;
        objects[i]->AddRef();
        objects_.push_back(objects[i]);
    }
}

Ivexo_1c* PPageVexoLogic::Client() const
{
    if (objects_.empty()) return nullptr;
    void* client = nullptr;
    // The caller owns the reference returned here and must release it.
    if (FAILED(objects_.back()->QueryInterface(IID_Ivexo_1c, &client))) return nullptr;
    return static_cast<Ivexo_1c*>(client);
}

void PPageVexoLogic::WithClient(const std::function<void(Ivexo_1c&)>& body)
{
    // WithClient uses only Client(), so the own component made in OnInitDialog does not serve
    // these handlers.
    if (view_ == nullptr) return;
    Ivexo_1c* client = Client();
    if (client == nullptr) {
        view_->SetStatus(kNoClient);
        return;
    }
    body(*client);
    client->Release();
}

void PPageVexoLogic::ShowResult(Ivexo_1c& client) { view_->SetStatus(ResultText(client)); }

HRESULT PPageVexoLogic::Apply()
{
    if (Ivexo_1c* client = Client()) {
        client->SaveLD();
        client->Release();
    }
    // The flag is cleared even when there is no client to save through.
    dirty_ = false;
    return S_OK;
}

void PPageVexoLogic::FillDevices(Ivexo_1c& client)
{
    client.LoadLD();
    const LONG count = Number(client, &Ivexo_1c::get_LDCount);
    for (LONG i = 0; i < count; ++i) {
        client.put_LDIndex(i);
        client.EnumLD();
        BSTR name = nullptr;
        client.get_LDName(&name);
        view_->AddToList(PPageView::List::Devices, TakeText(name));
    }
}

void PPageVexoLogic::OnInitDialog()
{
    if (view_ == nullptr) return;
    // The own component is made only once, and only when the page has no objects. createComponent_
    // may be empty.
    if (objects_.empty() && ownComponent_ == nullptr) {
        ownComponent_ = createComponent_ ? createComponent_() : nullptr;
        if (ownComponent_ != nullptr) {
            ownComponent_->Init();
        } else {
            std::puts("Error!");
        }
    }
    view_->Centre();
    for (PPageView::List list : {PPageView::List::Ports, PPageView::List::Speeds, PPageView::List::Types}) {
        view_->ClearList(list);
    }
    for (int port = 0; port <= kLastComPort; ++port) {
        view_->AddToList(PPageView::List::Ports, u"COM " + Ascii(std::to_string(port)));
    }
    for (long rate : kRates) view_->AddToList(PPageView::List::Speeds, Ascii(std::to_string(rate)));
    view_->AddToList(PPageView::List::Types, u"TK530");
    view_->AddToList(PPageView::List::Types, u"TK1050");

    Ivexo_1c* client = Client();
    if (client == nullptr && ownComponent_ != nullptr) {
        client = ownComponent_;
        // AddRef balances the single Release at the end, whichever client is used.
        client->AddRef();
    }
    if (client == nullptr) return;
    FillDevices(*client);
    client->GetActiveLD();
    const LONG active = Number(*client, &Ivexo_1c::get_LDIndex);
    if (active >= 0) {
        view_->Select(PPageView::List::Devices, active);
        OnDeviceChosen();
    }
    ShowResult(*client);
    client->Release();
    // Filling the page from a client marks it dirty and tells the site through notifyDirty_.
    dirty_ = true;
    if (notifyDirty_) notifyDirty_();
}

void PPageVexoLogic::ChooseDevice(Ivexo_1c& client)
{
    const int selected = view_->Selection(PPageView::List::Devices);
    client.put_LDIndex(selected);
    client.EnumLD();
    view_->Select(PPageView::List::Ports, Number(client, &Ivexo_1c::get_LDComNumber));
    const int speed = SpeedPosition(Number(client, &Ivexo_1c::get_LDBaudrate));
    // A baud rate not in the list leaves the speed selection unchanged.
    if (speed >= 0) view_->Select(PPageView::List::Speeds, speed);
    client.GetActiveLD();
    // The box is checked only when the selected device is the active one and it reports a
    // connection.
    const bool active = Number(client, &Ivexo_1c::get_LDIndex) == selected && client.Connected() == S_OK;
    view_->SetChecked(active);
}

void PPageVexoLogic::OnDeviceChosen()
{
    WithClient([&](Ivexo_1c& client) { ChooseDevice(client); });
}

void PPageVexoLogic::OnActivateChanged()
{
    WithClient([&](Ivexo_1c& client) {
        // Unchecking disconnects. Checking makes the selected device active and reverts the box if
        // the connection fails.
        if (!view_->Checked()) {
            client.Disconnect();
            return;
        }
        client.put_LDIndex(view_->Selection(PPageView::List::Devices));
        client.EnumLD();
        client.SetActiveLD();
        if (client.Connected() != S_OK) {
            view_->SetChecked(false);
            view_->ShowInfo(u"Не удалось подключить устройство!");
        }
        ShowResult(client);
    });
}

void PPageVexoLogic::OnTest()
{
    WithClient([&](Ivexo_1c& client) {
        // The result text is shown in a box on failure and in the status line either way.
        if (client.Test() != S_OK) view_->ShowInfo(ResultText(client));
        ShowResult(client);
    });
}

void PPageVexoLogic::OnAdd()
{
    WithClient([&](Ivexo_1c& client) {
        const std::optional<std::u16string> name = view_->AskDeviceName();
        // A cancelled or empty answer from the view adds nothing.
        if (!name) return;
        BSTR text = AllocBstr(*name);
        if (text == nullptr) return;
        client.put_LDName(text);
        SysFreeString(text);
        const LONG before = Number(client, &Ivexo_1c::get_LDCount);
        client.AddLD();
        const LONG count = Number(client, &Ivexo_1c::get_LDCount);
        // A full list refuses the device: the page must not show a device the file never holds.
        if (count <= before) {
            ShowResult(client);
            return;
        }
        view_->AddToList(PPageView::List::Devices, *name);
        view_->Select(PPageView::List::Devices, count - 1);
        view_->Select(PPageView::List::Ports, 0);
        view_->Select(PPageView::List::Speeds, 0);
    });
}

void PPageVexoLogic::OnDelete()
{
    WithClient([&](Ivexo_1c& client) {
        const int selected = view_->Selection(PPageView::List::Devices);
        client.put_LDIndex(selected);
        client.EnumLD();
        client.DeleteLD();
        // The other lists are cleared of their selection, since no device is selected any more.
        view_->RemoveFromList(PPageView::List::Devices, selected);
        for (PPageView::List list : {PPageView::List::Ports, PPageView::List::Speeds, PPageView::List::Types}) {
            view_->Select(list, -1);
        }
    });
}

void PPageVexoLogic::TakeChoice(PPageView::List list, HRESULT (STDMETHODCALLTYPE Ivexo_1c::*put)(LONG))
{
    // With no device selected, nothing is written.
    if (view_ == nullptr || view_->Selection(PPageView::List::Devices) < 0) return;
    WithClient([&](Ivexo_1c& client) {
        client.put_LDIndex(view_->Selection(PPageView::List::Devices));
        client.EnumLD();
        (client.*put)(view_->Selection(list));
    });
}

void PPageVexoLogic::OnPortChosen() { TakeChoice(PPageView::List::Ports, &Ivexo_1c::put_LDComNumber); }

void PPageVexoLogic::OnSpeedChosen() { TakeChoice(PPageView::List::Speeds, &Ivexo_1c::put_LDBaudrate); }

void PPageVexoLogic::OnSearch()
{
    WithClient([&](Ivexo_1c& client) {
        view_->SetChecked(false);
        LONG com = view_->Selection(PPageView::List::Ports);
        LONG speed = view_->Selection(PPageView::List::Speeds);
        // The search starts from the current port and speed positions and updates both in place. A
        // hit is written to the selected device, which is then made active.
        if (client.FindNextDevice(&com, &speed) == S_OK) {
            view_->Select(PPageView::List::Ports, com);
            view_->Select(PPageView::List::Speeds, speed);
            view_->SetChecked(true);
            client.put_LDIndex(view_->Selection(PPageView::List::Devices));
            client.EnumLD();
            client.put_LDComNumber(com);
            client.put_LDBaudrate(speed);
            client.SetActiveLD();
        } else {
            view_->ShowInfo(u"Оборудование не найдено!");
        }
        ShowResult(client);
    });
}

void PPageVexoLogic::OnAbout()
{
    if (view_ != nullptr) view_->ShowAbout();
}
