#pragma once
// What the receipt, sale, service-receipt and cash commands share: reading their fields, tax
// groups and payment types, operator passwords, money on the tape.
#include <optional>
#include <string>
#include <string_view>

#include "command_table.h"
#include "printer_state.h"

namespace emu {

// The largest sum a receipt or a counter holds, in the printer's units.
inline constexpr Amount kMaxSum = 999'999'999'999;
// The widest text line the printer prints; longer free text is cut.
inline constexpr std::size_t kMaxPrintedText = 36;

// Flags 8 and 9: the command would overflow a sum and changed nothing.
Reply SumOverflow();

// A whole decimal number; throws std::invalid_argument for anything else.
int ParseNumber(std::string_view text);
// An amount in the printer's units with its decimals; throws std::invalid_argument.
Amount ParseAmount(const PrinterState& state, std::string_view text);

// Tax group 0..4 of the letters А..Д (cp1251 0xC0..0xC4).
std::optional<int> TaxGroupOfLetter(char letter);
char TaxGroupLetter(int group);
bool TaxGroupEnabled(const PrinterState& state, int group);

// Payment type 0..7 of P, N, C, D, I, J, K, L; its printed name (cp1251).
std::optional<int> PaymentTypeOfLetter(char letter);
std::string PaymentTypeName(const PrinterState& state, int type);

// Operator 1..24 with that password.
bool OperatorPasswordMatches(const PrinterState& state, int operatorCode, const std::string& password);

// A receipt opens the shift when none is open.
void OpenShiftIfNeeded(PrinterState& state);
// A shift older than 24 hours must be closed by a Z report before the next receipt.
bool ShiftExpired(const PrinterState& state);

// A line of the open fiscal receipt: printed, journaled and kept for the duplicate.
void PrintReceiptLine(PrinterState& state, std::string line);

// Adds amount to the groups in proportion to their sums (the last group with a sum takes the
// rounding rest); with no sums yet it all goes to group 0.
void SpreadOverTaxGroups(TaxGroupSums& groups, Amount amount);

}  // namespace emu
