#pragma once
// Printing a document line by line: each line goes onto the paper tape and into the electronic
// journal, which remembers where each document begins.
#include <string>

#include "printer_state.h"

namespace emu {

// Takes the next document number and marks where the document begins in the journal.
int BeginDocument(PrinterState& state);
// One line of the present document; a full journal keeps no more lines.
void PrintLine(PrinterState& state, std::string line);
// The tear-off after a document.
void EndDocument(PrinterState& state);

}  // namespace emu
