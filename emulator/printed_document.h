#pragma once
// Documents the printer prints whole (reports): onto the tape and into the journal.
#include <string>
#include <vector>

#include "printer_state.h"

namespace emu {

// Paper out stops printing before anything is printed; the reply then carries flag 16.
bool CanPrint(const PrinterState& state);

// Prints the lines as one document with the next document number, then the tear-off line.
void PrintDocument(PrinterState& state, const std::vector<std::string>& lines);
// The same on paper only, for the printouts of the journal itself.
void PrintJournalCopy(PrinterState& state, const std::vector<std::string>& lines);

}  // namespace emu
