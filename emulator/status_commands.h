#pragma once
// Status queries: printer status, state of the fiscal receipt, seconds since the shift began.
#include <string>

#include "command_table.h"

namespace emu {

Reply GetStatus(PrinterState& state, const std::string& data);
// Data "T": open (0/1), items, receipt sum, paid sum, amounts in the printer's units.
Reply FiscalTransactionsStatus(PrinterState& state, const std::string& data);
Reply SessionSeconds(PrinterState& state, const std::string& data);

void RegisterStatusCommands(CommandTable& table);

}  // namespace emu
