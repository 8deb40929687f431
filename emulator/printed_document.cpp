/*
 * Prints reports whole. A document goes through the shared begin, line and end printing steps. A
 * journal copy goes straight onto the paper tape with a tear-off line, outside those steps.
 */
#include "printed_document.h"

#include "printing.h"

namespace emu {

bool CanPrint(const PrinterState& state) { return !state.device.paperOut; }

void PrintDocument(PrinterState& state, const std::vector<std::string>& lines)
{
    BeginDocument(state);
    for (const auto& line : lines) PrintLine(state, line);
    EndDocument(state);
}

void PrintJournalCopy(PrinterState& state, const std::vector<std::string>& lines)
{
    for (const auto& line : lines) state.tape.Print(line);
    state.tape.EndDocument();
}

}  // namespace emu
