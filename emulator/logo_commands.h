#pragma once
// Logo image rows (command 's'): "<row>,<hex>" writes a row, "R<row>" reads one back as hex.
#include "command_table.h"

namespace emu {

void RegisterLogoCommands(CommandTable& table);

}  // namespace emu
