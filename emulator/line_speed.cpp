/*
 * Reads the output speed from the terminal settings behind fd and maps it to bits per second
 * through a fixed table; a failed read or a speed outside the table gives nothing.
 */
#include "line_speed.h"

#include <termios.h>

namespace emu {

std::optional<int> LineSpeedBaud(int fd)
{
    static constexpr struct {
        speed_t speed;
        int baud;
    } kRates[] = {
        {B1200, 1200},   {B2400, 2400},   {B4800, 4800},     {B9600, 9600},     {B19200, 19200},
        {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400},
    };
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) return std::nullopt;
    const speed_t speed = ::cfgetospeed(&settings);
    for (const auto& rate : kRates)
        if (rate.speed == speed) return rate.baud;
    return std::nullopt;
}

}  // namespace emu
