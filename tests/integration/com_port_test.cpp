/*
 * Tests ComPort and TK530KZ::OpenPort against a pseudo-terminal whose slave side is linked as COM3
 * in a temporary folder. That folder is named in FISCAL_COM_DIR, which ComPortDevicePath uses to
 * turn a port number into a device path. SetUp builds the terminal, the link and the variable for
 * each test, and TearDown closes the master and removes both. Since nothing answers on the master,
 * reads return only bytes a test writes there itself. The tests cover the defaults of a new port,
 * the handle after a failed open, how Configure maps baud values, exclusive opening, the 255-byte
 * limit on a read, and the stored values that OpenPort keeps for negative arguments.
 */
#include "com_port.h"
#include "tk530kz.h"

#include "locale_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A pseudo-terminal whose slave side COM3 names; nobody answers on it.
class ComPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        // The process id and the test name keep the folders of parallel runs and of separate tests
        // apart. Removing the folder first clears whatever an earlier run left behind.
        folder = fs::temp_directory_path() / ("com_port_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_symlink(ptsname(master), folder / "COM3");
        // The last argument 1 overwrites any value the environment already had.
        setenv("FISCAL_COM_DIR", folder.c_str(), 1);
    }
    void TearDown() override
    {
        close(master);
        fs::remove_all(folder);
        unsetenv("FISCAL_COM_DIR");
    }
    int master = -1;
    fs::path folder;
};

TEST_F(ComPortTest, ANewPortIsCom1At115200AndClosed)
{
    ComPort port;
    EXPECT_EQ(port.portNumber, 1);
    EXPECT_EQ(port.baudRate, 115200);
    EXPECT_FALSE(port.open);
    EXPECT_TRUE(port.Close()) << "closing a port never opened";
}

TEST_F(ComPortTest, AFailedOpenLeavesTheInvalidHandleThatTheNextCloseClears)
{
    ComPort port;
    // There is no COM9 link, so the open fails, but the port number is recorded anyway.
    EXPECT_FALSE(port.Open(9));
    EXPECT_EQ(port.portNumber, 9);
    EXPECT_EQ(port.handle, ComPort::kInvalidHandle);
    // Close reports the failure for the invalid handle and resets it to the null handle.
    EXPECT_FALSE(port.Close());
    EXPECT_EQ(port.handle, ComPort::kNullHandle);
}

TEST_F(ComPortTest, ConfigureMapsABaudIndexAndKeepsALiteralRate)
{
    struct Case {
        int32_t stored;
        int32_t after;
        speed_t speed;
    };
    for (const Case c :
         {Case{3, 9600, B9600}, Case{4800, 4800, B4800}, Case{7, 115200, B115200}, Case{0, 1200, B1200}}) {
        ComPort port;
        ASSERT_TRUE(port.Open(3));
        port.baudRate = c.stored;
        EXPECT_TRUE(port.Configure());
        EXPECT_EQ(port.baudRate, c.after);
        termios tio{};
        ASSERT_EQ(tcgetattr(static_cast<int>(port.handle), &tio), 0);
        EXPECT_EQ(cfgetospeed(&tio), c.speed);
        EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
        EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), 0u);
    }
}

TEST_F(ComPortTest, ThePortIsNotSharedAndIsReleasedWhenClosedOrDestroyed)
{
    {
        ComPort first;
        ASSERT_TRUE(first.Open(3));
        ComPort second;
        // A second open of the same device fails while the first port holds it.
        EXPECT_FALSE(second.Open(3));
        first.Close();
        EXPECT_TRUE(second.Open(3));
    }
    // The port destroyed above without Close has let the device go.
    ComPort again;
    EXPECT_TRUE(again.Open(3));
}

TEST_F(ComPortTest, ReadingMoreThan255BytesThrowsAndReadsNothing)
{
    ComPort port;
    ASSERT_TRUE(port.Open(3));
    ASSERT_TRUE(port.Configure());
    ASSERT_EQ(write(master, "x", 1), 1);
    uint8_t buffer[300];
    try {
        // Asking for 256 bytes throws before anything is read. The line below shows that the
        // waiting byte is still unread.
        port.Read(buffer, 256);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The message is converted with the "rus" locale before it is compared as UTF-16.
        EXPECT_EQ(StringToWString(e.what(), "rus"), u"(ComPort::Read) Переполнение буфера!");
    }
    EXPECT_EQ(port.Read(buffer, 255), 1) << "the byte is still there";
}

TEST_F(ComPortTest, AReadReturnsWhatArrivedAndZeroWhenNothingCame)
{
    ComPort port;
    ASSERT_TRUE(port.Open(3));
    ASSERT_TRUE(port.Configure());
    uint8_t buffer[16] = {};
    // With nothing on the line, Read returns 0 rather than failing.
    EXPECT_EQ(port.Read(buffer, 4), 0);
    ASSERT_EQ(write(master, "abc", 3), 3);
    EXPECT_EQ(port.Read(buffer, 16), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "abc");
    EXPECT_EQ(port.WriteByte('z'), 1);
    char got = 0;
    EXPECT_EQ(read(master, &got, 1), 1);
    EXPECT_EQ(got, 'z');
}

TEST_F(ComPortTest, OpenPortKeepsStoredValuesForNegativeArguments)
{
    TK530KZ device;
    // Baud argument 2 is stored as 4800.
    EXPECT_TRUE(device.OpenPort(3, 2));
    EXPECT_EQ(device.port->portNumber, 3);
    EXPECT_EQ(device.port->baudRate, 4800);
    // Passing -1 for both arguments reopens port 3 with the stored rate.
    EXPECT_TRUE(device.OpenPort(-1, -1));
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(device.port->baudRate, 4800);
    // COM12 has no link, so the open fails and the device is left closed, without the port it had
    // open before.
    EXPECT_FALSE(device.OpenPort(12, -1));
    EXPECT_FALSE(device.IsOpen());
}

TEST(ComPortPath, NumberNamesALinkInTheConfiguredFolderElseTheSystemPort)
{
    setenv("FISCAL_COM_DIR", "/srv/ports", 1);
    EXPECT_EQ(ComPortDevicePath(12), "/srv/ports/COM12");
    unsetenv("FISCAL_COM_DIR");
    // The check is made only where the system ports folder has no COM1, because in that case port
    // 1 falls back to /dev/ttyS0.
    if (!fs::exists("/etc/fiscal/ports/COM1")) {
        EXPECT_EQ(ComPortDevicePath(1), "/dev/ttyS0");
    }
}

}  // namespace
