#pragma once
// A bare raw-termios host for talking to the emulator the way a serial driver does.
#include <chrono>
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace emu::testing {

inline constexpr std::chrono::milliseconds kReadLimit{3000};  // only reached when a test fails

class SerialClient {
public:
    // O_RDWR | O_NOCTTY, optionally TIOCEXCL, raw 8N1. Throws std::system_error.
    explicit SerialClient(const std::string& path, bool exclusive = true);

    void Write(std::string_view bytes);
    // Up to count bytes: fewer only when the limit ran out.
    std::string Read(std::size_t count, std::chrono::milliseconds limit = kReadLimit);
    // One frame by its LEN byte; bytes before its 0x01 go to *skipped.
    std::string ReadFrame(std::string* skipped = nullptr);

    int Fd() const { return fd_.Get(); }

private:
    UniqueFd fd_;
};

}  // namespace emu::testing
