#include "com_port.h"

#include <cstdlib>
#include <filesystem>

// Port number N names a device path by this rule, first match wins:
//   1. $FISCAL_COM_DIR/COM<N> when the variable FISCAL_COM_DIR is set (a folder of links,
//      e.g. ln -s /dev/ttyUSB0 $FISCAL_COM_DIR/COM1);
//   2. /etc/fiscal/ports/COM<N> when that link exists (the machine-wide folder of links);
//   3. /dev/ttyS<N-1>, the serial port the system counts from zero.
std::string ComPortDevicePath(int number)
{
    const std::string name = "COM" + std::to_string(number);
    if (const char* dir = std::getenv("FISCAL_COM_DIR"); dir && *dir) return std::string(dir) + "/" + name;
    const std::string machineWide = "/etc/fiscal/ports/" + name;
    std::error_code ec;
    if (std::filesystem::exists(machineWide, ec)) return machineWide;
    return "/dev/ttyS" + std::to_string(number - 1);
}
