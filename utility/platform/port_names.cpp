/*
 * Lists port names from a PortDeviceSource and takes a port number from a name. ListPortDevices
 * walks each class from index 0 until the source returns false, keeping names with "COM" when
 * asked. PortNumberFromName searches the occurrences of "COM" from the end towards the start.
 */
#include "port_names.h"

#include "number_text.h"

#include <cctype>
#include <exception>

namespace {

std::string Upper(std::string text)
{
    // Cast to unsigned char first, because std::toupper of a negative char value is undefined.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::string> ListPortDevices(PortDeviceSource& source, bool onlyCom)
{
    std::vector<std::string> names;
    try {
        for (PortDeviceClass deviceClass : {PortDeviceClass::MultiportSerial, PortDeviceClass::Ports}) {
            std::string name;
            for (int index = 0; source.DeviceName(deviceClass, index, name); ++index) {
                // A device without a readable name could not be chosen by it.
                if (name.empty()) continue;
                if (!onlyCom || Upper(name).find("COM") != std::string::npos) names.push_back(name);
            }
        }
    } catch (const std::exception&) {
        // A failing listing keeps what it had.
    }
    return names;
}

int PortNumberFromName(const std::string& name)
{
    const std::string upper = Upper(name);
    for (size_t at = upper.rfind("COM"); at != std::string::npos;
         at = at ? upper.rfind("COM", at - 1) : std::string::npos) {
        size_t end = at + 3;
        while (end < upper.size() && IsDigit(upper[end])) ++end;
        // Only a "COM" followed by a digit counts: in "COM3 COMMS" the last "COM" has no digits,
        // so the search moves back and gives 3.
        if (end > at + 3) return ParseDigitsOnlyToInt(upper.substr(at + 3, end - at - 3));
    }
    // With no "COM" followed by digits, the whole name is parsed.
    return ParseDigitsOnlyToInt(name);
}
