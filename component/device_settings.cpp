// The logical-device list and its settings file, Setup.ini.
#include <algorithm>
#include <limits>

#include "common_appdata.h"
#include "locale_text.h"
#include "number_text.h"
#include "profile_file.h"
#include "result_codes.h"
#include "tk530kz1c.h"

namespace {

// Section for the list-wide keys ActiveLD and LDCount; each device has a section of its own.
constexpr char16_t kMain[] = u"Main";

// Sections are named by list position, not by the device's Number: position 2 reads and writes
// LDDevice2.
std::u16string SectionOf(uint32_t i) { return u"LDDevice" + NumberToWString(static_cast<int>(i)); }

int ReadNumber(const std::u16string& file, const std::u16string& section, const char16_t* key,
               const char16_t* whenEmpty)
{
    // A missing or empty key is parsed as the fallback text, so an absent ActiveLD gives -1 and an
    // absent LDCount gives 0. The device fields pass an empty fallback, which leaves their value
    // to what ParseIntW makes of an empty text.
    std::u16string text = ReadIniString(file, section, key);
    if (text.empty()) text = whenEmpty;
    return ParseIntW(text);
}

std::string ReadText(const std::u16string& file, const std::u16string& section, const char16_t* key)
{
    return WStringToString(ReadIniString(file, section, key));
}

void WriteNumber(const std::u16string& file, const std::u16string& section, const char16_t* key, int value)
{
    WriteIniString(file, section, key, NumberToWString(value));
}

void WriteText(const std::u16string& file, const std::u16string& section, const char16_t* key, const std::string& value)
{
    WriteIniString(file, section, key, StringToWString(value));
}

}  // namespace

std::u16string DeviceSettingsPath() { return CommonAppDataPath() + u"\\Harvek\\Setup.ini"; }

// Replaces the in-memory list with the file's contents: the list is cleared first, then sections
// LDDevice0 up to LDCount-1 are read in order. LDCount is capped at kMaxDevices, and a negative
// count reads nothing because the loop never runs.
bool TK530KZ1C::LoadDeviceSettings()
{
    const std::u16string file = DeviceSettingsPath();
    ActiveLD = ReadNumber(file, kMain, u"ActiveLD", u"-1");
    DeviceList->clear();
    const int count = std::min(ReadNumber(file, kMain, u"LDCount", u"0"), kMaxDevices);
    for (int i = 0; i < count; ++i) {
        const std::u16string section = SectionOf(static_cast<uint32_t>(i));
        auto device = std::make_unique<LogicalDevice>();
        device->Number = ReadNumber(file, section, u"Number", u"");
        device->Name = ReadText(file, section, u"Name");
        device->ComNumber = ReadNumber(file, section, u"ComNumber", u"");
        device->BaudRate = ReadNumber(file, section, u"BaudRate", u"");
        device->ComputerName = ReadText(file, section, u"ComputerName");
        device->TimeOut = ReadNumber(file, section, u"TimeOut", u"");
        device->FrType = ReadText(file, section, u"FrType");
        // The device stays with the unique_ptr until add returns and is released only then, so a
        // throw while reading or adding frees it; afterwards the list holds it.
        DeviceList->add(device.get());
        device.release();
    }
    return true;
}

bool TK530KZ1C::SaveDeviceSettings()
{
    const std::u16string file = DeviceSettingsPath();
    // Sections are rewritten by position from 0. After a delete, the last old section stays in the
    // file past the new count, but the next load never reads it because LDCount bounds the loop.
    WriteNumber(file, kMain, u"LDCount", GetDeviceCount());
    WriteNumber(file, kMain, u"ActiveLD", ActiveLD);
    for (uint32_t i = 0; i < DeviceList->count(); ++i) {
        const LogicalDevice& device = **DeviceList->item(i);
        const std::u16string section = SectionOf(i);
        WriteNumber(file, section, u"Number", device.Number);
        WriteText(file, section, u"Name", device.Name);
        WriteNumber(file, section, u"ComNumber", device.ComNumber);
        WriteNumber(file, section, u"BaudRate", device.BaudRate);
        WriteText(file, section, u"ComputerName", device.ComputerName);
        WriteNumber(file, section, u"TimeOut", device.TimeOut);
        WriteText(file, section, u"FrType", device.FrType);
    }
    return true;
}

bool TK530KZ1C::AddDevice(std::string name, int comNumber, int baudRate, std::string computerName, int timeOut,
                          std::string frType)
{
    // The next load would drop it: refuse it now, where the caller can tell.
    if (GetDeviceCount() >= kMaxDevices) {
        transportError = ResultCode::kInvalidData;
        return false;
    }
    // A data refusal left by an earlier call must not make this add look refused.
    if (transportError == ResultCode::kInvalidData) transportError = ResultCode::kOk;
    // The new Number is one above the largest present, not above the count: numbers 1 and 4 give
    // 5, and an empty list gives 1.
    int max = 0;
    for (uint32_t i = 0; i < DeviceList->count(); ++i) max = std::max(max, (*DeviceList->item(i))->Number);
    // A file may hold the largest number already; the next one must not overflow.
    const int next = max == std::numeric_limits<int>::max() ? max : max + 1;
    auto device = std::make_unique<LogicalDevice>(
        LogicalDevice{next, std::move(name), comNumber, baudRate, std::move(computerName), timeOut, std::move(frType)});
    DeviceList->add(device.get());
    device.release();
    // Every add is written to the settings file at once.
    SaveDeviceSettings();
    return true;
}

LogicalDevice* TK530KZ1C::DeviceAt(uint32_t position) const { return *DeviceList->item(position); }

bool TK530KZ1C::DeleteDevice(uint32_t position)
{
    // A position with no device gives false and leaves both the list and the file as they were.
    if (DeviceAt(position) == nullptr) return false;
    // The list never drops single items: the others move into a fresh list.
    auto kept = std::make_unique<DeviceArray>(kDeviceListStep, true);
    for (uint32_t i = 0; i < DeviceList->count(); ++i) {
        if (i == position) continue;
        // Each kept device is copied, so the new list holds objects of its own, apart from the old
        // list that is replaced below.
        auto copy = std::make_unique<LogicalDevice>(*DeviceAt(i));
        kept->add(copy.get());
        copy.release();
    }
    // A number that is gone cannot stay active: the next added device would take it.
    if (DeviceAt(position)->Number == ActiveLD) ActiveLD = -1;
    DeviceList = std::move(kept);
    SaveDeviceSettings();
    return true;
}
