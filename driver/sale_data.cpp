/*
 * Builds the data texts of the sale-line, subtotal and payment commands, and reads the payment
 * reply. Every amount is formatted by AmountText first. If any amount gives no text, the builder
 * returns nullopt before assembling fields, so no partial command text comes out. Caller texts
 * pass through FieldText; sale text lines are also converted from UTF-16, their line feeds
 * flattened to blanks, and cut to the line limit.
 */
#include "sale_data.h"

#include "ansi_text.h"
#include "field_text.h"
#include "number_text.h"
#include "text_fields.h"

#include <cmath>

namespace {

constexpr std::size_t kMaxSaleLineChars = 36;
constexpr char kTab = '\t';
constexpr char kLineFeed = '\n';

std::string SaleTextLine(const std::u16string& line)
{
    // A line feed inside a line would start a line of its own on the printer.
    std::string text = WideToAnsi(ReplaceAll(line, u"\n", u" "));
    // The cut applies to the converted bytes before FieldText, so a 40-byte line keeps its first
    // 36.
    if (text.size() > kMaxSaleLineChars) text.resize(kMaxSaleLineChars);
    return FieldText(text);
}

// A department of 0 or below gives an empty field without its TAB, so the tax group follows the
// text's TAB directly.
std::string DepartmentField(int department) { return department > 0 ? IntToStr(department) + kTab : std::string(); }

std::optional<std::string> DiscountSuffix(bool sumDiscount, double discount, int sumDecimals)
{
    // A percentage discount always goes out with two decimals; an amount discount uses the
    // caller's sum decimals.
    const std::optional<std::string> amount = AmountText(discount, sumDiscount ? sumDecimals : 2);
    if (!amount) return std::nullopt;
    return (sumDiscount ? ";" : ",") + *amount;
}

}  // namespace

std::optional<std::string> SaleLineData(const std::u16string& line1, const std::u16string& line2, int department,
                                        std::string_view taxGroup, double price, double quantity, bool sumDiscount,
                                        double discount, std::string_view barCode, int decimals)
{
    const std::optional<std::string> priceText = AmountText(price, decimals);
    const std::optional<std::string> quantityText = AmountText(quantity, 3);
    const std::optional<std::string> discountText =
        discount != 0 ? DiscountSuffix(sumDiscount, discount, decimals) : std::string();
    if (!priceText || !quantityText || !discountText) return std::nullopt;
    std::string data = SaleTextLine(line1);
    if (!line2.empty()) data += kLineFeed + SaleTextLine(line2);
    data += kTab;
    data += DepartmentField(department);
    data += FieldText(taxGroup);
    data += *priceText;
    data += '*' + *quantityText;
    data += *discountText;
    if (barCode == "^")
        data += '^';
    else if (!barCode.empty())
        data += '#' + FieldText(barCode);
    return data;
}

std::string SaleLineDispData(std::string_view text, int department, std::string_view taxGroup, std::string_view amount)
{
    return FieldText(text) + kTab + DepartmentField(department) + FieldText(taxGroup) + FieldText(amount);
}

std::optional<std::string> SubtotalData(bool sumDiscount, double discount)
{
    // With no discount the data is only "0"; an amount discount of 5 gives "11;" followed by
    // AmountText(5, 2).
    if (discount == 0) return "0";
    const std::optional<std::string> suffix = DiscountSuffix(sumDiscount, discount, 2);
    if (!suffix) return std::nullopt;
    return "11" + *suffix;
}

std::optional<std::string> SubtotalDataWithFlags(std::string_view flag1, std::string_view flag2, bool sumDiscount,
                                                 double discount)
{
    std::string data = FieldText(flag1) + FieldText(flag2);
    if (discount == 0) return data;
    const std::optional<std::string> suffix = DiscountSuffix(sumDiscount, discount, 2);
    if (!suffix) return std::nullopt;
    return data + *suffix;
}

std::optional<std::string> PaymentData(std::string_view line1, std::string_view line2, std::string_view paymentType,
                                       double amount, int decimals)
{
    const std::optional<std::string> amountText = AmountText(amount, decimals);
    if (!amountText) return std::nullopt;
    std::string data = FieldText(line1) + kLineFeed + FieldText(line2) + kTab + FieldText(paymentType);
    // Zero and negative amounts get no '+' before the amount text.
    if (amount > 0) data += '+';
    return data + *amountText;
}

PaymentReply ReadPaymentReply(const std::string& reply, float multiplier)
{
    PaymentReply result;
    if (reply.empty()) return result;
    result.refused = reply.front() == 'F';
    result.hasAmount = true;
    // The amount follows the one-letter result code and is divided by multiplier. An 'F' reply
    // still reports its amount with hasAmount set.
    result.amount = ParseDouble(reply.substr(1)) / multiplier;
    // A 'D' reply forces the amount negative whatever sign its text carried.
    if (reply.front() == 'D') result.amount = -std::fabs(result.amount);
    return result;
}
