/*
 * Exercises the device object TK530KZ1C and the Cvexo_1c component with no printer attached. It
 * covers default values, print-text line feeds, and reads that fall back to zero or empty. It also
 * covers the logical-device list saved to and loaded from the folder named by
 * OLVIN_COMMON_APPDATA. The rest covers the message-box hook, ComGuard's exception mapping and COM
 * aggregation. The DeviceSettings fixture points that variable at a fresh TempFolder, so saving
 * writes only there. The component tests create the object with Create and Init and finish with
 * Done and Release.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "com_guard.h"
#include "cvexo_1c.h"
#include "logical_device_methods.h"
#include "message_box.h"
#include "temp_folder.h"
#include "tk530kz1c.h"

namespace {

TEST(DeviceObject, TextToPrintHasNoLineFeeds)
{
    TK530KZ1C device;
    // Each \n becomes a space and \r is kept, so "two\r\nthree" turns into "two\r three".
    device.SetStringForPrinting("one\ntwo\r\nthree");
    EXPECT_EQ(device.StringForPrinting, "one two\r three");
}

TEST(DeviceObject, Defaults)
{
    TK530KZ1C device;
    EXPECT_EQ(device.PayMode, "P");
    EXPECT_EQ(device.OperatorNumber, 1);
    EXPECT_EQ(device.StringQuantity, 5);
    EXPECT_EQ(device.ActiveLD, -1);
    EXPECT_TRUE(device.UseReceiptRibbon);
    EXPECT_TRUE(device.UseJournalRibbon);
    EXPECT_FALSE(device.Absolute);
    EXPECT_FALSE(device.OpenCheck);
    EXPECT_EQ(device.Tax4, 0);
    EXPECT_EQ(device.Amount, 0);
    EXPECT_EQ(device.Items, 0);
    EXPECT_EQ(device.LDName, "");
    EXPECT_EQ(device.GetDeviceCount(), 0);
    // The flags text starts as exactly 48 '0' characters.
    EXPECT_EQ(device.GetECRFlags(), std::string(48, '0'));
}

TEST(DeviceObject, PrinterReadsGiveZeroOrEmptyWithoutAPrinter)
{
    TK530KZ1C device;
    // Set beforehand to show that a status read with no printer clears LDName rather than leaving
    // it.
    device.LDName = "kept?";
    EXPECT_EQ(device.GetStatusRawLD(), "");
    EXPECT_EQ(device.LDName, "");
    EXPECT_EQ(device.GetDocumentNumber(), 0);
    EXPECT_EQ(device.GetCashSum(), 0);
    EXPECT_EQ(device.GetSessionSec(), 0);
}

class DeviceSettings : public ::testing::Test {
protected:
    void SetUp() override { setenv("OLVIN_COMMON_APPDATA", folder.path().c_str(), 1); }
    TempFolder folder;
};

TEST_F(DeviceSettings, NewNumbersFollowTheLargestAndNegativeOnesNeverCount)
{
    TK530KZ1C device;
    // A new number is one above the largest existing one: after 7 and 3 the next is 7 + 1 = 8. A
    // list holding only -5 starts again at 1, so negative numbers never raise the next number.
    device.AddDevice("a", 1, 1, "", 0, "");
    EXPECT_EQ(device.DeviceAt(0)->Number, 1);
    device.DeviceAt(0)->Number = 7;
    device.AddDevice("b", 1, 1, "", 0, "");
    device.DeviceAt(1)->Number = 3;
    device.AddDevice("c", 1, 1, "", 0, "");
    EXPECT_EQ(device.DeviceAt(2)->Number, 8);

    TK530KZ1C negatives;
    negatives.AddDevice("n", 1, 1, "", 0, "");
    negatives.DeviceAt(0)->Number = -5;
    negatives.AddDevice("m", 1, 1, "", 0, "");
    EXPECT_EQ(negatives.DeviceAt(1)->Number, 1);
}

TEST_F(DeviceSettings, SavedAndLoadedBack)
{
    TK530KZ1C device;
    // Arguments in the order the loaded record is checked below: name, COM number, baud rate,
    // computer name, timeout, type. The Cyrillic name shows that non-ASCII text survives the file
    // round trip.
    device.AddDevice("Касса 1", 3, 115200, "TILL", 500, "TK530");
    device.ActiveLD = 1;
    device.SaveDeviceSettings();

    TK530KZ1C loaded;
    // A second, fresh object reads the file the first one wrote, so only saved values can appear,
    // including ActiveLD.
    ASSERT_TRUE(loaded.LoadDeviceSettings());
    ASSERT_EQ(loaded.GetDeviceCount(), 1);
    const LogicalDevice& record = *loaded.DeviceAt(0);
    EXPECT_EQ(record.Number, 1);
    EXPECT_EQ(record.Name, "Касса 1");
    EXPECT_EQ(record.ComNumber, 3);
    EXPECT_EQ(record.BaudRate, 115200);
    EXPECT_EQ(record.ComputerName, "TILL");
    EXPECT_EQ(record.TimeOut, 500);
    EXPECT_EQ(record.FrType, "TK530");
    EXPECT_EQ(loaded.ActiveLD, 1);
    // Loading leaves the port alone.
    EXPECT_EQ(loaded.port->portNumber, 1);
}

TEST_F(DeviceSettings, AMissingFileGivesAnEmptyListAndNoActiveDevice)
{
    TK530KZ1C device;
    device.ActiveLD = 4;
    device.AddDevice("x", 1, 1, "", 0, "");
    // Deleting the Harvek folder leaves no settings file. Loading still returns true, empties the
    // list the object already held and resets ActiveLD from 4 to -1.
    std::filesystem::remove_all(folder.path() / "Harvek");
    EXPECT_TRUE(device.LoadDeviceSettings());
    EXPECT_EQ(device.GetDeviceCount(), 0);
    EXPECT_EQ(device.ActiveLD, -1);
}

TEST_F(DeviceSettings, AddLDGivesTheNewPosition)
{
    TK530KZ1C device;
    device.AddDevice("a", 1, 1, "", 0, "");
    device.AddDevice("b", 1, 1, "", 0, "");
    device.LDName = "c";
    // AddLD takes the new device's name from LDName and reports where it went in LDIndex: 2, after
    // two existing entries.
    AddLD(device);
    EXPECT_EQ(device.LDIndex, 2);
    EXPECT_EQ(device.GetDeviceCount(), 3);
}

// Filled by Capture as "caption|text". It is cleared after Init, so only messages from the two
// method calls are compared.
std::vector<std::u16string> shown;
void Capture(const std::u16string& text, const std::u16string& caption) { shown.push_back(caption + u"|" + text); }

TEST(MessageBoxes, ShowPropertiesAndWakeUpGoThroughTheHookAndSendNothing)
{
    // The previous hook is kept and put back at the end; without that, later tests would keep
    // sending boxes to Capture.
    const MessageBoxHook previous = SetMessageBoxHook(&Capture);
    IInitDone* initDone = nullptr;
    ASSERT_EQ(Cvexo_1c::Create(nullptr, IID_IInitDone, reinterpret_cast<void**>(&initDone)), S_OK);
    ASSERT_EQ(initDone->Init(nullptr), S_OK);
    auto* component = static_cast<Cvexo_1c*>(initDone);
    shown.clear();
    // Methods are found by name, here one Russian and one English. Each call must return S_OK and
    // show exactly one Info box through the hook.
    EXPECT_EQ(component->RunMethod(Cvexo_1c::FindMethodIndex(u"НастройкаСвойств"), nullptr), S_OK);
    EXPECT_EQ(component->RunMethod(Cvexo_1c::FindMethodIndex(u"WakeUpFR"), nullptr), S_OK);
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"Info|Не реализовано воспользуйтесь тестовой утилитой.",
                                                  u"Info|Не реализовано смотрите состояние либо коды ошибок."}));
    initDone->Done();
    initDone->Release();
    SetMessageBoxHook(previous);
}

TEST(ComGuard, NoExceptionCrossesTheInterface)
{
    // A bad_alloc maps to E_OUTOFMEMORY. Any other exception, even a non-std int, maps to E_FAIL.
    // A normal return value passes through unchanged.
    EXPECT_EQ(ComGuard([]() -> HRESULT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_EQ(ComGuard([]() -> HRESULT { throw std::runtime_error("x"); }), E_FAIL);
    EXPECT_EQ(ComGuard([]() -> HRESULT { throw 5; }), E_FAIL);
    EXPECT_EQ(ComGuard([] { return S_FALSE; }), S_FALSE);
}

// An outer object that counts the references passed to it.
struct Outer : IUnknown {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    // Starts at 1 for the stack object itself. Release only counts down and never deletes, so the
    // test can read the count afterwards.
    ULONG references = 1;
};

TEST(Aggregation, OnlyTheInnerUnknownMayBeAskedForAndItDelegates)
{
    Outer outer;
    void* object = reinterpret_cast<void*>(1);
    // When aggregated, asking for anything but IUnknown is refused. The out pointer, preset to 1,
    // must come back cleared.
    EXPECT_EQ(Cvexo_1c::Create(&outer, IID_IInitDone, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    IUnknown* inner = nullptr;
    ASSERT_EQ(Cvexo_1c::Create(&outer, IID_IUnknown, reinterpret_cast<void**>(&inner)), S_OK);
    IInitDone* initDone = nullptr;
    // An interface got through the inner unknown forwards AddRef and Release to the outer object,
    // so the outer count goes 1 to 2 and back to 1.
    ASSERT_EQ(inner->QueryInterface(IID_IInitDone, reinterpret_cast<void**>(&initDone)), S_OK);
    EXPECT_EQ(outer.references, 2u);
    initDone->Release();
    EXPECT_EQ(outer.references, 1u);
    // The inner unknown keeps its own count, and its last Release returns 0.
    EXPECT_EQ(inner->Release(), 0u);
}

}  // namespace
