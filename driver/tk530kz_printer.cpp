#include "tk530kz.h"

#include "ansi_text.h"

// The printer interface, built on the command operations.

bool TK530KZ::CheckPrinter()
{
    // Proves a printer of this family answers, and loads its identity and decimals.
    if (!DiagnosticInfo(0, 1, "1")) return false;
    std::string decimalsText, rounding, rateA, rateB, rateV, rateG;
    bool enabledA = false, enabledB = false, enabledV = false, enabledG = false;
    return GetTaxRates(decimalsText, rounding, enabledA, enabledB, enabledV, enabledG, rateA, rateB, rateV, rateG);
}

bool TK530KZ::CashInOut(int32_t, double amount)
{
    std::string exitCode;
    double cashSum = 0, cashIn = 0, cashOut = 0;
    // The amount stays a double: through single precision 200000.01 would go out as 200000.02.
    return ParishOrConsumption("1", password, amount, u"", u"", exitCode, cashSum, cashIn, cashOut);
}

bool TK530KZ::ReadCashSum(double& sum)
{
    std::string exitCode;
    double cashIn = 0, cashOut = 0;
    return ParishOrConsumption("1", password, 0.0, u"", u"", exitCode, sum, cashIn, cashOut);
}

bool TK530KZ::Beep(int frequency, int duration) { return BeepCommand(frequency, duration); }

bool TK530KZ::PrintZReport() { return ZReportSequence(); }

bool TK530KZ::PrintXReport() { return DailyFinancialReport('3'); }

bool TK530KZ::PrintText(const std::u16string& text)
{
    const std::string line = WideToAnsi(text);
    return PrintFreeTextInFiscalInv(line) || PrintFreeTextInServiceInv(line);
}
