/*
 * Answers three status queries from the printer state without changing it, and registers them;
 * GetStatus returns an empty Reply, adding no data or flags of its own.
 */
#include "status_commands.h"

#include "command_codes.h"

namespace emu {

Reply GetStatus(PrinterState&, const std::string&) { return {}; }

Reply FiscalTransactionsStatus(PrinterState& state, const std::string& data)
{
    // Any data other than "T" is a syntax error. An open receipt with two items might answer
    // "1,2,1500,1000".
    if (data != "T") return SyntaxError();
    const FiscalReceipt& receipt = state.receipt;
    return Reply{std::string(receipt.open ? "1" : "0") + "," + std::to_string(receipt.items.size()) + "," +
                     std::to_string(receipt.sum) + "," + std::to_string(receipt.paid),
                 {}};
}

Reply SessionSeconds(PrinterState& state, const std::string&)
{
    return Reply{std::to_string(SecondsSinceShiftStart(state)), {}};
}

void RegisterStatusCommands(CommandTable& table)
{
    table.Register(cmd::kGetStatus, GetStatus);
    table.Register(cmd::kFiscalTransactionsStatus, FiscalTransactionsStatus);
    table.Register(cmd::kSessionSeconds, SessionSeconds);
}

}  // namespace emu
