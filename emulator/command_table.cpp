/*
 * Dispatches each command byte to a handler held in a 256-slot array and turns the handler's
 * outcome into a Reply. Execute is the single entry point: it refuses unregistered bytes, turns
 * exceptions into a syntax error, and replaces oversized data with the device-fault flag.
 * DefaultCommandTable fills the array by calling each group's registration function in turn.
 */
#include "command_table.h"

#include <exception>

#include "display_commands.h"
#include "fiscal_memory_report_commands.h"
#include "fiscalization_commands.h"
#include "information_commands.h"
#include "journal_commands.h"
#include "logo_commands.h"
#include "operator_commands.h"
#include "paper_commands.h"
#include "print_setup_commands.h"
#include "receipt_commands.h"
#include "report_commands.h"
#include "status_commands.h"
#include "switch_commands.h"
#include "tax_rate_commands.h"

namespace emu {

// Each helper returns a reply with no data and a single flag, so a handler can return it as its
// whole answer.
Reply SyntaxError() { return Reply{{}, {kFlagSyntaxError}}; }
Reply InvalidCommand() { return Reply{{}, {kFlagInvalidCommand}}; }
Reply NotAllowedInMode() { return Reply{{}, {kFlagNotAllowedInMode}}; }

void CommandTable::Register(std::uint8_t cmd, CommandHandler handler) { handlers_[cmd] = std::move(handler); }

bool CommandTable::Contains(std::uint8_t cmd) const { return static_cast<bool>(handlers_[cmd]); }

Reply CommandTable::Execute(std::uint8_t cmd, PrinterState& state, const std::string& data) const
{
    if (!Contains(cmd)) return InvalidCommand();
    Reply reply;
    try {
        // Only std::exception descendants are caught, and any state the handler changed before
        // throwing stays changed.
        reply = handlers_[cmd](state, data);
    } catch (const std::exception&) {
        return SyntaxError();
    }
    // The size check keeps BuildReplyFrame from throwing length_error later; the data is dropped
    // and only the fault flag goes out.
    if (reply.data.size() > kMaxReplyData) return Reply{{}, {kFlagPrinterFault}};
    return reply;
}

CommandTable DefaultCommandTable()
{
    CommandTable table;
    // If two groups register the same byte, the later call wins because Register overwrites.
    RegisterStatusCommands(table);
    RegisterReceiptCommands(table);
    RegisterSaleCommands(table);
    RegisterServiceReceiptCommands(table);
    RegisterCashCommands(table);
    RegisterInformationCommands(table);
    RegisterDisplayCommands(table);
    RegisterPaperCommands(table);
    RegisterReportCommands(table);
    RegisterFiscalMemoryReportCommands(table);
    RegisterJournalCommands(table);
    RegisterPrintSetupCommands(table);
    RegisterSwitchCommands(table);
    RegisterLogoCommands(table);
    RegisterTaxRateCommands(table);
    RegisterFiscalizationCommands(table);
    RegisterOperatorCommands(table);
    return table;
}

}  // namespace emu
