#pragma once

#include "tk530kz.h"

#include <functional>
#include <string>

// One step of the demo: what it does and the driver call that does it.
struct DemoStep {
    std::string title;
    std::function<bool(TK530KZ&)> run;
};

// A sale as a shop runs it: identify the printer, a receipt with two lines in two tax groups,
// a discount, a subtotal, a cash payment with change, the close, then an X report.
std::vector<DemoStep> SaleSession();
