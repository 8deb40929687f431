#pragma once
// The printer's clock text "dd-mm-yy hh:mm:ss" (years 2000..2099). The printer keeps civil time
// without a zone: a time point is read as that civil time in UTC.
#include <optional>
#include <string>
#include <string_view>

#include "printer_state.h"

namespace emu {

std::string PrinterDateTimeText(TimePoint time);
// Nothing for a text not of that exact form or not a real date and time.
std::optional<TimePoint> ParsePrinterDateTime(std::string_view text);

}  // namespace emu
