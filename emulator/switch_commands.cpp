#include "switch_commands.h"

#include "command_codes.h"
#include "setup_guards.h"

namespace emu {

namespace {

bool IsSwitchText(const std::string& text)
{
    return text.size() == 8 && text.find_first_not_of("01") == std::string::npos;
}

// Without data the switches are read; with eight '0'/'1' they are written. Either way the reply
// is the switch text now stored (a new port speed takes effect after the next power-on).
Reply ProgramSwitchesCommand(PrinterState& state, const std::string& data)
{
    if (!data.empty()) {
        if (!IsSwitchText(data)) return SyntaxError();
        if (AnyDocumentOpen(state)) return NotAllowedInMode();
        state.switches.text = data;
    }
    return Reply{state.switches.text, {}};
}

}  // namespace

void RegisterSwitchCommands(CommandTable& table) { table.Register(cmd::kProgramSwitches, ProgramSwitchesCommand); }

}  // namespace emu
