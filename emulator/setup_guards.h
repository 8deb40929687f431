#pragma once
// When the printer refuses to change its setup.
#include "printer_state.h"

namespace emu {

// A fiscal, return or service receipt is open.
bool AnyDocumentOpen(const PrinterState& state);
// Receipts were printed since the last Z report (tax rates and registration wait for it).
bool ReceiptsSinceZReport(const PrinterState& state);
// The printer's width of a printed line.
inline constexpr std::size_t kPrintedLineWidth = 36;

}  // namespace emu
