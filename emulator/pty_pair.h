#pragma once
// A pseudo-terminal pair: the emulator talks on the master, the host opens the slave path as its
// serial port.
#include <string>

#include "unique_fd.h"

namespace emu {

class PtyPair {
public:
    // Opens the pair in raw mode. Throws std::system_error.
    static PtyPair Open();

    int Master() const { return master_.Get(); }
    const std::string& SlavePath() const { return slavePath_; }

    // Readable when a client closed the slave; ConsumeCloseEvents tells whether one did.
    int CloseEvents() const { return closeWatch_.Get(); }
    bool ConsumeCloseEvents();

    // After a client closed the slave: lift its exclusive-use lock and drop replies it never read,
    // as closing a real port does. The lock would outlive the client, as we keep the slave open.
    void ForgetClient();

private:
    PtyPair() = default;

    UniqueFd master_;
    // Kept open so the master never sees hang-up while the host closes and reopens the slave.
    UniqueFd slaveKeeper_;
    UniqueFd closeWatch_;
    std::string slavePath_;
};

}  // namespace emu
