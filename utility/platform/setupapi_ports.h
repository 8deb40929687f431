#pragma once
// The serial ports Windows knows, listed through SetupAPI.
#include "port_names.h"

#include <windows.h>

#include <setupapi.h>

class SetupApiPortSource : public PortDeviceSource {
public:
    SetupApiPortSource();
    ~SetupApiPortSource() override;
    SetupApiPortSource(const SetupApiPortSource&) = delete;
    SetupApiPortSource& operator=(const SetupApiPortSource&) = delete;

    // The friendly name, else the device description, else the empty text.
    bool DeviceName(PortDeviceClass deviceClass, int index, std::string& name) override;

private:
    // The present devices of the class in the current hardware profile, fetched on first use.
    HDEVINFO List(PortDeviceClass deviceClass);

    HDEVINFO lists[2];
};
