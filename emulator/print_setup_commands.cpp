/*
 * Handles the '+' command, where the first character selects the item. 'I' followed by an item
 * reads it back. '0'..'7' write the header and footer lines, 'C', 'N', 'X' and 'F' write on/off
 * options, and 'L' writes logo printing and height. Reads work at any time. Writes are refused
 * while a document is open.
 */
#include "print_setup_commands.h"

#include <stdexcept>

#include "command_codes.h"
#include "setup_fields.h"
#include "setup_guards.h"

namespace emu {

namespace {

// Any character other than C, N and X falls through to smallFont, so callers check IsOption first.
bool& OptionFlag(ReceiptLayout& layout, char item)
{
    switch (item) {
    case 'C':
        return layout.autoCut;
    case 'N':
        return layout.departmentNames;
    case 'X':
        return layout.autoDrawer;
    default:
        return layout.smallFont;  // 'F'
    }
}

bool IsOption(char item) { return item == 'C' || item == 'N' || item == 'X' || item == 'F'; }

bool IsLine(char item) { return item >= '0' && item <= '7'; }

std::string& Line(ReceiptLayout& layout, char item)
{
    const int index = item - '0';
    // Items '0'..'5' are the six header lines and '6'..'7' the two footer lines; for example, '7'
    // selects footer[1].
    return index < 6 ? layout.header[index] : layout.footer[index - 6];
}

// The drawer option is stored as "0" for on, the others as "1".
char OptionChar(char item, bool on) { return (item == 'X' ? !on : on) ? '1' : '0'; }

std::string ReadItem(ReceiptLayout& layout, const std::string& item)
{
    // The item after 'I' must be exactly one character. Otherwise the invalid_argument exception
    // leaves the handler.
    if (item.size() != 1) throw std::invalid_argument("bad item");
    const char which = item[0];
    if (IsLine(which)) return Line(layout, which);
    if (IsOption(which)) return std::string(1, OptionChar(which, OptionFlag(layout, which)));
    // The answer is the on/off state and the height, for example "1,40".
    if (which == 'L') return std::string(layout.logoPrinting ? "1," : "0,") + std::to_string(layout.logoHeight);
    throw std::invalid_argument("bad item");
}

Reply PrintSetup(PrinterState& state, const std::string& data)
{
    if (data.empty()) return SyntaxError();
    const char item = data[0];
    const std::string text = data.substr(1);
    ReceiptLayout& layout = state.layout;
    if (item == 'I') return Reply{ReadItem(layout, text), {}};
    if (AnyDocumentOpen(state)) return NotAllowedInMode();
    if (IsLine(item)) {
        Line(layout, item) = CheckLength(text, kPrintedLineWidth);
    } else if (IsOption(item)) {
        if (text != "0" && text != "1") return SyntaxError();
        // The stored flag is true when the text equals the character for "on": for 'X' that
        // character is '0', so "0" turns the automatic drawer on.
        OptionFlag(layout, item) = text[0] == OptionChar(item, true);
    } else if (item == 'L') {
        const auto fields = ExpectFields(text, 2);
        // Both fields are parsed before anything is stored, so a bad height leaves logoPrinting
        // unchanged.
        const bool on = ParseNumberIn(fields[0], 0, 1) == 1;
        layout.logoHeight = ParseNumberIn(fields[1], 0, kLogoRows);
        layout.logoPrinting = on;
    } else {
        return SyntaxError();
    }
    return {};
}

}  // namespace

void RegisterPrintSetupCommands(CommandTable& table) { table.Register(cmd::kPrintSetup, PrintSetup); }

}  // namespace emu
