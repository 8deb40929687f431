/*
 * Read-only checks that setup commands use to refuse changes: an open document, or receipts
 * counted since the last Z report.
 */
#include "setup_guards.h"

namespace emu {

bool AnyDocumentOpen(const PrinterState& state) { return state.receipt.open || state.serviceReceipt.open; }

bool ReceiptsSinceZReport(const PrinterState& state)
{
    return state.dayTotals.fiscalReceipts > 0 || state.dayTotals.returnReceipts > 0;
}

}  // namespace emu
