#pragma once
// Command byte -> handler. A handler runs one command against the printer state and gives the
// reply data plus the flags that belong to this reply only (syntax error, invalid command, ...).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "printer_state.h"

namespace emu {

struct Reply {
    std::string data;
    std::vector<int> flags;  // raised on this reply only, on top of PrinterState::Status()
};

using CommandHandler = std::function<Reply(PrinterState& state, const std::string& data)>;

Reply SyntaxError();
Reply InvalidCommand();
Reply NotAllowedInMode();

class CommandTable {
public:
    // Replaces any handler already registered for cmd.
    void Register(std::uint8_t cmd, CommandHandler handler);
    bool Contains(std::uint8_t cmd) const;

    // Unknown command: flag 1. A handler that throws (bad data it could not read): flag 0.
    // A reply too long for a frame: flag 4, the printer's device fault, rather than a broken frame.
    Reply Execute(std::uint8_t cmd, PrinterState& state, const std::string& data) const;

private:
    std::array<CommandHandler, 256> handlers_;
};

// Every command the emulator knows.
CommandTable DefaultCommandTable();

}  // namespace emu
