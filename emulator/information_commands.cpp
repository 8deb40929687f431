#include "information_commands.h"

#include <algorithm>

#include "command_codes.h"
#include "decimal_text.h"
#include "report_text.h"
#include "setup_guards.h"

namespace emu {

namespace {

bool IsTk650(const PrinterState& state) { return state.identity.modelName.find("TK650") != std::string::npos; }

// The 48 flags as '0'/'1', flag 0 first.
Reply StatusRaw(PrinterState& state, const std::string&)
{
    const StatusFlags status = state.Status().Resolved();
    std::string text;
    for (int flag = 0; flag < kStatusFlagCount; ++flag) text += status.Test(flag) ? '1' : '0';
    return Reply{text, {}};
}

// model, firmware, firmware checksum, switch text, serial number
Reply DiagnosticInfo(PrinterState& state, const std::string& data)
{
    if (!data.empty()) return SyntaxError();
    const PrinterIdentity& id = state.identity;
    return Reply{id.modelName + "," + id.firmwareVersion + "," + id.firmwareChecksum + "," + state.switches.text + "," +
                     id.serialNumber,
                 {}};
}

Reply LastPrintedDocNumber(PrinterState& state, const std::string&)
{
    return Reply{std::to_string(state.documents.lastDocument), {}};
}

// record, receipts (not on TK650 models), sales, taxes, date of the last fiscal record; the sums
// with their decimal point.
Reply LastFiscalRecordInfo(PrinterState& state, const std::string&)
{
    const auto& records = state.fiscalMemory.records;
    const FiscalRecord last = records.empty() ? FiscalRecord{} : records.back();
    const int decimals = state.taxRates.decimals;
    std::string reply = std::to_string(last.number) + ",";
    if (!IsTk650(state)) reply += std::to_string(last.receipts) + ",";
    reply += FormatFixed(last.sales, decimals) + "," + FormatFixed(last.taxes, decimals) + ",";
    if (!records.empty()) reply += DateText(last.date);
    return Reply{reply, {}};
}

Reply FreeFiscalMemoryRecords(PrinterState& state, const std::string&)
{
    return Reply{std::to_string(std::max(0, state.fiscalMemory.Free())), {}};
}

// "F" clears the journal whether printed or not; the answer "P" confirms, "F" refuses (no flag).
Reply ServiceClearJournal(PrinterState& state, const std::string& data)
{
    if (data != "F") return SyntaxError();
    if (AnyDocumentOpen(state)) return Reply{"F", {}};
    const std::size_t capacity = state.journal.capacity;
    state.journal = ElectronicJournal{};
    state.journal.capacity = capacity;
    return Reply{"P", {}};
}

// Drops what lives only in RAM: open documents and the display; the reply reports the clearing.
Reply ServiceClearRam(PrinterState& state, const std::string&)
{
    state.receipt = FiscalReceipt{};
    state.serviceReceipt.open = false;
    state.display.upper.clear();
    state.display.lower.clear();
    return Reply{{}, {kFlagRamCleared}};
}

}  // namespace

void RegisterInformationCommands(CommandTable& table)
{
    table.Register(cmd::kStatusRaw, StatusRaw);
    table.Register(cmd::kDiagnosticInfo, DiagnosticInfo);
    table.Register(cmd::kLastPrintedDocNumber, LastPrintedDocNumber);
    table.Register(cmd::kLastFiscalRecordInfo, LastFiscalRecordInfo);
    table.Register(cmd::kFreeFiscalMemoryRecords, FreeFiscalMemoryRecords);
    table.Register(cmd::kServiceClearJournal, ServiceClearJournal);
    table.Register(cmd::kServiceClearRam, ServiceClearRam);
}

}  // namespace emu
