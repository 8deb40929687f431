/*
 * Tests how PortNumberFromName pulls a COM number out of a device's friendly name, and how
 * ListPortDevices walks a PortDeviceSource class by class. A fake source serves fixed name lists
 * per class and can throw at a chosen Ports index. The tests use it to check filtering, class
 * order and the result of a failed listing.
 */
#include "platform/port_names.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {

TEST(PortNumberFromName, TakesTheNumberAfterCom)
{
    // Only the digits after COM form the number, and the match ignores case, so com7 gives 7.
    // Without COM, all digits are joined: port 2 1 gives 21. No digits at all give 0.
    const std::pair<const char*, int> kCases[] = {
        {"Communications Port (COM1)", 1},
        {"USB Serial Port (COM12)", 12},
        // Other digits before the COM number must not join it.
        {"USB-SERIAL CH340 (COM4)", 4},
        {"Prolific 2303 COM-Port (COM9)", 9},
        {"com7", 7},
        {"COM3", 3},
        // Typed by hand without COM: all digits count.
        {"5", 5},
        {"port 2 1", 21},
        {"COM", 0},
        {"Modem", 0},
        {"", 0},
    };
    for (const auto& [name, number] : kCases) EXPECT_EQ(PortNumberFromName(name), number) << name;
}

// Devices by class: names, or a throw at a given index.
class FakeSource : public PortDeviceSource {
public:
    // Names for the MultiportSerial class and for the Ports class.
    std::vector<std::string> multiport, ports;
    // Index -1 matches no request from ListPortDevices, so by default nothing throws.
    int throwAtPort = -1;

    bool DeviceName(PortDeviceClass deviceClass, int index, std::string& name) override
    {
        const auto& names = deviceClass == PortDeviceClass::MultiportSerial ? multiport : ports;
        // The throw comes before the bounds check, and only for the Ports class.
        if (deviceClass == PortDeviceClass::Ports && index == throwAtPort) throw std::runtime_error("listing failed");
        // An index past the list ends the class by returning false.
        if (index >= static_cast<int>(names.size())) return false;
        name = names[index];
        return true;
    }
};

TEST(ListPortDevices, TheTestFormKeepsComNamesInClassOrderTheTaxFormKeepsAll)
{
    FakeSource source;
    source.multiport = {"Multiport Adapter Port (com5)"};
    source.ports = {"Communications Port (COM1)", "Standard Modem", "", "USB Serial Port (COM5)"};
    // With true, only names containing COM in any case are kept. The modem and the empty name drop
    // out. The multiport class comes first, and both COM5 names are kept.
    EXPECT_EQ(ListPortDevices(source, true),
              (std::vector<std::string>{"Multiport Adapter Port (com5)", "Communications Port (COM1)",
                                        "USB Serial Port (COM5)"}));
    // With false, the modem is kept too, but the empty name is still dropped.
    EXPECT_EQ(ListPortDevices(source, false),
              (std::vector<std::string>{"Multiport Adapter Port (com5)", "Communications Port (COM1)", "Standard Modem",
                                        "USB Serial Port (COM5)"}));
}

TEST(ListPortDevices, AFailingListingKeepsTheNamesSoFar)
{
    FakeSource source;
    source.ports = {"Communications Port (COM1)", "Communications Port (COM2)", "Communications Port (COM3)"};
    // The throw at index 2 ends the listing. The two names read before it are still returned.
    source.throwAtPort = 2;
    EXPECT_EQ(ListPortDevices(source, true),
              (std::vector<std::string>{"Communications Port (COM1)", "Communications Port (COM2)"}));
}

}  // namespace
