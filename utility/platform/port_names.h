#pragma once
// The serial-port list of the utility's forms, and the port number taken from a listed name.
// Free of any GUI toolkit, so it builds and is tested on Windows as well.
#include <string>
#include <vector>

// The two device classes listed, in this order.
enum class PortDeviceClass { MultiportSerial, Ports };

// Where the device names come from: SetupAPI on Windows, the port mapping elsewhere.
class PortDeviceSource {
public:
    virtual ~PortDeviceSource() = default;
    // The name of device `index` (0, 1, ...) of the class, empty when it has none; false past
    // the last device.
    virtual bool DeviceName(PortDeviceClass deviceClass, int index, std::string& name) = 0;
};

// The names of both classes in order. With onlyCom, a name is kept only when its upper-case
// form contains "COM"; nameless devices are left out. A failure of the source ends the listing; the names so far stay.
std::vector<std::string> ListPortDevices(PortDeviceSource& source, bool onlyCom);

// The port number a name stands for: the digits right after the last "COM" (any case), so
// "USB-SERIAL CH340 (COM4)" is port 4; a name without them counts all its digits ("7" is 7),
// and a name without digits gives 0.
int PortNumberFromName(const std::string& name);
