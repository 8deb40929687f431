#include "journal_commands.h"

#include "command_codes.h"
#include "printed_document.h"
#include "report_text.h"
#include "setup_guards.h"
#include "tape_text.h"

namespace emu {

namespace {

// A copy of the whole journal on paper; the copy is not a document of the journal itself.
Reply PrintJournal(PrinterState& state)
{
    if (AnyDocumentOpen(state)) return NotAllowedInMode();
    if (!CanPrint(state)) return {};
    ElectronicJournal& journal = state.journal;
    std::vector<std::string> lines = ReportHead(state, Cp1251("ЭЛЕКТРОННЫЙ ЖУРНАЛ"));
    lines.insert(lines.end(), journal.lines.begin(), journal.lines.end());
    if (journal.lines.empty()) lines.push_back(Cp1251("ЖУРНАЛ ПУСТ"));
    PrintJournalCopy(state, lines);
    journal.printed = true;
    return {};
}

// Only a printed journal may be cleared: its lines exist nowhere else.
Reply ClearJournal(PrinterState& state)
{
    ElectronicJournal& journal = state.journal;
    if (AnyDocumentOpen(state) || (!journal.lines.empty() && !journal.printed)) return NotAllowedInMode();
    journal.lines.clear();
    journal.documentStarts.clear();
    journal.printed = false;
    return {};
}

// "PL" prints the journal, "E" clears it.
Reply Journal(PrinterState& state, const std::string& data)
{
    if (data == "PL") return PrintJournal(state);
    if (data == "E") return ClearJournal(state);
    return SyntaxError();
}

}  // namespace

void RegisterJournalCommands(CommandTable& table) { table.Register(cmd::kJournal, Journal); }

}  // namespace emu
