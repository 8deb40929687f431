#include "com_port.h"

#include <chrono>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// A null handle was never opened; the invalid one is what a failed open leaves.
const ComPort::Handle ComPort::kNullHandle = -2;
const ComPort::Handle ComPort::kInvalidHandle = -1;

namespace {

using Clock = std::chrono::steady_clock;

int Fd(ComPort::Handle handle) { return static_cast<int>(handle); }

bool SpeedOf(int32_t rate, speed_t& speed)
{
    static constexpr struct {
        int32_t rate;
        speed_t speed;
    } kSpeeds[] = {
        {1200, B1200},   {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},
        {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
    };
    for (const auto& entry : kSpeeds)
        if (entry.rate == rate) {
            speed = entry.speed;
            return true;
        }
    return false;
}

int RemainingMs(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until the descriptor is ready for the given events or the deadline passes.
bool WaitReady(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd pfd{fd, events, 0};
        int rc = poll(&pfd, 1, RemainingMs(deadline));
        if (rc > 0) return (pfd.revents & events) != 0;
        if (rc == 0) return false;
        if (errno != EINTR) return false;
    }
}

}  // namespace

ComPort::~ComPort()
{
    if (handle >= 0) close(Fd(handle));
}

bool ComPort::Open(int number)
{
    if (handle != kNullHandle) Close();
    portNumber = number;
    int fd = ::open(ComPortDevicePath(number).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // No sharing: TIOCEXCL keeps other openers out, the lock keeps out programs that honour it
    // (TIOCEXCL does not stop root).
    if (fd >= 0 && (ioctl(fd, TIOCEXCL) != 0 || flock(fd, LOCK_EX | LOCK_NB) != 0)) {
        close(fd);
        fd = -1;
    }
    if (fd >= 0) {
        int flags = fcntl(fd, F_GETFL);
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        // Bytes left over from an earlier session must not be read as this session's reply.
        tcflush(fd, TCIOFLUSH);
    }
    handle = fd >= 0 ? fd : kInvalidHandle;
    open = fd >= 0;
    if (open) ++openings;
    return open;
}

bool ComPort::Close()
{
    Handle held = handle;
    handle = kNullHandle;
    if (held == kInvalidHandle) return false;
    if (held >= 0) close(Fd(held));
    open = false;
    return true;
}

bool ComPort::Configure()
{
    baudRate = BaudFromIndex(baudRate);
    if (handle < 0) return false;
    int fd = Fd(handle);
    speed_t speed;
    termios tio{};
    if (!SpeedOf(baudRate, speed) || tcgetattr(fd, &tio) != 0) return false;
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CREAD | CLOCAL;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    if (tcsetattr(fd, TCSANOW, &tio) != 0) return false;
    // RTS held on, DTR off; a pseudo-terminal has no modem lines, so failure here is no error.
    int rts = TIOCM_RTS, dtr = TIOCM_DTR;
    ioctl(fd, TIOCMBIS, &rts);
    ioctl(fd, TIOCMBIC, &dtr);
    return SetTimeouts();
}

bool ComPort::SetTimeouts()
{
    // The time-outs are applied per call in Read and Write; here only VMIN/VTIME are cleared
    // so that a read never blocks in the kernel.
    if (handle < 0) return false;
    termios tio{};
    if (tcgetattr(Fd(handle), &tio) != 0) return false;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return tcsetattr(Fd(handle), TCSANOW, &tio) == 0;
}

int ComPort::Write(const uint8_t* bytes, int count)
{
    if (handle < 0 || count <= 0) return 0;
    auto deadline = Clock::now() + std::chrono::milliseconds(kTimeoutMs);
    int written = 0;
    while (written < count) {
        ssize_t n = ::write(Fd(handle), bytes + written, count - written);
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) break;
        if (!WaitReady(Fd(handle), POLLOUT, deadline)) break;
    }
    return written;
}

int ComPort::Read(uint8_t* buffer, int count)
{
    CheckReadCount(count);
    if (handle < 0 || count <= 0) return 0;
    // Returns what has arrived when the time-out passes in all or the count is reached.
    auto deadline = Clock::now() + std::chrono::milliseconds(kTimeoutMs);
    int got = 0;
    while (got < count) {
        if (!WaitReady(Fd(handle), POLLIN, deadline)) break;
        ssize_t n = ::read(Fd(handle), buffer + got, count - got);
        if (n > 0) {
            got += static_cast<int>(n);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            break;
        }
    }
    return got;
}

void ComPort::DiscardInput()
{
    if (handle >= 0) tcflush(Fd(handle), TCIFLUSH);
}
