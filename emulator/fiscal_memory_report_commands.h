#pragma once
// Fiscal-memory reports over a range of shifts, by date or by Z-report number, full or reduced.
#include "command_table.h"

namespace emu {

void RegisterFiscalMemoryReportCommands(CommandTable& table);

}  // namespace emu
