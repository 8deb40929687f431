/*
 * Checks the line timing and speed helpers. WireTime gives how long a number of bytes take on the
 * line at a baud rate. LineSpeedBaud reads, from the master side of a PtyPair, the speed a host
 * set through termios on the slave.
 */
#include "line_pacing.h"
#include "line_speed.h"
#include "pty_pair.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace emu {
namespace {

TEST(WireTime, TenBitsAByte)
{
    // At ten bits a byte, 17 × 10 / 9600 s = 17708.3 µs, truncated to 17708.
    EXPECT_EQ(WireTime(17, 9600), std::chrono::microseconds(17708));
    EXPECT_EQ(WireTime(96, 9600), std::chrono::microseconds(100000));
    EXPECT_EQ(WireTime(1152, 115200), std::chrono::microseconds(100000));
    EXPECT_EQ(WireTime(0, 1200), std::chrono::microseconds(0));
}

// The emulator reads the speed the host set on its end of the pseudo-terminal.
TEST(LineSpeed, TheHostsSettingIsReadOnTheMaster)
{
    PtyPair pty = PtyPair::Open();
    const int host = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(host, 0);
    for (const auto& [speed, baud] : {std::pair{B9600, 9600}, std::pair{B115200, 115200}, std::pair{B1200, 1200}}) {
        termios settings{};
        ASSERT_EQ(::tcgetattr(host, &settings), 0);
        ::cfsetispeed(&settings, speed);
        ::cfsetospeed(&settings, speed);
        ASSERT_EQ(::tcsetattr(host, TCSANOW, &settings), 0);
        EXPECT_EQ(LineSpeedBaud(pty.Master()), baud);
    }
    ::close(host);
    // A descriptor of -1 gives no speed at all.
    EXPECT_EQ(LineSpeedBaud(-1), std::nullopt);
}

}  // namespace
}  // namespace emu
