/*
 * Numbers each document, records where it starts in the journal, and sends its lines to both the
 * tape and the journal.
 */
#include "printing.h"

namespace emu {

int BeginDocument(PrinterState& state)
{
    const int number = ++state.documents.lastDocument;
    state.journal.documentStarts.emplace_back(number, state.journal.lines.size());
    return number;
}

void PrintLine(PrinterState& state, std::string line)
{
    ElectronicJournal& journal = state.journal;
    // Past capacity the tape still prints the line, but the journal drops it.
    if (journal.lines.size() < journal.capacity) {
        journal.lines.push_back(line);
        journal.printed = false;
    }
    state.tape.Print(std::move(line));
}

void EndDocument(PrinterState& state) { state.tape.EndDocument(); }

}  // namespace emu
