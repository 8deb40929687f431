/*
 * Turns the printer's last status flags and the driver's own state into one result code, and that
 * code into text. GetErrorCode checks in a fixed order: refusals made before sending, then answers
 * tied to the last command, the syntax flag, the port, the kBeforeMode flags, and the not-allowed
 * flag with its per-command refinements. After those come the kAfterMode flags and last the
 * transport error. The first match decides, so a later check is reached only when every earlier
 * one found nothing.
 */
#include "tk530kz.h"

#include "derivation_commands.h"
#include "result_codes.h"

namespace {

constexpr int kNotAllowedFlag = 9;
constexpr int kReceiptOpenFlag = 19;
constexpr int kSecondsPerDay = 86400;

// Flags checked in order after the syntax error and the port, with the code each gives.
struct FlagCode {
    int flag;
    PrinterErrorCode code;
};
// Array order is priority: with flags 2 and 4 both set, the result is kTimerNotSet.
constexpr FlagCode kBeforeMode[] = {
    {2, ResultCode::kTimerNotSet},    {4, ResultCode::kPrinterFault}, {1, ResultCode::kInvalidCommand},
    {12, ResultCode::kRamDataBroken}, {11, ResultCode::kBatteryLow},  {10, ResultCode::kRamCleared},
};
constexpr FlagCode kAfterMode[] = {
    {32, ResultCode::kFiscalMemoryWriteError},
    {36, ResultCode::kFiscalMemoryFull},
    {16, ResultCode::kPaperOut},
    {13, ResultCode::kCoverOpen},
};
constexpr int kSyntaxErrorFlag = 0;

}  // namespace

std::string TK530KZ::GetErrorText(PrinterErrorCode code) { return ResultCodeText(code); }

std::string TK530KZ::GetLastErrorText() { return GetErrorText(GetErrorCode()); }

PrinterErrorCode TK530KZ::GetErrorCode()
{
    const StatusBits& flags = *statusBits;
    // Refused before sending: the flags are those of an earlier reply and say nothing.
    if (transportError == ResultCode::kInvalidData || transportError == ResultCode::kSwitchesNotRead)
        return transportError;
    // A cancelled receipt reports success whatever the flags say.
    if (lastCommand == kCancelReceipt) return ResultCode::kOk;
    if (lastCommand == kFiscalize) {
        // A one-digit answer maps onto consecutive codes: '3' gives kFirstFiscalizationAnswer + 2.
        // Any other answer is cleared, so a later call no longer considers it.
        if (fiscalizationAnswer.size() == 1 && fiscalizationAnswer[0] >= '1' && fiscalizationAnswer[0] <= '9')
            return ResultCode::kFirstFiscalizationAnswer + (fiscalizationAnswer[0] - '1');
        fiscalizationAnswer.clear();
    }
    if (flags[kSyntaxErrorFlag]) return ResultCode::kSyntaxError;
    if (!port->open) return ResultCode::kNoLink;
    for (const auto& rule : kBeforeMode)
        if (flags[rule.flag]) return rule.code;
    if (flags[kNotAllowedFlag]) {
        if (lastCommand == kOpenFiscalReceipt && flags[kReceiptOpenFlag]) return ResultCode::kReceiptAlreadyOpen;
        if (lastCommand == kCloseFiscalReceipt) {
            bool open = false;
            int items = 0;
            double receiptSum = 0, paidSum = 0;
            // This query may itself change lastCommand and the status bits, so both are put back
            // afterwards. A later call then sees the original refusal again.
            FiscalTransactionsStatus(open, items, receiptSum, paidSum);
            lastCommand = kCloseFiscalReceipt;
            (*statusBits)[kNotAllowedFlag] = 1;
            // The 0.002 margin absorbs rounding: with a receipt of 10.00, a payment of 9.999 gives
            // kNotAllowedInMode and a payment of 9.99 gives kReceiptNotPaid.
            return open && receiptSum - (paidSum + 0.002) > 0 ? ResultCode::kReceiptNotPaid
                                                              : ResultCode::kNotAllowedInMode;
        }
        if (lastCommand == kOpenFiscalReceipt) {
            int seconds = 0;
            sessionSecLogging = false;
            const bool ok = SessionSec(seconds);
            sessionSecLogging = true;
            lastCommand = kOpenFiscalReceipt;
            (*statusBits)[kNotAllowedFlag] = 1;
            // Only an answered query showing more than one day of shift time gives kShiftOver24h.
            // A failed query falls back to kNotAllowedInMode.
            return ok && seconds > kSecondsPerDay ? ResultCode::kShiftOver24h : ResultCode::kNotAllowedInMode;
        }
        return ResultCode::kNotAllowedInMode;
    }
    for (const auto& rule : kAfterMode)
        if (flags[rule.flag]) return rule.code;
    // No flag matched, so the exchange's own result stands; after a valid reply this is kOk.
    return transportError;
}
