#include "tk530kz.h"

// Printer interface slots built on the command operations; each command family adds its own.
bool TK530KZ::CheckPrinter() { return false; }
bool TK530KZ::CashInOut(int32_t, double) { return false; }
bool TK530KZ::ReadCashSum(double&) { return false; }
bool TK530KZ::Beep(int, int) { return false; }
bool TK530KZ::PrintZReport() { return false; }
bool TK530KZ::PrintXReport() { return false; }
bool TK530KZ::PrintText(const std::u16string&) { return false; }
