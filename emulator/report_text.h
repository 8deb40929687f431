#pragma once
// Pieces of the reports' text shared by the report commands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printer_state.h"

namespace emu {

// An amount with the printer's decimals: 1250 -> "12.50".
std::string Money(const PrinterState& state, Amount amount);

// Tax on the day's net sales of all groups, the rates being included in the prices.
Amount DayTaxes(const PrinterState& state);

// The start of a day given as "DDMMYY" by the printer's clock; nothing for any other text.
std::optional<TimePoint> DayStart(std::string_view ddmmyy);
// "09-12-26" of a time point.
std::string DateText(TimePoint when);

// Title, then the printer's date and time.
std::vector<std::string> ReportHead(const PrinterState& state, const std::string& title);

}  // namespace emu
