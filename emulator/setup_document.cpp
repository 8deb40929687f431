/*
 * Gives the setup commands a refusal check to run before they change anything, and prints a setup
 * document as one numbered document.
 */
#include "setup_document.h"

#include "printing.h"

namespace emu {

std::optional<Reply> PrintingRefusal(const PrinterState& state)
{
    if (state.device.paperOut) return Reply{};
    if (state.device.coverOpen) return Reply{{}, {kFlagPrinterFault}};
    return std::nullopt;
}

void PrintSetupDocument(PrinterState& state, const std::vector<std::string>& lines)
{
    BeginDocument(state);
    for (const auto& line : lines) PrintLine(state, line);
    EndDocument(state);
}

}  // namespace emu
