#include "logical_device_methods.h"

#include <cstdint>

#include "tk530kz1c.h"

namespace {

// Position of the first (or last) record numbered `number`, or -1.
int32_t FindByNumber(const TK530KZ1C& device, int32_t number, bool last)
{
    int32_t found = -1;
    for (uint32_t i = 0; i < device.DeviceList->count(); ++i) {
        if (device.DeviceAt(i)->Number != number) continue;
        found = static_cast<int32_t>(i);
        if (!last) break;
    }
    return found;
}

// Each field of a record with the current-device member that mirrors it.
template <typename Record, typename Transfer>
void ForEachMirroredField(Record& record, TK530KZ1C& device, Transfer move)
{
    move(record.Name, device.LDName);
    move(record.ComNumber, device.LDComNumber);
    move(record.BaudRate, device.LDBaudrate);
    move(record.ComputerName, device.LDComputerName);
    move(record.FrType, device.LDFrType);
    move(record.TimeOut, device.LDTimeOut);
}

// The record's values into the current-device members.
void CopyToMembers(const LogicalDevice& record, TK530KZ1C& device)
{
    ForEachMirroredField(record, device, [](const auto& field, auto& member) { member = field; });
}

}  // namespace

void AddLD(TK530KZ1C& device)
{
    if (device.AddDevice(device.LDName, device.LDComNumber, device.LDBaudrate, device.LDComputerName, device.LDTimeOut,
                         device.LDFrType))
        device.LDIndex = device.GetDeviceCount() - 1;
}

void GetActiveLD(TK530KZ1C& device)
{
    device.LDNumber = device.ActiveLD;
    const int32_t position = FindByNumber(device, device.LDNumber, true);
    if (position >= 0) device.LDIndex = position;
}

void DeleteLD(TK530KZ1C& device) { device.DeleteDevice(static_cast<uint32_t>(device.LDIndex)); }

void EnumLD(TK530KZ1C& device)
{
    const LogicalDevice* record = device.DeviceAt(static_cast<uint32_t>(device.LDIndex));
    if (record == nullptr) return;
    device.LDNumber = record->Number;
    CopyToMembers(*record, device);
}

void SetActiveLD(TK530KZ1C& device)
{
    const int32_t position = FindByNumber(device, device.LDNumber, false);
    if (position < 0) return;
    device.LDIndex = position;
    // The port and speed to open are the members as the caller left them: the settings page
    // lists the record, then sets a chosen or searched port and speed, and the listing here
    // must not take them back.
    const int32_t comNumber = device.LDComNumber;
    const int32_t baudRate = device.LDBaudrate;
    EnumLD(device);
    device.LDComNumber = comNumber;
    device.LDBaudrate = baudRate;
    device.port->portNumber = device.LDComNumber;
    device.port->baudRate = device.LDBaudrate;
    device.OpenPort(-1, -1);
    if (device.IsOpen() && !device.DiagnosticInfo(0, 1, "")) device.port->Close();
    device.ActiveLD = device.LDNumber;
    device.SaveDeviceSettings();
}

void SetParamLD(TK530KZ1C& device)
{
    const int32_t position = FindByNumber(device, device.LDNumber, true);
    if (position < 0) return;
    device.LDIndex = position;
    LogicalDevice& record = *device.DeviceAt(static_cast<uint32_t>(position));
    ForEachMirroredField(record, device, [](auto& field, const auto& member) { field = member; });
    device.SaveDeviceSettings();
}

void GetExchangeParam(TK530KZ1C& device)
{
    const int32_t position = FindByNumber(device, device.LDNumber, false);
    if (position < 0) return;
    const LogicalDevice& record = *device.DeviceAt(static_cast<uint32_t>(position));
    device.port->baudRate = record.BaudRate;
    device.port->portNumber = record.ComNumber;
}

void GetParamLD(TK530KZ1C& device)
{
    const LogicalDevice* record = device.DeviceAt(static_cast<uint32_t>(device.LDNumber));
    if (record != nullptr) CopyToMembers(*record, device);
}
