#include "display_commands.h"

#include "command_codes.h"

namespace emu {

namespace {

// The display shows what fits on its line.
std::string Fit(const std::string& text, std::size_t from = 0)
{
    return from < text.size() ? text.substr(from, kDisplayWidth) : std::string();
}

// A display that is not connected shows nothing; flag 3 tells the host.
template <class Change> Reply OnDisplay(PrinterState& state, Change change)
{
    if (state.display.connected) change(state.display);
    return {};
}

Reply Clear(PrinterState& state, const std::string&)
{
    return OnDisplay(state, [](CustomerDisplay& d) { d.upper.clear(), d.lower.clear(); });
}

Reply Upper(PrinterState& state, const std::string& data)
{
    return OnDisplay(state, [&](CustomerDisplay& d) { d.upper = Fit(data); });
}

Reply Lower(PrinterState& state, const std::string& data)
{
    return OnDisplay(state, [&](CustomerDisplay& d) { d.lower = Fit(data); });
}

// Free text runs on from the upper line into the lower one.
Reply Free(PrinterState& state, const std::string& data)
{
    return OnDisplay(state, [&](CustomerDisplay& d) {
        d.upper = Fit(data);
        d.lower = Fit(data, kDisplayWidth);
    });
}

}  // namespace

void RegisterDisplayCommands(CommandTable& table)
{
    table.Register(cmd::kDisplayClear, Clear);
    table.Register(cmd::kDisplayUpper, Upper);
    table.Register(cmd::kDisplayLower, Lower);
    table.Register(cmd::kDisplayFree, Free);
}

}  // namespace emu
