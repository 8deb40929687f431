#pragma once
// Device information and service commands: identity, document numbers, fiscal-memory state, service clearings.
#include "command_table.h"

namespace emu {

void RegisterInformationCommands(CommandTable& table);

}  // namespace emu
