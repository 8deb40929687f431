#pragma once
// The eight program switches (command ')').
#include "command_table.h"

namespace emu {

void RegisterSwitchCommands(CommandTable& table);

}  // namespace emu
