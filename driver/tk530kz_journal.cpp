#include "tk530kz.h"

#include "command_bytes.h"

#include "error_sign.h"
#include "field_text.h"

bool TK530KZ::EJ(const std::string& option)
{
    const std::string sent = FieldText(option);
    return RunCommand(kElectronicJournal, sent, SuccessRule::ExchangeOnly, "EJ(" + sent + "); //");
}

bool TK530KZ::PrintEJ() { return EJ("PL"); }

bool TK530KZ::ZReportSequence()
{
    // EJ succeeds on any valid reply; a journal the printer refused to print must not be cleared.
    if (!PrintEJ() || HasErrorSign(*statusBits)) return false;
    if (!EJ("E")) return false;
    return DailyFinancialReport('1');
}
