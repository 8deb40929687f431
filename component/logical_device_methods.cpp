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

// The record's values into the current-device members.
void CopyToMembers(const LogicalDevice& record, TK530KZ1C& device)
{
    device.LDName = record.Name;
    device.LDComNumber = record.ComNumber;
    device.LDBaudrate = record.BaudRate;
    device.LDComputerName = record.ComputerName;
    device.LDFrType = record.FrType;
    device.LDTimeOut = record.TimeOut;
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
    EnumLD(device);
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
    record.BaudRate = device.LDBaudrate;
    record.ComNumber = device.LDComNumber;
    record.ComputerName = device.LDComputerName;
    record.FrType = device.LDFrType;
    record.Name = device.LDName;
    record.TimeOut = device.LDTimeOut;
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
