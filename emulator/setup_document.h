#pragma once
// The documents the setup commands print (new tax rates, fiscalisation, re-registration).
#include <optional>
#include <string>
#include <vector>

#include "command_table.h"
#include "printer_state.h"

namespace emu {

// The reply when nothing can be printed, so that no change is made: paper out (its flag goes
// out with every reply) or the cover open (a fault of the printing device).
std::optional<Reply> PrintingRefusal(const PrinterState& state);

// Numbers the document, prints its lines onto the tape and into the journal, tears it off.
void PrintSetupDocument(PrinterState& state, const std::vector<std::string>& lines);

}  // namespace emu
