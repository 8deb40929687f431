#pragma once
// Paper feed and cut, cash drawer, buzzer.
#include "command_table.h"

namespace emu {

void RegisterPaperCommands(CommandTable& table);

}  // namespace emu
