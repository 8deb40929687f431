#pragma once
// Customer display: two lines of text.
#include "command_table.h"

namespace emu {

void RegisterDisplayCommands(CommandTable& table);

}  // namespace emu
