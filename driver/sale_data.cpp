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
    if (text.size() > kMaxSaleLineChars) text.resize(kMaxSaleLineChars);
    return FieldText(text);
}

std::string DepartmentField(int department) { return department > 0 ? IntToStr(department) + kTab : std::string(); }

std::string DiscountSuffix(bool sumDiscount, double discount, int sumDecimals)
{
    return sumDiscount ? Concat({";", FormatDouble(discount, sumDecimals)}) : Concat({",", FormatDouble(discount, 2)});
}

}  // namespace

std::string SaleLineData(const std::u16string& line1, const std::u16string& line2, int department,
                         std::string_view taxGroup, double price, double quantity, bool sumDiscount, double discount,
                         std::string_view barCode, int decimals)
{
    std::string data = SaleTextLine(line1);
    if (!line2.empty()) data += kLineFeed + SaleTextLine(line2);
    data += kTab;
    data += DepartmentField(department);
    data += FieldText(taxGroup);
    data += FormatDouble(price, decimals);
    data += '*' + FormatDouble(quantity, 3);
    if (discount != 0) data += DiscountSuffix(sumDiscount, discount, decimals);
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

std::string SubtotalData(bool sumDiscount, double discount)
{
    if (discount == 0) return "0";
    return "11" + DiscountSuffix(sumDiscount, discount, 2);
}

std::string SubtotalDataWithFlags(std::string_view flag1, std::string_view flag2, bool sumDiscount, double discount)
{
    std::string data = FieldText(flag1) + FieldText(flag2);
    if (discount != 0) data += DiscountSuffix(sumDiscount, discount, 2);
    return data;
}

std::string PaymentData(std::string_view line1, std::string_view line2, std::string_view paymentType, double amount,
                        int decimals)
{
    std::string data = FieldText(line1) + kLineFeed + FieldText(line2) + kTab + FieldText(paymentType);
    if (amount > 0) data += '+';
    return data + FormatDouble(amount, decimals);
}

PaymentReply ReadPaymentReply(const std::string& reply, float multiplier)
{
    PaymentReply result;
    if (reply.empty()) return result;
    result.refused = reply.front() == 'F';
    result.hasAmount = true;
    result.amount = ParseDouble(reply.substr(1)) / multiplier;
    if (reply.front() == 'D') result.amount = -std::fabs(result.amount);
    return result;
}
