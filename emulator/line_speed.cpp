#include "line_speed.h"

#include <termios.h>

namespace emu {

int HostLineSpeed(int fd)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return 0;
    static constexpr struct {
        speed_t code;
        int rate;
    } kRates[] = {
        {B1200, 1200},   {B2400, 2400},   {B4800, 4800},     {B9600, 9600},     {B19200, 19200},
        {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400},
    };
    const speed_t code = ::cfgetospeed(&tio);
    for (const auto& entry : kRates)
        if (entry.code == code) return entry.rate;
    return 0;
}

}  // namespace emu
