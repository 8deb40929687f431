#pragma once

#include <optional>
#include <string>
#include <string_view>

// Data texts of the sale-line, subtotal and payment commands. Caller text is made safe for its
// field (no frame control bytes, TAB or LF of its own); amounts carry `decimals` digits. An
// amount that is NaN or infinite gives no data at all: the command must not be sent.

// Text, TAB, [department, TAB], tax group, price '*' quantity, [discount], [bar-code field].
// Each text line is cut to 36 characters; an empty bar-code field sends nothing.
std::optional<std::string> SaleLineData(const std::u16string& line1, const std::u16string& line2, int department,
                                        std::string_view taxGroup, double price, double quantity, bool sumDiscount,
                                        double discount, std::string_view barCode, int decimals);

// A sale line whose amount text the caller formatted.
std::string SaleLineDispData(std::string_view text, int department, std::string_view taxGroup, std::string_view amount);

// "0" without a discount, else "11", ';' (amount) or ',' (percentage), the discount.
std::optional<std::string> SubtotalData(bool sumDiscount, double discount);
// The utility's form: the two flag texts, then the discount when there is one.
std::optional<std::string> SubtotalDataWithFlags(std::string_view flag1, std::string_view flag2, bool sumDiscount,
                                                 double discount);

// Line 1, LF, line 2, TAB, payment type, ['+' when positive] amount.
std::optional<std::string> PaymentData(std::string_view line1, std::string_view line2, std::string_view paymentType,
                                       double amount, int decimals);

// The payment reply: a result letter, then an amount in units of 1/multiplier.
struct PaymentReply {
    bool refused = false;    // letter 'F'
    bool hasAmount = false;  // an empty reply carries no amount
    double amount = 0;       // negative after the letter 'D'
};
PaymentReply ReadPaymentReply(const std::string& reply, float multiplier);
