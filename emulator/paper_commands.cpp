/*
 * Handles the mechanical commands. Each handler checks its numbers against fixed ranges and
 * answers a syntax error when they fail. On success it either prints blank lines on the tape or
 * records the action in the mechanics counters, so that tests can see what the host asked for.
 * Only feeding depends on paper, and none of these commands checks for an open document.
 */
#include "paper_commands.h"

#include "command_codes.h"
#include "data_fields.h"
#include "printed_document.h"

namespace emu {

namespace {

constexpr int kMaxFeedLines = 99;
constexpr int kMaxHertz = 20000;
constexpr int kMaxBeepMilliseconds = 10000;

// An absent value, from an empty or non-numeric field, is out of every range.
bool InRange(const std::optional<int>& value, int low, int high) { return value && *value >= low && *value <= high; }

Reply FeedPaper(PrinterState& state, const std::string& data)
{
    const auto lines = ParseWholeNumber(data);
    if (!InRange(lines, 1, kMaxFeedLines)) return SyntaxError();
    // With paper out, the reply is empty and no line is fed. The range is checked first, so bad
    // data still gets a syntax error.
    if (!CanPrint(state)) return {};
    // Each fed line appears on the tape as an empty line.
    for (int i = 0; i < *lines; ++i) state.tape.Print("");
    return {};
}

Reply CutPaper(PrinterState& state, const std::string& data)
{
    if (!data.empty()) return SyntaxError();
    // A cut only counts; it neither ends a document nor adds a tear-off line.
    ++state.mechanics.cuts;
    return {};
}

// No number opens the first drawer.
Reply OpenCashDrawer(PrinterState& state, const std::string& data)
{
    // Empty data means drawer 0. Otherwise the drawer must be 0, 1 or 2.
    const auto number = data.empty() ? std::optional<int>(0) : ParseWholeNumber(data);
    if (!InRange(number, 0, 2)) return SyntaxError();
    ++state.mechanics.drawerOpenings;
    state.mechanics.lastDrawer = *number;
    return {};
}

// "hertz,milliseconds"
Reply SoundBeep(PrinterState& state, const std::string& data)
{
    const auto fields = SplitFields(data);
    if (fields.size() != 2) return SyntaxError();
    const auto hertz = ParseWholeNumber(fields[0]);
    const auto milliseconds = ParseWholeNumber(fields[1]);
    // Both fields must be in range: "440,200" is recorded, while "0,200" and "440" are syntax
    // errors.
    if (!InRange(hertz, 1, kMaxHertz) || !InRange(milliseconds, 1, kMaxBeepMilliseconds)) return SyntaxError();
    state.mechanics.beeps.push_back({*hertz, *milliseconds});
    return {};
}

}  // namespace

void RegisterPaperCommands(CommandTable& table)
{
    table.Register(cmd::kFeedPaper, FeedPaper);
    table.Register(cmd::kCutPaper, CutPaper);
    table.Register(cmd::kOpenCashDrawer, OpenCashDrawer);
    table.Register(cmd::kBeep, SoundBeep);
}

}  // namespace emu
