#pragma once
// The tax-rate record (command 'S'): read without data, written with it. Models whose name
// contains "TK650" carry a rounding code after the decimals.
#include <string>

#include "command_table.h"

namespace emu {

// decimals [,rounding] ,flags ,rate А ,rate Б ,rate В ,rate Г
std::string TaxRateRecord(const PrinterState& state);

void RegisterTaxRateCommands(CommandTable& table);

}  // namespace emu
