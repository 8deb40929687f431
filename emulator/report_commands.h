#pragma once
// Shift, sales and fiscal-memory reports, day totals.
#include "command_table.h"

namespace emu {

void RegisterReportCommands(CommandTable& table);

}  // namespace emu
