/*
 * Builds the status a reply reports: the stored flags plus those implied by the device conditions,
 * the open receipts, the journal fill, registration, the display and the fiscal memory. It also
 * gives how long the shift has lasted by the printer's clock, offset included.
 */
#include "printer_state.h"

#include <algorithm>

namespace emu {

StatusFlags PrinterState::Status() const
{
    StatusFlags status = flags;
    if (device.paperOut) status.Set(kFlagPaperOut);
    if (device.paperLow) status.Set(kFlagPaperLow);
    if (device.coverOpen) status.Set(kFlagCoverOpen);
    if (receipt.open) status.Set(kFlagFiscalReceiptOpen);  // fiscal or return receipt
    if (receipt.open && receipt.isReturn) status.Set(kFlagReturnReceiptOpen);
    if (serviceReceipt.open) status.Set(kFlagServiceReceiptOpen);
    if (!journal.lines.empty()) status.Set(kFlagJournalNotEmpty);
    if (journal.printed) status.Set(kFlagJournalPrinted);
    if (journal.lines.size() >= journal.capacity) status.Set(kFlagJournalFull);
    // Nearly full from 90 % of capacity, so with 50000 lines from 45000 on; a full journal also
    // counts as nearly full.
    if (journal.lines.size() * 10 >= journal.capacity * 9) status.Set(kFlagJournalNearlyFull);
    if (!registration.rnn.empty()) status.Set(kFlagTaxNumbersSet);
    if (registration.fiscalMode) status.Set(kFlagFiscalMode);
    if (!display.connected) status.Set(kFlagNoDisplay);
    // With capacity 1800 and kNearlyFull 50, this is raised from the 1751st record on.
    if (fiscalMemory.Free() < FiscalMemory::kNearlyFull) status.Set(kFlagFiscalMemoryNearlyFull);
    if (fiscalMemory.Free() <= 0) status.Set(kFlagFiscalMemoryFull);
    return status;
}

std::int64_t SecondsSinceShiftStart(const PrinterState& state)
{
    if (!state.shift.start) return 0;
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(state.clock.Now() - *state.shift.start);
    // A clock set back before the shift began does not make the shift negative.
    return std::max<std::int64_t>(0, elapsed.count());
}

}  // namespace emu
