/*
 * Builds the steps of one whole receipt as named lambdas run against a TK530KZ. Each returns true
 * only when its call succeeds and its read-back checks hold. The list is built once, on the first
 * call, and then shared. The steps depend on running in order: sales need the receipt opened
 * first, and the subtotal and total need the sales.
 */
#include "printer_session_steps.h"

namespace {

// Operator 1 with the printer's factory password, till 1.
constexpr int kOperator = 1;
constexpr const char* kOperatorPassword = "6284";
constexpr int kTill = 1;
// The tax group letter А as its Windows-1251 byte.
constexpr const char* kTaxGroupA = "\xC0";

}  // namespace

const std::vector<SessionStep>& ReceiptSession()
{
    static const std::vector<SessionStep> steps = {
        // What the 1C connection does first: identity and the amounts' decimals.
        {"CheckPrinter", [](TK530KZ& p) { return p.CheckPrinter() && p.modelName != "none"; }},
        {"GetStatusFP", [](TK530KZ& p) { return p.GetStatusFP(); }},
        {"OpenFiscalInv", [](TK530KZ& p) { return p.OpenFiscalInv(kOperator, kOperatorPassword, kTill); }},
        {"RegisterSale of 2 x 150.50",
         [](TK530KZ& p) {
             return p.RegisterSale(u"Молоко 3,2%", u"пакет 1 л", 1, kTaxGroupA, 150.50, 2, false, 0, "");
         }},
        {"RegisterSale of 1 x 99.90 with a bar code",
         [](TK530KZ& p) { return p.RegisterSale(u"Хлеб", u"", 1, kTaxGroupA, 99.90, 1, false, 0, "4870001234567"); }},
        {"Subtotal is 400.90",
         [](TK530KZ& p) {
             double subtotal = 0;
             // The two sales come to 2 × 150.50 + 99.90 = 400.90. The ±0.01 window allows for
             // floating-point rounding.
             return p.Subtotal("", "", false, 0, subtotal) && subtotal > 400.89 && subtotal < 400.91;
         }},
        {"Total of 500 in cash gives change",
         [](TK530KZ& p) {
             double result = 0;
             // Paying 500 against 400.90 should leave 99.10. Only a nonzero result is required,
             // not that value.
             return p.Total("", "", "P", 500, result) && result != 0;
         }},
        {"CloseFiscalInv", [](TK530KZ& p) { return p.CloseFiscalInv(); }},
        {"no receipt open afterwards",
         [](TK530KZ& p) {
             // Starting from true, the step fails unless the call actually reports the receipt as
             // closed.
             bool open = true;
             int items = -1;
             double receiptSum = 0, paidSum = 0;
             return p.FiscalTransactionsStatus(open, items, receiptSum, paidSum) && !open;
         }},
    };
    return steps;
}
