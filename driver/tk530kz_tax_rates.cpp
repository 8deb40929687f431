#include "tk530kz.h"

#include "command_bytes.h"

#include "model_variant.h"
#include "number_text.h"
#include "reply_checks.h"
#include "tax_rate_record.h"

bool TK530KZ::GetTaxRates(std::string& decimalsText, std::string& rounding, bool& enabledA, bool& enabledB,
                          bool& enabledV, bool& enabledG, std::string& rateA, std::string& rateB, std::string& rateV,
                          std::string& rateG)
{
    std::string reply;
    bool ok = Transact(kTaxRates, {}, SuccessRule::ExchangeOnly, reply);
    const bool withRounding = IsTk650Model(modelName);
    const TaxRateRecord record = ParseTaxRateRecord(reply, withRounding);
    // The only place the device learns how many decimals its amounts carry. A reply without the
    // figure (a refusal) keeps the known value: amounts sent with a wrong count of decimals would
    // be off by a factor of ten or more. A figure no amount can carry is a refused read.
    if (ok && !record.decimals.empty() && !IsDecimalsCount(record.decimals)) {
        RefuseReply();
        ok = false;
    }
    if (ok) {
        decimalsText = record.decimals;
        if (!record.decimals.empty()) decimals = static_cast<uint8_t>(ParseInt(record.decimals));
        if (withRounding) rounding = record.rounding;
        enabledA = record.enabled[0];
        enabledB = record.enabled[1];
        enabledV = record.enabled[2];
        enabledG = record.enabled[3];
        rateA = record.rates[0];
        rateB = record.rates[1];
        rateV = record.rates[2];
        rateG = record.rates[3];
    }
    LogOutcome("GetTaxRates(); //", ok);
    return ok;
}

bool TK530KZ::SetTaxRates(int decimalsCount, const std::string& rounding, const std::string& rateA,
                          const std::string& rateB, const std::string& rateV, const std::string& rateG)
{
    std::string reply;
    const bool ok =
        Transact(kTaxRates, TaxRateData(decimalsCount, rounding, {rateA, rateB, rateV, rateG}, IsTk650Model(modelName)),
                 SuccessRule::Standard, reply);
    // The log shows what the printer answered, not what was sent.
    LogOutcome("SetTaxRates(" + reply + "); //", ok);
    return ok;
}
