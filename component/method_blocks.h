#pragma once

#include <string>

#include "method_table.h"
#include "ole/oleauto.h"

class TK530KZ1C;

// The shared pieces of the method actions.

// The sale line's text as the printer takes it: the first 30 characters,
// then characters 31 to 60; the rest is not printed.
struct SaleText {
    std::string line1;
    std::string line2;
};
SaleText SplitSaleText(const std::string& text);

// "А", "Б", "В" or "Г" (one Windows-1251 byte) for the first of Tax1..Tax4
// that is not zero, "Д" when all four are.
std::string TaxLetter(const TK530KZ1C& device);

// The price a sale method registers: purchases and storno negative, sales and
// purchase returns positive, sale returns as given.
double SalePrice(Method method, double price);

// Price adjusted (and kept), tax letter, text lines, then the sale line.
void RunSale(TK530KZ1C& device, Method method);

// Cash in (positive Summ1) or out (-abs(Summ1)); figures into Summ2..Summ4.
void RunCash(TK530KZ1C& device, bool cashOut);

// The payment with the text and sum of the two parameters, the change into
// Change; then, when closing, the receipt's close. A text of any type is
// taken as VariantToString gives it (empty or null: the empty text). A missing
// parameter or a sum that is not a finite number sends nothing and leaves
// result code 6.
void RunClosing(TK530KZ1C& device, SAFEARRAY** params, bool close);

// The rates of groups 1..4 into Tax1..Tax4 (-1 for a group that is off), -1 into Tax5.
void RunGetTaxRates(TK530KZ1C& device);

// The eight payment-type sums into Summ1..Summ8.
void RunGetSumPayments(TK530KZ1C& device);
