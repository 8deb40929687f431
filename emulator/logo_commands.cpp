/*
 * Handles the logo-row command. A leading 'R' reads a stored row back as uppercase hex. Any other
 * data is a row number and a hex text, which are decoded into a zero-filled byte row and stored,
 * unless a document is open.
 */
#include "logo_commands.h"

#include <stdexcept>

#include "command_codes.h"
#include "setup_fields.h"
#include "setup_guards.h"

namespace emu {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Any other character throws, and LogoRow lets the exception leave the handler.
    throw std::invalid_argument("not hex");
}

std::string HexText(const std::array<std::uint8_t, kLogoRowBytes>& row)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : row) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

Reply LogoRow(PrinterState& state, const std::string& data)
{
    if (!data.empty() && data[0] == 'R')
        return Reply{HexText(state.logo.rows[ParseNumberIn(data.substr(1), 0, kLogoRows - 1)]), {}};
    const auto fields = ExpectFields(data, 2);
    const int row = ParseNumberIn(fields[0], 0, kLogoRows - 1);
    const std::string& hex = fields[1];
    // Two hex digits per byte and at most kLogoRowBytes bytes: "FF0" has an odd length and is
    // refused, and "FF" fills only byte 0.
    if (hex.size() % 2 != 0 || hex.size() > 2 * kLogoRowBytes) return SyntaxError();
    std::array<std::uint8_t, kLogoRowBytes> bytes{};  // a short row is blank on the right
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes[i / 2] = static_cast<std::uint8_t>(HexValue(hex[i]) * 16 + HexValue(hex[i + 1]));
    // Checked after the whole row is decoded, so bad data is refused on its own grounds even while
    // a document is open.
    if (AnyDocumentOpen(state)) return NotAllowedInMode();
    state.logo.rows[row] = bytes;
    return {};
}

}  // namespace

void RegisterLogoCommands(CommandTable& table) { table.Register(cmd::kLogoRow, LogoRow); }

}  // namespace emu
