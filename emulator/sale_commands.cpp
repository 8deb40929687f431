/*
 * Implements the sale-line, subtotal and payment commands on the open fiscal receipt. Both sale
 * commands parse the shared head (text, optional department, tax group) with ParseSaleHead. They
 * pass a price, a quantity in thousandths and an optional discount to AddSaleLine, which checks
 * limits, prints, then updates the receipt sums. Subtotal can apply a discount or surcharge to the
 * whole receipt and spreads it over the tax groups. Payment adds tenders to the paid and per-type
 * sums and replies with the sum due or the change. Malformed data throws std::invalid_argument,
 * while a refusal based on state returns flag replies.
 */
#include <cstdlib>
#include <stdexcept>

#include "command_codes.h"
#include "decimal_text.h"
#include "data_fields.h"
#include "printed_document.h"
#include "printing.h"
#include "receipt_commands.h"
#include "receipt_model.h"
#include "report_text.h"
#include "tape_text.h"

namespace emu {

namespace {

constexpr int kQuantityDecimals = 3;
constexpr int kPercentDecimals = 2;
// Percentages are parsed with two decimals, so 100% is 10000.
constexpr Amount kHundredPercent = 100 * 100;

struct Discount {
    bool percent = false;
    Amount value = 0;  // hundredths of a percent, or the printer's units
};

// The discount field's value against a base sum.
Amount DiscountAmount(const Discount& discount, Amount base)
{
    // For a percentage with base 2500 and value -1000 (-10%), the result is -250. A fixed amount
    // is returned as it is, whatever the base.
    return discount.percent ? ScaleRounded(base, discount.value, kHundredPercent) : discount.value;
}

Discount ParseDiscount(const PrinterState& state, char mark, std::string_view text)
{
    Discount discount;
    // ',' marks a percentage and ';' a fixed amount. Negative values give discounts and positive
    // values surcharges.
    discount.percent = mark == ',';
    discount.value = discount.percent ? ParseFixed(text, kPercentDecimals) : ParseAmount(state, text);
    // Percentages beyond ±100% are refused; fixed amounts have no bound here.
    if (discount.percent && std::llabs(discount.value) > kHundredPercent)
        throw std::invalid_argument("percentage out of range");
    return discount;
}

std::string DiscountRow(const PrinterState& state, const Discount& discount, Amount amount)
{
    // The label follows the sign of the computed amount, so a zero adjustment reads as a
    // surcharge.
    std::string label = Cp1251(amount < 0 ? "СКИДКА" : "НАДБАВКА");
    if (discount.percent) {
        label += ' ';
        label += FormatFixed(discount.value, kPercentDecimals);
        label += '%';
    }
    return TapeRow(label, Money(state, amount));
}

// Text lines and the rest after the first TAB; the optional department before a second TAB.
struct SaleHead {
    std::string line1;
    std::string line2;
    int department = 0;
    int group = 0;
    std::string rest;  // after the tax group letter
};

SaleHead ParseSaleHead(const std::string& data)
{
    const std::size_t tab = data.find('\t');
    if (tab == std::string::npos) throw std::invalid_argument("no TAB");
    SaleHead head;
    const std::string text = data.substr(0, tab);
    const std::size_t lineFeed = text.find('\n');
    head.line1 = text.substr(0, lineFeed);
    if (lineFeed != std::string::npos) head.line2 = text.substr(lineFeed + 1);
    std::string rest = data.substr(tab + 1);
    // A second TAB means the first field is a department; without one, department stays 0.
    if (const std::size_t second = rest.find('\t'); second != std::string::npos) {
        head.department = ParseNumber(rest.substr(0, second));
        if (head.department < 1 || head.department > kDepartmentCount) throw std::invalid_argument("department");
        rest.erase(0, second + 1);
    }
    // The tax group letter must be the first character after the TABs.
    const std::optional<int> group = rest.empty() ? std::nullopt : TaxGroupOfLetter(rest.front());
    if (!group) throw std::invalid_argument("tax group");
    head.group = *group;
    head.rest = rest.substr(1);
    return head;
}

// Adds a checked sale line with its discount to the open receipt and prints it.
Reply AddSaleLine(PrinterState& state, const SaleHead& head, Amount price, std::int64_t quantityMilli,
                  const std::optional<Discount>& discount)
{
    FiscalReceipt& receipt = state.receipt;
    // Sales are refused once any payment has been taken, and on a disabled tax group.
    if (!receipt.open || receipt.paid != 0 || !TaxGroupEnabled(state, head.group)) return NotAllowedInMode();
    // The quantity is in thousandths: price 1250 × 1500 / 1000 = 1875.
    const Amount amount = ScaleRounded(price, quantityMilli, 1000);
    const Amount adjustment = discount ? DiscountAmount(*discount, amount) : 0;
    const Amount total = amount + adjustment;
    // All limits are checked before anything is printed, so a refused line leaves both the tape
    // and the receipt unchanged.
    if (std::llabs(price) > kMaxSum || std::llabs(total) > kMaxSum || receipt.sum + total > kMaxSum)
        return SumOverflow();
    // A negative line voids earlier sales; neither the receipt nor its group may go below zero.
    if (receipt.sum + total < 0 || receipt.byTaxGroup[head.group] + total < 0) return NotAllowedInMode();
    // Nothing has changed up to this point. When printing is impossible, the line is dropped with
    // an empty reply.
    if (!CanPrint(state)) return {};

    PrintReceiptLine(state, head.line1);
    if (!head.line2.empty()) PrintReceiptLine(state, head.line2);
    // As a receipt shows it: quantity x price = amount, tax letter.
    PrintReceiptLine(
        state,
        TapeRow(Concatenated({"  ", FormatFixed(quantityMilli, kQuantityDecimals), " x ", Money(state, price), " ="}),
                Concatenated({Money(state, amount), " ", std::string(1, TaxGroupLetter(head.group))})));
    if (discount) PrintReceiptLine(state, DiscountRow(state, *discount, adjustment));

    // The stored total already includes the line's discount or surcharge.
    receipt.items.push_back(SaleLine{head.line1, head.group, head.department, price, quantityMilli, total});
    receipt.sum += total;
    receipt.byTaxGroup[head.group] += total;
    return {};
}

}  // namespace

Reply RegisterSale(PrinterState& state, const std::string& data)
{
    const SaleHead head = ParseSaleHead(data);
    std::string rest = head.rest;
    // The bar-code field ends the data: "#code" or "^".
    if (const std::size_t mark = rest.find_first_of("#^"); mark != std::string::npos) {
        // "^" must be the last character. With "#", everything from the mark on is dropped.
        if (rest[mark] == '^' && mark + 1 != rest.size()) throw std::invalid_argument("data after ^");
        rest.erase(mark);
    }
    const std::size_t star = rest.find('*');
    if (star == std::string::npos) throw std::invalid_argument("no quantity");
    const Amount price = ParseAmount(state, rest.substr(0, star));
    std::string quantityText = rest.substr(star + 1);
    std::optional<Discount> discount;
    // The discount follows the quantity, e.g. "1.5;-0.50" gives a quantity of 1.500 and a fixed
    // -0.50.
    if (const std::size_t mark = quantityText.find_first_of(",;"); mark != std::string::npos) {
        discount = ParseDiscount(state, quantityText[mark], quantityText.substr(mark + 1));
        quantityText.erase(mark);
    }
    const std::int64_t quantityMilli = ParseFixed(quantityText, kQuantityDecimals);
    // A zero or negative quantity is refused; a negative line needs a negative price.
    if (quantityMilli <= 0) throw std::invalid_argument("quantity");
    return AddSaleLine(state, head, price, quantityMilli, discount);
}

Reply RegisterSaleDisp(PrinterState& state, const std::string& data)
{
    const SaleHead head = ParseSaleHead(data);
    // The amount is used as the price, with quantity 1.000 and no discount.
    return AddSaleLine(state, head, ParseAmount(state, head.rest), 1000, std::nullopt);
}

Reply Subtotal(PrinterState& state, const std::string& data)
{
    const std::size_t mark = data.find_first_of(",;");
    const std::string flags = data.substr(0, mark);
    // The flags are one or two characters, each '0' or '1'; only the first one, which selects
    // printing, is read below.
    if (flags.empty() || flags.size() > 2 || flags.find_first_not_of("01") != std::string::npos)
        throw std::invalid_argument("subtotal flags");
    std::optional<Discount> discount;
    if (mark != std::string::npos) discount = ParseDiscount(state, data[mark], data.substr(mark + 1));

    FiscalReceipt& receipt = state.receipt;
    if (!receipt.open) return NotAllowedInMode();
    // A percentage discount here is taken from the current receipt sum.
    const Amount adjustment = discount ? DiscountAmount(*discount, receipt.sum) : 0;
    if (discount) {
        // A whole-receipt adjustment needs a positive, unpaid receipt and may not take it below
        // zero.
        if (receipt.paid != 0 || receipt.sum <= 0 || receipt.sum + adjustment < 0) return NotAllowedInMode();
        if (receipt.sum + adjustment > kMaxSum) return SumOverflow();
    }
    const bool print = flags.front() == '1';
    // Without a print request, the sums are returned even when printing is impossible.
    if (print && !CanPrint(state)) return {};

    if (print) PrintReceiptLine(state, TapeRow(Cp1251("ПОДИТОГ"), Money(state, receipt.sum)));
    if (discount) {
        PrintReceiptLine(state, DiscountRow(state, *discount, adjustment));
        receipt.sum += adjustment;
        SpreadOverTaxGroups(receipt.byTaxGroup, adjustment);
    }
    // The reply is the sum followed by each group's sum, e.g. "2250,2250,0,0,0,0".
    std::string reply = std::to_string(receipt.sum);
    for (Amount group : receipt.byTaxGroup) {
        reply += ',';
        reply += std::to_string(group);
    }
    return Reply{reply, {}};
}

Reply Payment(PrinterState& state, const std::string& data)
{
    const std::size_t tab = data.find('\t');
    // The payment letter must follow the TAB directly; the amount after it may be empty.
    if (tab == std::string::npos || tab + 1 >= data.size()) throw std::invalid_argument("no payment type");
    const std::string text = data.substr(0, tab);
    const std::optional<int> type = PaymentTypeOfLetter(data[tab + 1]);
    if (!type) throw std::invalid_argument("payment type");
    const std::string amountText = data.substr(tab + 2);
    Amount amount = amountText.empty() ? 0 : ParseAmount(state, amountText);

    FiscalReceipt& receipt = state.receipt;
    if (!receipt.open) return NotAllowedInMode();
    const Amount due = receipt.sum - receipt.paid;
    // For example, with sum 1875 and nothing paid, an omitted amount becomes 1875.
    if (amount == 0) amount = std::max<Amount>(due, 0);  // no amount: the rest due
    // Only cash gives change; a payment cannot be taken back below nothing.
    const bool refused = receipt.sum <= 0 || receipt.payments[*type] + amount < 0 || (*type != 0 && amount > due);
    if (refused) return Reply{std::string(1, 'F').append(std::to_string(due)), {}};
    if (receipt.paid + amount > kMaxSum) return SumOverflow();
    if (!CanPrint(state)) return {};

    const std::size_t lineFeed = text.find('\n');
    for (const std::string& line :
         {text.substr(0, lineFeed), lineFeed == std::string::npos ? std::string() : text.substr(lineFeed + 1)})
        if (!line.empty()) PrintReceiptLine(state, line);
    // The total line is printed only with the first payment.
    if (receipt.paid == 0) PrintReceiptLine(state, TapeRow(Cp1251("ИТОГ"), Money(state, receipt.sum)));
    PrintReceiptLine(state, TapeRow(PaymentTypeName(state, *type), Money(state, amount)));
    receipt.paid += amount;
    receipt.payments[*type] += amount;

    const Amount stillDue = receipt.sum - receipt.paid;
    // With sum 1875 and 2000 in cash, stillDue is -125 and the reply is "R125". Exact payment
    // gives "R0".
    std::string result(1, stillDue > 0 ? 'D' : 'R');
    result += std::to_string(stillDue > 0 ? stillDue : -stillDue);
    return Reply{result, {}};
}

void RegisterSaleCommands(CommandTable& table)
{
    table.Register(cmd::kRegisterSale, RegisterSale);
    table.Register(cmd::kSubtotal, Subtotal);
    table.Register(cmd::kRegisterSaleDisp, RegisterSaleDisp);
    table.Register(cmd::kPayment, Payment);
}

}  // namespace emu
