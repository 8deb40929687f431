/*
 * Holds the sale, cash, closing, tax-rate and payment-sum actions that RunMethod calls. Each
 * action reads its inputs from the device's members and writes its results back into them. RunSale
 * turns the price sign and tax group into the arguments of RegisterSale. RunClosing alone takes
 * its inputs from a parameter array, which Vexo1cDual::Pack builds with the text first and the sum
 * second.
 */
#include "method_blocks.h"

#include <cmath>

#include "ansi_text.h"
#include "number_text.h"
#include "result_codes.h"
#include "tk530kz1c.h"
#include "value_conversions.h"

namespace {

constexpr std::size_t kSaleLineChars = 30;

// The types a sum may arrive as; a date, a currency or any other type is rejected before
// conversion is tried.
bool IsAcceptedScalar(VARTYPE type)
{
    return type == VT_BOOL || type == VT_I2 || type == VT_I4 || type == VT_R4 || type == VT_R8 || type == VT_BSTR;
}

// Element i of a one-dimensional VARIANT array, or false.
bool ElementAt(SAFEARRAY* array, LONG i, VARIANT& element)
{
    LONG lower = 0, upper = -1;
    // The bounds are read on every call, so an array indexed from 1 fails at index 0 instead of
    // being read off by one.
    if (FAILED(SafeArrayGetLBound(array, 1, &lower)) || FAILED(SafeArrayGetUBound(array, 1, &upper))) return false;
    if (i < lower || i > upper) return false;
    // Initialised before the get so that element is empty, not stale, when the get fails.
    VariantInit(&element);
    return SUCCEEDED(SafeArrayGetElement(array, &i, &element));
}

// The text and the sum of the payment, read as double so no cent is lost. The
// text takes any value (empty, null: the empty text); the sum must be a number.
bool ReadClosingParameters(SAFEARRAY** params, std::string& text, double& sum)
{
    if (params == nullptr || *params == nullptr) return false;
    SAFEARRAY* array = *params;
    VARTYPE type = VT_EMPTY;
    // Only a one-dimensional array of VARIANT is read, the form Vexo1cDual::Pack builds.
    if (SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetVartype(array, &type)) || type != VT_VARIANT) return false;
    VARIANT first, second;
    if (!ElementAt(array, 0, first)) return false;
    // The first element has already been read here, so it is cleared before giving up on the
    // missing second one.
    if (!ElementAt(array, 1, second)) {
        VariantClear(&first);
        return false;
    }
    text = VariantToString(first);
    // The text never fails. The sum must be an accepted type, must convert, and must be finite, so
    // a NaN or infinite double is refused.
    const bool ok = IsAcceptedScalar(second.vt) && VariantToNumber(second, sum) && std::isfinite(sum);
    VariantClear(&first);
    VariantClear(&second);
    return ok;
}

}  // namespace

SaleText SplitSaleText(const std::string& text)
{
    SaleText lines;
    // A 70-character text gives line1 from characters 0..29 and line2 from 30..59, and the last
    // ten are dropped. A 20-character text gives the whole text as line1 and an empty line2.
    lines.line1 = text.substr(0, kSaleLineChars);
    if (text.size() > kSaleLineChars) lines.line2 = text.substr(kSaleLineChars, kSaleLineChars);
    return lines;
}

std::string TaxLetter(const TK530KZ1C& device)
{
    // А, Б, В, Г, Д in Windows-1251.
    if (device.Tax1 != 0) return "\xC0";
    // Checked in order, so with Tax1 at 0 and both Tax2 and Tax3 non-zero, the letter is Tax2's.
    if (device.Tax2 != 0) return "\xC1";
    if (device.Tax3 != 0) return "\xC2";
    if (device.Tax4 != 0) return "\xC3";
    return "\xC4";
}

double SalePrice(Method method, double price)
{
    // Buy with 12.5 or -12.5 gives -12.5, and Sale with -12.5 gives 12.5. ReturnSale falls to the
    // default case and keeps the sign it was given.
    switch (method) {
    case Method::Buy:
    case Method::BuyEX:
    case Method::Storno:
    case Method::StornoEX:
        return -std::fabs(price);
    case Method::ReturnBuy:
    case Method::ReturnBuyEX:
    case Method::Sale:
    case Method::SaleEx:
        return std::fabs(price);
    default:
        return price;
    }
}

void RunSale(TK530KZ1C& device, Method method)
{
    // The adjusted price is written back, so reading Price after a Buy gives the negative value.
    device.Price = SalePrice(method, device.Price);
    const std::string tax = TaxLetter(device);
    const SaleText lines = SplitSaleText(device.StringForPrinting);
    // The text is widened from 8 bits only after the split, so the split counts bytes.
    device.RegisterSale(AnsiToWide(lines.line1), AnsiToWide(lines.line2), device.Department, tax, device.Price,
                        device.Quantity, device.Absolute, device.Discount, device.BarCode);
}

void RunCash(TK530KZ1C& device, bool cashOut)
{
    // Cash in keeps Summ1's sign as given; only cash out forces it negative. For example, a Summ1
    // of 10 gives 10 for cash in and -10 for cash out.
    const double sum = cashOut ? -std::fabs(device.Summ1) : device.Summ1;
    std::string exitCode;
    // The exit-code reply is discarded.
    device.ParishOrConsumption("", "", sum, AnsiToWide(device.StringHead), AnsiToWide(device.StringTail), exitCode,
                               device.Summ2, device.Summ3, device.Summ4);
}

void RunClosing(TK530KZ1C& device, SAFEARRAY** params, bool close)
{
    std::string text;
    double sum = 0;
    // On bad parameters the result code is set directly and nothing is sent to the printer.
    if (!ReadClosingParameters(params, text, sum)) {
        device.transportError = ResultCode::kInvalidData;
        return;
    }
    // The change goes into Change; when closing, the receipt is closed in the same call after the
    // payment.
    device.Total(text, "", device.PayMode, sum, device.Change);
    if (close) device.CloseFiscalInv();
}

void RunGetTaxRates(TK530KZ1C& device)
{
    std::string decimalsText, rounding;
    bool enabled[4] = {};
    std::string rates[4];
    device.GetTaxRates(decimalsText, rounding, enabled[0], enabled[1], enabled[2], enabled[3], rates[0], rates[1],
                       rates[2], rates[3]);
    // Groups 1..4 map to Tax1..Tax4 by position; Tax5 has no rate here.
    double* taxes[4] = {&device.Tax1, &device.Tax2, &device.Tax3, &device.Tax4};
    // A disabled group's rate text is ignored and "-1" is parsed in its place.
    for (int i = 0; i < 4; ++i) *taxes[i] = ParseFloat(enabled[i] ? rates[i] : "-1");
    device.Tax5 = -1;
}

void RunGetSumPayments(TK530KZ1C& device)
{
    // Ten texts are read, but only the first eight become sums.
    std::string texts[10];
    device.DailyReportByTypesOfPayment(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7],
                                       texts[8], texts[9]);
    double* sums[8] = {&device.Summ1, &device.Summ2, &device.Summ3, &device.Summ4,
                       &device.Summ5, &device.Summ6, &device.Summ7, &device.Summ8};
    const double multiplier = device.DecimalMultiplier();
    // Each text is scaled down by the device's decimal multiplier; with a multiplier of 100, for
    // example, "12345" gives 123.45.
    for (int i = 0; i < 8; ++i) *sums[i] = ParseDouble(texts[i]) / multiplier;
}
