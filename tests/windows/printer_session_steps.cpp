#include "printer_session_steps.h"

const std::vector<SessionStep>& ReceiptSession()
{
    static const std::vector<SessionStep> steps = {
        {"GetStatusFP", [](TK530KZ& printer) { return printer.GetStatusFP(); }},
    };
    return steps;
}
