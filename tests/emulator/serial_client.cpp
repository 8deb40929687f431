/*
 * Opens a serial device in raw mode and offers writes, deadline-bounded reads and single-frame
 * reads over it. The constructor sets up termios once. Write loops until every byte is accepted.
 * Read polls and reads until it has the requested count or the time limit runs out. ReadFrame
 * builds on Read(1): it skips to the frame start byte, reads the LEN byte, then reads the rest of
 * the frame using the size FrameSizeForLen gives. All calls share the one descriptor held in fd_.
 */
#include "serial_client.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <system_error>

#include "frame_codec.h"

namespace emu::testing {
namespace {

// Reads errno when called, so it must come straight after the failing system call, before anything
// else can change errno.
[[noreturn]] void Fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

SerialClient::SerialClient(const std::string& path, bool exclusive)
    : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC))
{
    // fd_ testing false means open failed; errno from open is still intact for Fail.
    if (!fd_) Fail("open");
    // TIOCEXCL makes further opens of the same tty fail for non-root processes while this client
    // holds it.
    if (exclusive && ::ioctl(fd_.Get(), TIOCEXCL) != 0) Fail("TIOCEXCL");
    termios tio{};
    if (::tcgetattr(fd_.Get(), &tio) != 0) Fail("tcgetattr");
    ::cfmakeraw(&tio);
    // CLOCAL ignores modem control lines and CREAD enables the receiver; cfmakeraw leaves neither
    // set.
    tio.c_cflag |= CLOCAL | CREAD;
    // VMIN 0 with VTIME 1 makes read return after at most a tenth of a second, possibly with zero
    // bytes, so a read never blocks indefinitely.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 1;
    ::cfsetispeed(&tio, B115200);
    ::cfsetospeed(&tio, B115200);
    if (::tcsetattr(fd_.Get(), TCSANOW, &tio) != 0) Fail("tcsetattr");
}

void SerialClient::Write(std::string_view bytes)
{
    // Handles partial writes by dropping the written prefix and looping; EINTR is retried, while a
    // zero-byte write or any other error throws.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_.Get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail("write");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string SerialClient::Read(std::size_t count, std::chrono::milliseconds limit)
{
    // The deadline is fixed once, so all poll and read rounds together stay within one limit
    // rather than each getting the full limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string bytes;
    while (bytes.size() < count) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd fds{fd_.Get(), POLLIN, 0};
        // A poll timeout or error, EINTR included, just goes round again with the remaining time
        // recomputed; the loop ends through the deadline check.
        if (::poll(&fds, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[256];
        // Capping at the buffer size and at the bytes still wanted means Read never returns more
        // than count; a read of zero bytes is simply ignored.
        const std::size_t want = std::min(sizeof buffer, count - bytes.size());
        const ssize_t n = ::read(fd_.Get(), buffer, want);
        if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

std::string SerialClient::ReadFrame(std::string* skipped)
{
    std::string before;
    std::string byte;
    while ((byte = Read(1)).size() == 1 && byte[0] != kFrameStart) before += byte;
    if (skipped) *skipped = before;
    // On a timeout before any start byte the result is empty, though *skipped still receives
    // whatever arrived.
    if (byte.empty()) return {};
    std::string frame = byte + Read(1);
    if (frame.size() < 2) return frame;
    // FrameSizeForLen gives the size of the whole frame; the two bytes already read are
    // subtracted, with the guard keeping the unsigned subtraction from wrapping when the size is 2
    // or less.
    const std::size_t size = FrameSizeForLen(static_cast<std::uint8_t>(frame[1]));
    return frame + Read(size > 2 ? size - 2 : 0);
}

}  // namespace emu::testing
