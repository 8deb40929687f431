#pragma once
// Receipt header and footer lines and print options (command '+').
#include "command_table.h"

namespace emu {

void RegisterPrintSetupCommands(CommandTable& table);

}  // namespace emu
