/*
 * Builds and sends the sale, subtotal and payment commands of a fiscal receipt. Each method first
 * checks its one-letter tax-group or payment-type field and then lets a helper build the data. A
 * failed check, or a helper returning no data, ends in RefuseData without any exchange. The build
 * changes what is sent: the utility build drops the bar code and adds the subtotal flags. Prices
 * and amounts are formatted with the device's decimals, and amounts read back are divided by
 * DecimalMultiplier().
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "number_text.h"
#include "reply_checks.h"
#include "sale_data.h"
#include "text_fields.h"

bool TK530KZ::RegisterSale(const std::u16string& line1, const std::u16string& line2, int department,
                           const std::string& taxGroup, double price, double quantity, bool sumDiscount,
                           double discount, const std::string& barCode)
{
    // A longer tax text would run into the price ("А9" and a price of 1 would sell at 91).
    if (!IsTaxGroupLetter(taxGroup)) return RefuseData("RegisterSale(); //");
    // The utility's build has no bar-code field.
    const std::string_view sentBarCode = build == DriverBuild::Utility ? std::string_view() : barCode;
    // Passing decimals ties the formatted price and quantity to the decimal count the driver holds
    // for the device.
    const std::optional<std::string> data =
        SaleLineData(line1, line2, department, taxGroup, price, quantity, sumDiscount, discount, sentBarCode, decimals);
    // When SaleLineData returns no data, nothing is sent and the refusal is logged under this
    // call's name.
    if (!data) return RefuseData("RegisterSale(); //");
    return RunCommand(kRegisterSale, *data, SuccessRule::Standard, "RegisterSale(); //");
}

bool TK530KZ::RegisterSale(const std::u16string& line1, const std::u16string& line2, int department,
                           const std::string& taxGroup, double price, double quantity, bool sumDiscount,
                           double discount)
{
    // Forwards an empty bar code, which reaches SaleLineData as an empty view, just as in the
    // utility build.
    return RegisterSale(line1, line2, department, taxGroup, price, quantity, sumDiscount, discount, {});
}

bool TK530KZ::RegisterSaleDisp(const std::string& text, int department, const std::string& taxGroup,
                               const std::string& amount)
{
    if (!IsTaxGroupLetter(taxGroup)) return RefuseData("RegisterSaleDisp(); //");
    return RunCommand(kRegisterSaleDisp, SaleLineDispData(text, department, taxGroup, amount), SuccessRule::Standard,
                      "RegisterSaleDisp(); //");
}

bool TK530KZ::Subtotal(const std::string& flag1, const std::string& flag2, bool sumDiscount, double discount,
                       double& subtotal)
{
    // Only the utility build sends flag1 and flag2; other builds ignore them.
    const std::optional<std::string> data = build == DriverBuild::Utility
                                                ? SubtotalDataWithFlags(flag1, flag2, sumDiscount, discount)
                                                : SubtotalData(sumDiscount, discount);
    if (!data) return RefuseData("Subtotal(); //");
    return RunCommand(kSubtotal, *data, SuccessRule::Standard, "Subtotal(); //",
                      [&](std::string& reply) { subtotal = ParseDouble(TakeToken(reply, ',')) / DecimalMultiplier(); });
}

bool TK530KZ::Total(const std::string& line1, const std::string& line2, const std::string& paymentType, double amount,
                    double& result)
{
    // A longer text would carry an amount of its own ("P+900" would pay 900).
    if (!IsPaymentTypeLetter(paymentType)) return RefuseData("Total(); //");
    const std::optional<std::string> data = PaymentData(line1, line2, paymentType, amount, decimals);
    if (!data) return RefuseData("Total(); //");
    std::string reply;
    // Transact is used rather than RunCommand so that the payment reply can be judged before the
    // outcome is logged.
    bool ok = Transact(kPayment, *data, SuccessRule::Standard, reply);
    if (ok) {
        const PaymentReply payment = ReadPaymentReply(reply, DecimalMultiplier());
        // A refusal in the reply fails the call even though the exchange succeeded. An amount in
        // the reply is still written to result in that case.
        if (payment.refused) ok = false;
        if (payment.hasAmount) result = payment.amount;
    }
    LogOutcome("Total(); //", ok);
    return ok;
}
