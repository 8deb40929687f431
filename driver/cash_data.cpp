/*
 * Builds the data text of the cash command in three layouts and parses its four-part reply. Each
 * builder returns an empty string for a zero amount, which makes the command a figures-only query.
 * Each returns nullopt when AmountText cannot format the amount. PrintLines turns multi-line
 * header and footer texts into tagged, tab-separated fields for the layout with lines.
 */
#include "cash_data.h"

#include "ansi_text.h"
#include "field_text.h"
#include "fixed_password.h"
#include "number_text.h"
#include "text_fields.h"

namespace {

constexpr int kCashDecimals = 2;
constexpr std::size_t kMaxPrintLineChars = 48;

// Lines are taken off the front up to each LF until none is left. With tag 'h', "A\nB" gives TAB h
// A TAB h B, each line passed through FieldText.
std::string PrintLines(std::u16string lines, char tag)
{
    std::string data;
    while (!lines.empty()) {
        std::string line = WideToAnsi(TakeTokenW(lines, u'\n'));
        // The cut counts bytes of the converted ANSI text, which equals characters in a
        // single-byte code page such as cp1251.
        if (line.size() > kMaxPrintLineChars) line.resize(kMaxPrintLineChars);
        data += '\t';
        data += tag;
        data += FieldText(line);
    }
    return data;
}

}  // namespace

std::optional<std::string> CashData(std::string_view text1, double amount)
{
    // Only an exact zero means a query; 0.001 still goes to AmountText.
    if (amount == 0) return std::string();
    const std::optional<std::string> amountText = AmountText(amount, kCashDecimals);
    if (!amountText) return std::nullopt;
    // The first text is made safe for a comma-separated field, so a comma inside it cannot push
    // the password and amount into the wrong positions.
    return Concat({"1", FieldText(text1, FieldSyntax::CommaSeparated), ",", kFixedOperatorPassword, ",", *amountText});
}

std::optional<std::string> CashDataTk650(std::string_view text1, std::string_view text2, double amount)
{
    if (amount == 0) return std::string();
    const std::optional<std::string> amountText = AmountText(amount, kCashDecimals);
    if (!amountText) return std::nullopt;
    return FieldText(text1, FieldSyntax::CommaSeparated) + "," + FieldText(text2, FieldSyntax::CommaSeparated) + "," +
           *amountText;
}

std::optional<std::string> CashDataWithLines(double amount, const std::u16string& headerLines,
                                             const std::u16string& footerLines)
{
    if (amount == 0) return std::string();
    const std::optional<std::string> amountText = AmountText(amount, kCashDecimals);
    if (!amountText) return std::nullopt;
    return *amountText + PrintLines(headerLines, 'h') + PrintLines(footerLines, 'f');
}

// Tokens are taken in order from the front, and the cash-out total is whatever remains after the
// third comma. Each figure is divided by multiplier: with 100, a second token of "12345" gives
// cashSum 123.45.
CashFigures ReadCashReply(std::string reply, float multiplier)
{
    CashFigures figures;
    figures.exitCode = TakeToken(reply, ',');
    figures.cashSum = ParseDouble(TakeToken(reply, ',')) / multiplier;
    figures.cashInTotal = ParseDouble(TakeToken(reply, ',')) / multiplier;
    figures.cashOutTotal = ParseDouble(reply) / multiplier;
    return figures;
}
