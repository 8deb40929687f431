#pragma once
// Electronic journal: print it whole ("PL") and clear it ("E").
#include "command_table.h"

namespace emu {

void RegisterJournalCommands(CommandTable& table);

}  // namespace emu
