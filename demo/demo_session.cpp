/*
 * Builds the scripted sale as an ordered list of titled steps. Each step is a lambda that makes
 * one driver call on the printer passed in and returns whether it succeeded. The steps run in list
 * order: identification, then a receipt from opening through two sales, subtotal and payment to
 * its close, then the X report.
 */
#include "demo_session.h"

#include "number_text.h"

#include <vector>

std::vector<DemoStep> SaleSession()
{
    // Tax groups travel as the cp1251 letters А and Б.
    const std::string groupA = "\xC0";
    const std::string groupB = "\xC1";
    // The tax-group strings are captured by value, so they stay valid in the lambdas after this
    // function returns.
    return {
        {"status", [](TK530KZ& d) { return d.GetStatusFP(); }},
        {"identify the printer and read its tax rates", [](TK530KZ& d) { return d.CheckPrinter(); }},
        {"open a fiscal receipt", [](TK530KZ& d) { return d.OpenFiscalInv(1, "6284", 1); }},
        {"sell 2 x 150.00 bread, tax group A",
         [groupA](TK530KZ& d) { return d.RegisterSale(u"Хлеб", u"", 0, groupA, 150.0, 2.0, false, 0.0, ""); }},
        {"sell 1 x 420.50 milk, tax group B, 10% discount",
         [groupB](TK530KZ& d) { return d.RegisterSale(u"Молоко", u"", 0, groupB, 420.5, 1.0, false, -10.0, ""); }},
        {"subtotal",
         [](TK530KZ& d) {
             // The subtotal and the rest of the payment step land in locals that are discarded;
             // only the call's success is reported.
             double subtotal = 0;
             return d.Subtotal("1", "1", false, 0.0, subtotal);
         }},
        {"pay 1000.00 in cash",
         [](TK530KZ& d) {
             double rest = 0;
             return d.Total("", "", "P", 1000.0, rest);
         }},
        {"close the receipt", [](TK530KZ& d) { return d.CloseFiscalInv(); }},
        {"X report", [](TK530KZ& d) { return d.PrintXReport(); }},
    };
}
