/*
 * Sets up a raw pseudo-terminal whose master the emulator reads without blocking, keeps its own
 * handle on the slave, and watches the slave path with inotify so that a host closing it can be
 * noticed and what it left behind can be cleared. Each failing step throws with the errno of that
 * call.
 */
#include "pty_pair.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <system_error>

namespace emu {
namespace {

[[noreturn]] void Fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

PtyPair PtyPair::Open()
{
    PtyPair pty;
    pty.master_.Reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!pty.master_) Fail("posix_openpt");
    if (::grantpt(pty.master_.Get()) != 0) Fail("grantpt");
    if (::unlockpt(pty.master_.Get()) != 0) Fail("unlockpt");
    char path[128];
    if (::ptsname_r(pty.master_.Get(), path, sizeof path) != 0) Fail("ptsname_r");
    pty.slavePath_ = path;

    pty.slaveKeeper_.Reset(::open(path, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!pty.slaveKeeper_) Fail("open pty slave");
    // Raw from the start: an echoing line discipline would send our replies back to us.
    termios tio{};
    if (::tcgetattr(pty.slaveKeeper_.Get(), &tio) != 0) Fail("tcgetattr");
    ::cfmakeraw(&tio);
    if (::tcsetattr(pty.slaveKeeper_.Get(), TCSANOW, &tio) != 0) Fail("tcsetattr");

    const int flags = ::fcntl(pty.master_.Get(), F_GETFL);
    // Non-blocking, so a read with nothing pending returns at once instead of blocking.
    if (flags < 0 || ::fcntl(pty.master_.Get(), F_SETFL, flags | O_NONBLOCK) != 0) Fail("fcntl");

    pty.closeWatch_.Reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!pty.closeWatch_) Fail("inotify_init1");
    if (::inotify_add_watch(pty.closeWatch_.Get(), path, IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        Fail("inotify_add_watch");
    }
    return pty;
}

bool PtyPair::ConsumeCloseEvents()
{
    // The events are never parsed, only drained; the loop ends when the non-blocking descriptor
    // has nothing left.
    alignas(inotify_event) char buffer[4096];
    bool closed = false;
    for (;;) {
        const ssize_t n = ::read(closeWatch_.Get(), buffer, sizeof buffer);
        if (n <= 0) break;
        closed = true;  // only close events are watched
    }
    return closed;
}

// TIOCNXCL clears exclusive mode on the slave; TCIFLUSH discards what the master wrote that no
// client read.
void PtyPair::ForgetClient()
{
    ::ioctl(slaveKeeper_.Get(), TIOCNXCL);
    ::tcflush(slaveKeeper_.Get(), TCIFLUSH);
}

}  // namespace emu
