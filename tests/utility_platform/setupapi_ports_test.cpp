/*
 * Runs ListPortDevices against the real SetupAPI source of the machine running the tests. The
 * devices present vary, so only relations are checked: every COM-only name also appears in the
 * full list, and the full list is at least as long. A second test checks that indexes past the end
 * or below zero end a class.
 */
#include "platform/setupapi_ports.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(SetupApiPortSource, ListsOnlyComNamesForTheTestFormAndASupersetForTheTaxForm)
{
    SetupApiPortSource comSource, allSource;
    const auto com = ListPortDevices(comSource, true);
    const auto all = ListPortDevices(allSource, false);
    for (const auto& name : com) {
        EXPECT_NE(name.find("COM"), std::string::npos) << name;
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name;
    }
    EXPECT_GE(all.size(), com.size());
}

TEST(SetupApiPortSource, EndsEachClassAfterItsLastDevice)
{
    SetupApiPortSource source;
    std::string name;
    // Both a far-off index and a negative one end the listing with false.
    EXPECT_FALSE(source.DeviceName(PortDeviceClass::Ports, 100000, name));
    EXPECT_FALSE(source.DeviceName(PortDeviceClass::MultiportSerial, -1, name));
}

}  // namespace
