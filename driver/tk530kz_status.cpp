/*
 * Reads the printer status, the open-receipt figures and the session time.
 * FiscalTransactionsStatus parses four comma-separated fields, and SessionSec logs only when
 * sessionSecLogging is set.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "number_text.h"
#include "text_fields.h"

bool TK530KZ::GetStatusFP() { return RunCommand(kGetStatus, {}, SuccessRule::Standard, "GetStatusFP(); //"); }

bool TK530KZ::FiscalTransactionsStatus(bool& open, int& items, double& receiptSum, double& paidSum)
{
    // Parsed after a failed exchange too: the outputs then come from the empty reply.
    return RunCommand(
        kTransactionStatus, "T", SuccessRule::ExchangeOnly, "FiscalTransactionsStatus(); //",
        [&](std::string& reply) {
            // For example, "1,3,1500,1000" with a multiplier of 100 gives open, 3 items, 15.00
            // owed and 10.00 paid.
            open = TakeToken(reply, ',') == "1";
            items = ParseInt(TakeToken(reply, ','));
            receiptSum = ParseDouble(TakeToken(reply, ',')) / DecimalMultiplier();
            paidSum = ParseDouble(reply) / DecimalMultiplier();
        },
        true);
}

bool TK530KZ::SessionSec(int& seconds)
{
    std::string reply;
    const bool ok = Transact(kSessionSeconds, {}, SuccessRule::ExchangeOnly, reply);
    // On failure, seconds keeps its previous value.
    if (ok) seconds = ParseInt(reply);
    if (sessionSecLogging) LogOutcome("SessionSec(); //", ok);
    return ok;
}
