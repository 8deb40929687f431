#include "tk530kz.h"

#include "field_text.h"
#include "model_variant.h"
#include "number_text.h"
#include "text_fields.h"

namespace {

constexpr uint8_t kTaxRates = 0x53;
constexpr int kTaxGroups = 4;

}  // namespace

bool TK530KZ::GetTaxRates(std::string& decimalsText, std::string& rounding, bool& enabledA, bool& enabledB,
                          bool& enabledV, bool& enabledG, std::string& rateA, std::string& rateB,
                          std::string& rateV, std::string& rateG)
{
    return RunCommand(kTaxRates, {}, SuccessRule::ExchangeOnly, "GetTaxRates(); //", [&](std::string& reply) {
        decimalsText = TakeToken(reply, ',');
        decimals = static_cast<uint8_t>(ParseInt(decimalsText));
        if (IsTk650Model(modelName)) rounding = TakeToken(reply, ',');
        // A flag field shorter than four characters leaves the missing groups disabled.
        const std::string flags = TakeToken(reply, ',');
        bool* enabled[kTaxGroups] = {&enabledA, &enabledB, &enabledV, &enabledG};
        for (std::size_t group = 0; group < kTaxGroups; ++group)
            *enabled[group] = group < flags.size() && flags[group] == '1';
        rateA = TakeToken(reply, ',');
        rateB = TakeToken(reply, ',');
        rateV = TakeToken(reply, ',');
        rateG = reply;
    });
}

bool TK530KZ::SetTaxRates(int decimalsCount, const std::string& rounding, const std::string& rateA,
                          const std::string& rateB, const std::string& rateV, const std::string& rateG)
{
    std::string data = IntToStr(decimalsCount) + ",";
    if (IsTk650Model(modelName))
        data += FieldText(rounding, FieldSyntax::CommaSeparated) + ",";
    // The record has a fixed number of fields: a ',' inside a rate would shift the others.
    const std::string rates[kTaxGroups] = {
        FieldText(rateA, FieldSyntax::CommaSeparated), FieldText(rateB, FieldSyntax::CommaSeparated),
        FieldText(rateV, FieldSyntax::CommaSeparated), FieldText(rateG, FieldSyntax::CommaSeparated)};
    for (const auto& rate : rates) data += rate.empty() ? '0' : '1';
    for (const auto& rate : rates) data += "," + rate;
    std::string reply;
    const bool ok = Transact(kTaxRates, data, SuccessRule::Standard, reply);
    LogOutcome("SetTaxRates(" + reply + "); //", ok);
    return ok;
}
