#pragma once

#include "tk530kz.h"

#include <functional>
#include <vector>

// One step of a printer session run by the Windows build through a real COM port:
// the operation and the checks of what it read back.
struct SessionStep {
    const char* name;
    std::function<bool(TK530KZ&)> run;
};

// A whole receipt, in the order a cashier's program sends it.
const std::vector<SessionStep>& ReceiptSession();
