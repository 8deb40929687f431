#include "tk530kz.h"

#include "command_bytes.h"

#include "error_sign.h"
#include "field_text.h"
#include "fixed_password.h"
#include "model_variant.h"
#include "number_text.h"
#include "reply_checks.h"
#include "text_fields.h"

namespace {

constexpr std::size_t kOperatorNameBytes = 30;
constexpr std::size_t kSwitchCount = 8;

}  // namespace

std::string TK530KZ::GetStatusRaw()
{
    std::string reply;
    Transact(kGetStatusRaw, {}, SuccessRule::ExchangeOnly, reply);
    return reply;
}

bool TK530KZ::DiagnosticInfo(int mode, int operatorNumber, const std::string& name)
{
    // The utility's build knows only the reading form.
    if (mode == 0 || build == DriverBuild::Utility) return DiagnosticInfo();
    const std::string data = IntToStr(operatorNumber) + "," + std::string(kFixedOperatorPassword) + "," +
                             FieldText(std::string_view(name).substr(0, kOperatorNameBytes));
    std::string reply;
    return Transact(kSetOperatorName, data, SuccessRule::Standard, reply);
}

bool TK530KZ::DiagnosticInfo()
{
    return RunCommand(kDiagnosticInfo, {}, SuccessRule::Standard, "DiagnosticInfo(); //", [this](std::string& reply) {
        modelName = TakeToken(reply, ',');
        firmwareVersion = TakeToken(reply, ',');
        TakeToken(reply, ',');
        const std::string switches = TakeToken(reply, ',');
        // A short switch text reads as '0' for the missing positions, but only a whole one may be
        // written back: a guess would program the printer's port speed.
        for (std::size_t p = 0; p < kSwitchCount; ++p) programSwitches[p] = p < switches.size() && switches[p] == '1';
        programSwitchesRead = IsSwitchText(switches);
        serialNumber = reply;
    });
}

bool TK530KZ::GetLastPrintedDocNumber(int& number)
{
    return RunCommand(kLastPrintedDocNumber, {}, SuccessRule::Standard, "GetLastPrintedDocNumber(); //",
                      [&](std::string& reply) { number = ParseInt(reply); });
}

bool TK530KZ::GetLastFiscalRecordInfo(std::string& record, int& receipts, float& daySales, float& dayTaxes,
                                      std::string& date)
{
    // The log text is that of GetLastPrintedDocNumber, as the printer's log readers know it.
    return RunCommand(kLastFiscalRecordInfo, {}, SuccessRule::Standard, "GetLastPrintedDocNumber(); //",
                      [&](std::string& reply) {
                          record = TakeToken(reply, ',');
                          // TK650 models send no receipt count.
                          receipts = IsTk650Model(modelName) ? -1 : ParseInt(TakeToken(reply, ','));
                          daySales = ParseFloat(TakeToken(reply, ','));
                          dayTaxes = ParseFloat(TakeToken(reply, ','));
                          date = reply;
                      });
}

bool TK530KZ::FreeFieldsByFiscalMemory(int& count)
{
    std::string reply;
    const bool exchanged = Transact(kFreeFieldsByFiscalMemory, {}, SuccessRule::ExchangeOnly, reply);
    // The count is read from any valid reply, also one with the error sign.
    if (exchanged) count = ParseInt(TakeToken(reply, ','));
    const bool ok = exchanged && !HasErrorSign(*statusBits);
    LogOutcome("FreeFieldsByFiscalMemory(Logical); //", ok);
    return ok;
}

bool TK530KZ::ServiceClearEJ()
{
    std::string reply;
    const bool ok = Transact(kServiceClearJournal, "F", SuccessRule::ExchangeOnly, reply) && reply == "P";
    LogOutcome("ServiceClearEJ(); //", ok);
    return ok;
}

bool TK530KZ::ServiceClearRAM()
{
    return RunCommand(kServiceClearRam, {}, SuccessRule::ExchangeOnly, "ServiceClearRAM(); //");
}
