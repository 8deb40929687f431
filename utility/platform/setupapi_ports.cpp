/*
 * Implements PortDeviceSource with SetupAPI. Each of the two device classes gets one
 * device-information list, fetched on the first DeviceName call for that class and kept in lists
 * until the destructor destroys it. DeviceName enumerates devices by index within that list and
 * reads the friendly name, falling back to the device description.
 */
#include "setupapi_ports.h"

namespace {

// Windows' published class identifiers (devguid.h).
constexpr GUID kMultiportSerialClass = {0x50906cb8, 0xba12, 0x11d1, {0xbf, 0x5d, 0x00, 0x00, 0xf8, 0x05, 0xf5, 0x30}};
constexpr GUID kPortsClass = {0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
constexpr DWORD kNameBufferSize = 1024;

// The index of the class's list in lists.
int Slot(PortDeviceClass deviceClass) { return deviceClass == PortDeviceClass::MultiportSerial ? 0 : 1; }

bool ReadProperty(HDEVINFO list, SP_DEVINFO_DATA& device, DWORD property, std::string& text)
{
    // Zeroed, and one byte less than the buffer is passed as its size, so the last byte stays zero
    // and the text always ends within the buffer.
    BYTE buffer[kNameBufferSize] = {};
    if (!SetupDiGetDeviceRegistryPropertyA(list, &device, property, nullptr, buffer, kNameBufferSize - 1, nullptr))
        return false;
    text = reinterpret_cast<const char*>(buffer);  // up to the first zero byte
    return true;
}

}  // namespace

// INVALID_HANDLE_VALUE marks a list not fetched yet, or one whose fetch failed.
SetupApiPortSource::SetupApiPortSource() : lists{INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE} { }

SetupApiPortSource::~SetupApiPortSource()
{
    for (HDEVINFO list : lists)
        if (list != INVALID_HANDLE_VALUE) SetupDiDestroyDeviceInfoList(list);
}

HDEVINFO SetupApiPortSource::List(PortDeviceClass deviceClass)
{
    HDEVINFO& list = lists[Slot(deviceClass)];
    if (list == INVALID_HANDLE_VALUE) {
        const GUID& id = deviceClass == PortDeviceClass::MultiportSerial ? kMultiportSerialClass : kPortsClass;
        // A failed fetch leaves INVALID_HANDLE_VALUE, so the next call for the class tries again.
        list = SetupDiGetClassDevsA(&id, nullptr, nullptr, DIGCF_PRESENT | DIGCF_PROFILE);
    }
    return list;
}

bool SetupApiPortSource::DeviceName(PortDeviceClass deviceClass, int index, std::string& name)
{
    const HDEVINFO list = List(deviceClass);
    // A class without a list behaves as if it had no devices.
    if (list == INVALID_HANDLE_VALUE || index < 0) return false;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    // Any enumeration failure counts as past the last device and ends the caller's loop.
    if (!SetupDiEnumDeviceInfo(list, static_cast<DWORD>(index), &device)) return false;
    name.clear();
    // When neither property reads, name stays empty but true is still returned, so the listing
    // skips this device and goes on to the next index.
    if (!ReadProperty(list, device, SPDRP_FRIENDLYNAME, name)) ReadProperty(list, device, SPDRP_DEVICEDESC, name);
    return true;
}
