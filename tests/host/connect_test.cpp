// Connect keeps the port only when the printer passes the link check: a port
// left open on a failed check would lock the printer away from the program
// that could reach it, and later methods would talk into the void.
#include "component_fixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Another opener of the port. It opens the port before the component does (a
// later open is refused while the component holds the port, except for root),
// and can take the port's lock exactly when the component does not hold it.
class OtherOpener {
public:
    explicit OtherOpener(const std::filesystem::path& port) : fd_(::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
    }
    ~OtherOpener()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    OtherOpener(const OtherOpener&) = delete;
    OtherOpener& operator=(const OtherOpener&) = delete;

    bool Opened() const { return fd_ >= 0; }
    bool CanTakeThePort() const
    {
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) return false;
        ::flock(fd_, LOCK_UN);
        return true;
    }

private:
    int fd_;
};

class Connecting : public ComponentFixture {
protected:
    std::filesystem::path Port() const { return folder / "ports" / ("COM" + std::to_string(kPort)); }

    // Connect fails its check; then the port is free and the next method sends nothing.
    void ExpectAFailedCheckToLeaveThePortClosed()
    {
        OtherOpener other(Port());
        ASSERT_TRUE(other.Opened());
        EXPECT_EQ(Connect(*host), 103);
        EXPECT_TRUE(other.CanTakeThePort());
        const std::size_t before = emulator.Requests().size();
        EXPECT_EQ(host->Call(u"Beep"), 103);
        EXPECT_EQ(emulator.Requests().size(), before);
    }
};

TEST_F(Connecting, APassedCheckHoldsThePortUntilDisconnect)
{
    OtherOpener other(Port());
    ASSERT_TRUE(other.Opened());
    ASSERT_TRUE(other.CanTakeThePort());
    ASSERT_EQ(Connect(*host), 0);
    EXPECT_FALSE(other.CanTakeThePort());
    host->Call(u"Disconnect");
    EXPECT_TRUE(other.CanTakeThePort());
}

TEST_F(Connecting, APrinterThatDoesNotAnswerLeavesThePortClosed)
{
    // It listens at another speed.
    emulator.AnswerOnlyAt(9600);
    ExpectAFailedCheckToLeaveThePortClosed();
}

TEST_F(Connecting, APrinterThatRefusesTheCheckLeavesThePortClosed)
{
    // Out of paper, it answers every request with the error sign.
    emulator.SetPaperOut(true);
    ExpectAFailedCheckToLeaveThePortClosed();
    EXPECT_EQ(emulator.ExecutedCount(0x5A), 1);
}

}  // namespace
