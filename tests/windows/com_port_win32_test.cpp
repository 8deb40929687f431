/*
 * Checks ComPort as the tests observe it: device paths from port numbers, the null and invalid
 * handle states that Open and Close move between, and refusal to configure, write or read while
 * closed. A failed Open leaves kInvalidHandle rather than kNullHandle, and the next Close reports
 * false but still resets the handle. The buffer limit kMaxRead is checked before anything else in
 * Read, and a breach throws the driver's localized text.
 */
#include "com_port.h"
#include "locale_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A port number no machine of ours has.
constexpr int kMissingPort = 250;

TEST(ComPortWin32, PortNumbersNameDevicePaths)
{
    const struct {
        int number;
        const char* path;
    } cases[] = {{1, "\\\\.\\COM1"}, {9, "\\\\.\\COM9"}, {12, "\\\\.\\COM12"}, {255, "\\\\.\\COM255"}};
    for (const auto& c : cases) EXPECT_EQ(ComPortDevicePath(c.number), c.path);
}

TEST(ComPortWin32, ANewPortIsClosedAndClosesCleanly)
{
    ComPort port;
    EXPECT_EQ(port.handle, ComPort::kNullHandle);
    EXPECT_FALSE(port.open);
    EXPECT_TRUE(port.Close());
    EXPECT_EQ(port.handle, ComPort::kNullHandle);
}

TEST(ComPortWin32, AFailedOpenLeavesTheInvalidHandleForTheNextClose)
{
    ComPort port;
    EXPECT_FALSE(port.Open(kMissingPort));
    EXPECT_FALSE(port.open);
    EXPECT_EQ(port.portNumber, kMissingPort);
    EXPECT_EQ(port.handle, ComPort::kInvalidHandle);
    // Close fails on the invalid handle but still resets it to kNullHandle, which is why the
    // second Close succeeds.
    EXPECT_FALSE(port.Close());
    EXPECT_EQ(port.handle, ComPort::kNullHandle);
    EXPECT_TRUE(port.Close());
}

TEST(ComPortWin32, AFailedOpenAfterAnotherIsCleanedUpByTheOpen)
{
    ComPort port;
    EXPECT_FALSE(port.Open(kMissingPort));
    // The second Open starts from the invalid handle left by the first; portNumber follows the
    // latest call.
    EXPECT_FALSE(port.Open(kMissingPort - 1));
    EXPECT_EQ(port.portNumber, kMissingPort - 1);
    EXPECT_EQ(port.handle, ComPort::kInvalidHandle);
}

TEST(ComPortWin32, AClosedPortNeitherConfiguresNorMovesBytes)
{
    ComPort port;
    port.baudRate = 3;
    EXPECT_FALSE(port.Configure());
    EXPECT_EQ(port.baudRate, 9600);  // the index is turned into its rate even so
    EXPECT_FALSE(port.SetTimeouts());
    uint8_t buffer[ComPort::kMaxRead] = {};
    EXPECT_EQ(port.Write(buffer, 5), 0);
    EXPECT_EQ(port.WriteByte(0x16), 0);
    EXPECT_EQ(port.Read(buffer, ComPort::kMaxRead), 0);
    // After a failed Open the handle is kInvalidHandle, not null, and every operation must still
    // refuse.
    port.Open(kMissingPort);
    EXPECT_FALSE(port.Configure());
    EXPECT_EQ(port.Write(buffer, 5), 0);
    EXPECT_EQ(port.Read(buffer, 5), 0);
}

TEST(ComPortWin32, ReadingMoreThanTheBufferHoldsThrowsTheDriverText)
{
    ComPort port;
    uint8_t buffer[ComPort::kMaxRead + 1] = {};
    try {
        // The port was never opened, yet this throws, while reading kMaxRead bytes above returns
        // 0: the size check comes before the closed-port check.
        port.Read(buffer, ComPort::kMaxRead + 1);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), WStringToString(u"(ComPort::Read) Переполнение буфера!", "rus"));
    }
}

}  // namespace
