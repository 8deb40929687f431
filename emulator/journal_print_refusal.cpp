/*
 * Wraps a command table so that the journal command answers "PL" with only the printer-fault flag,
 * while every other request goes to the wrapped table.
 */
#include "journal_print_refusal.h"

#include "command_codes.h"

namespace emu {

CommandTable WithJournalPrintRefused(CommandTable table)
{
    // The copy is taken before the lambda below moves the original into itself.
    CommandTable refusing = table;
    refusing.Register(cmd::kJournal, [inner = std::move(table)](PrinterState& state, const std::string& data) {
        if (data == "PL") return Reply{{}, {kFlagPrinterFault}};
        return inner.Execute(cmd::kJournal, state, data);
    });
    return refusing;
}

}  // namespace emu
