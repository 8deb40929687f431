#include "find_next_device.h"

#include <algorithm>

#include "tk530kz1c.h"

namespace {
constexpr int kLastPort = 16;
constexpr int kLastSpeed = 7;
}  // namespace

bool FindNextDevice(TK530KZ1C& device, int& com, int& speed)
{
    if (speed < 0) speed = 0;
    // From the last port on there is nothing after it; checked before the +1,
    // which would overflow at the top of the range and run from the bottom.
    if (com >= kLastPort) return false;
    // Below -1 nothing differs from -1 but the time spent on ports that cannot exist.
    const int first = std::max(com, -1) + 1;
    for (int port = first; port <= kLastPort; ++port) {
        device.port->portNumber = port;
        device.port->baudRate = speed;
        if (!device.OpenPort(-1, -1)) continue;
        for (int rate = speed; rate <= kLastSpeed; ++rate) {
            device.port->baudRate = rate;
            if (!device.port->Configure()) continue;
            if (device.DiagnosticInfo(0, 1, std::string())) {
                com = port;
                speed = rate;
                return true;
            }
        }
    }
    return false;
}
