/*
 * Implements the report commands: the X and Z shift reports, the tax-rate, operator, article,
 * department and diagnostic printouts, and two replies that return raw day totals. Most printed
 * reports go through PrintReport. It rejects any data, refuses while a document is open, does
 * nothing when printing is impossible, and otherwise prints the lines that a lambda composes. The
 * Z report turns dayTotals into a fiscal-memory record and prints it. It then resets the day
 * counters, the department figures, the archived receipts and the shift start, so the next receipt
 * opens a new shift. RegisterReportCommands binds each handler to its command code.
 */
#include "report_commands.h"

#include <algorithm>
#include <numeric>

#include "command_codes.h"
#include "decimal_text.h"
#include "printed_document.h"
#include "report_text.h"
#include "setup_guards.h"
#include "tape_text.h"

namespace emu {

namespace {

using Lines = std::vector<std::string>;

// These labels are indexed by payment type, in the same order as the letters P..L. The trailing
// additional entries are defaults that programmed names replace.
const char* const kPaymentLabels[kPaymentTypeCount] = {"НАЛИЧНЫМИ", "В КРЕДИТ", "КАРТОЙ",   "ЧЕКОМ",
                                                       "ОПЛАТА I",  "ОПЛАТА J", "ОПЛАТА K", "ОПЛАТА L"};
const char* const kTaxGroupLetters[kTaxGroupCount] = {"А", "Б", "В", "Г", "Д"};

std::string PaymentLabel(const PrinterState& state, int type)
{
    // additional is the index into paymentNames. For example, with eight types of which four are
    // additional, type 5 gives 1, while types 0..3 give negatives and keep their fixed label.
    const int additional = type - (kPaymentTypeCount - kAdditionalPaymentTypes);
    if (additional >= 0 && !state.masterData.paymentNames[additional].empty())
        return state.masterData.paymentNames[additional];
    return Cp1251(kPaymentLabels[type]);
}

Amount Sum(const PaymentSums& sums) { return std::accumulate(sums.begin(), sums.end(), Amount{0}); }

// A report the printer composes itself: refused while a receipt is open, not printed without paper.
template <class Compose> Reply PrintReport(PrinterState& state, const std::string& data, Compose compose)
{
    if (!data.empty()) return SyntaxError();
    if (AnyDocumentOpen(state)) return NotAllowedInMode();
    // When CanPrint says no, the command returns an empty reply and nothing is printed or changed.
    if (!CanPrint(state)) return {};
    PrintDocument(state, compose(state));
    return {};
}

// The day's figures, common to the X and the Z report.
Lines DayFigures(const PrinterState& state)
{
    const DayTotals& day = state.dayTotals;
    Lines lines;
    lines.push_back(Cp1251("ПРОДАЖИ"));
    // The first four payment types always get a row, even at zero; the others appear only when
    // they took sales.
    for (int type = 0; type < kPaymentTypeCount; ++type)
        if (type < 4 || day.salesByPaymentType[type] != 0)
            lines.push_back(TapeRow(PaymentLabel(state, type), Money(state, day.salesByPaymentType[type])));
    for (int group = 0; group < kTaxGroupCount; ++group)
        lines.push_back(
            TapeRow(Cp1251("ГРУППА ") + Cp1251(kTaxGroupLetters[group]), Money(state, day.salesByTaxGroup[group])));
    // Returns are shown as one total across all payment types.
    lines.push_back(TapeRow(Cp1251("ВОЗВРАТЫ"), Money(state, Sum(day.returnsByPaymentType))));
    lines.push_back(TapeRow(Cp1251("НДС"), Money(state, DayTaxes(state))));
    lines.push_back(TapeRow(Cp1251("ЧЕКОВ ПРОДАЖ"), std::to_string(day.fiscalReceipts)));
    lines.push_back(TapeRow(Cp1251("ЧЕКОВ ВОЗВРАТА"), std::to_string(day.returnReceipts)));
    lines.push_back(TapeRow(Cp1251("ВНЕСЕНО"), Money(state, day.serviceCashIn)));
    lines.push_back(TapeRow(Cp1251("ИЗЪЯТО"), Money(state, day.serviceCashOut)));
    lines.push_back(TapeRow(Cp1251("В КАССЕ"), Money(state, day.cashInDrawer)));
    return lines;
}

Reply XReport(PrinterState& state)
{
    // Empty data is passed, so PrintReport's syntax check cannot fire. The X report changes no
    // state.
    return PrintReport(state, {}, [](const PrinterState& s) {
        Lines lines = ReportHead(s, Cp1251("X-ОТЧЕТ"));
        for (auto& line : DayFigures(s)) lines.push_back(std::move(line));
        return lines;
    });
}

// Closes the shift: one fiscal-memory record, then every day counter starts again.
Reply ZReport(PrinterState& state)
{
    // The journal must be printed and cleared first; a full fiscal memory takes no record.
    if (AnyDocumentOpen(state) || !state.journal.lines.empty() || state.fiscalMemory.Free() <= 0)
        return NotAllowedInMode();
    if (!CanPrint(state)) return {};
    const DayTotals& day = state.dayTotals;
    FiscalRecord record;
    // Records are numbered consecutively from 1, so after the push the number equals the record
    // count.
    record.number = static_cast<int>(state.fiscalMemory.records.size()) + 1;
    record.date = state.clock.Now();
    record.receipts = day.fiscalReceipts;
    // Net shift sales are sales minus returns over all payment types. The receipt count covers
    // fiscal receipts only.
    record.sales = Sum(day.salesByPaymentType) - Sum(day.returnsByPaymentType);
    record.taxes = DayTaxes(state);

    Lines lines = ReportHead(state, Cp1251("Z-ОТЧЕТ № ") + std::to_string(record.number));
    for (auto& line : DayFigures(state)) lines.push_back(std::move(line));
    lines.push_back(TapeRow(Cp1251("ИТОГ СМЕНЫ"), Money(state, record.sales)));
    // The report is printed before the record is stored and the counters are reset, because
    // DayFigures reads the totals that are about to be cleared.
    PrintDocument(state, lines);

    state.fiscalMemory.records.push_back(record);
    // From here on, the X report and both day-total replies read zeros until new sales come in.
    state.dayTotals = DayTotals{};
    for (Department& department : state.masterData.departments) {
        department.salesCount = department.totalSales = 0;
        department.receiptSum = department.returnSum = 0;
    }
    state.archive.receipts.clear();
    // With no start set, OpenShiftIfNeeded stamps a new start on the next receipt.
    state.shift.start.reset();
    return Reply{std::to_string(record.number), {}};
}

// '1' Z report, '3' X report.
Reply DailyFinancialReport(PrinterState& state, const std::string& data)
{
    if (data == "1") return ZReport(state);
    if (data == "3") return XReport(state);
    return SyntaxError();
}

// "DDMMYY,DDMMYY"; an impossible range is answered "f".
Reply ReportOnTaxRates(PrinterState& state, const std::string& data)
{
    const std::size_t comma = data.find(',');
    // Without a comma, from reads the whole data and to stays empty, so the reply is "f".
    const auto from = DayStart(std::string_view(data).substr(0, comma));
    const auto to = comma == std::string::npos ? std::nullopt : DayStart(data.substr(comma + 1));
    // Both dates must parse and be in order; equal dates are accepted. This check comes before the
    // mode check, so a bad range gets "f" even while a receipt is open.
    if (!from || !to || *from > *to) return Reply{"f", {}};
    if (AnyDocumentOpen(state)) return NotAllowedInMode();
    if (!CanPrint(state)) return {};
    Lines lines = ReportHead(state, Cp1251("ОТЧЕТ ПО СТАВКАМ НДС"));
    // The dates are echoed as received, not reformatted.
    lines.push_back(data.substr(0, comma) + " - " + data.substr(comma + 1));
    // Every group in the rate table is listed. Disabled groups get a marker instead of a rate, and
    // rates print with two decimals.
    for (std::size_t group = 0; group < state.taxRates.rates.size(); ++group) {
        const std::string rate =
            state.taxRates.enabled[group] ? FormatFixed(state.taxRates.rates[group], 2) + "%" : Cp1251("ЗАПРЕЩЕНА");
        lines.push_back(TapeRow(Cp1251("ГРУППА ") + Cp1251(kTaxGroupLetters[group]), rate));
    }
    PrintDocument(state, lines);
    return Reply{"P", {}};
}

Reply OperatorReport(PrinterState& state, const std::string& data)
{
    return PrintReport(state, data, [](const PrinterState& s) {
        Lines lines = ReportHead(s, Cp1251("ОТЧЕТ ПО ОПЕРАТОРАМ"));
        for (int i = 0; i < kOperatorCount; ++i)
            if (!s.masterData.operators[i].name.empty())
                lines.push_back(TapeRow(std::to_string(i + 1), s.masterData.operators[i].name));
        return lines;
    });
}

// "P" and "S" print the article report, "Z" prints and clears it; no articles are kept.
Reply ArticleReport(PrinterState& state, const std::string& data)
{
    // The command checks its own data, then hands PrintReport empty data. "Z" prints the same
    // sheet as "P" and "S", and nothing is cleared.
    if (data != "P" && data != "S" && data != "Z") return SyntaxError();
    return PrintReport(state, {}, [](const PrinterState& s) {
        Lines lines = ReportHead(s, Cp1251("ОТЧЕТ ПО АРТИКУЛАМ"));
        lines.push_back(Cp1251("НЕТ ДАННЫХ"));
        return lines;
    });
}

Reply DepartmentReport(PrinterState& state, const std::string& data)
{
    return PrintReport(state, data, [](const PrinterState& s) {
        Lines lines = ReportHead(s, Cp1251("ОТЧЕТ ПО ОТДЕЛАМ"));
        for (int i = 0; i < kDepartmentCount; ++i) {
            const Department& d = s.masterData.departments[i];
            // Departments with neither a name nor any sales are left out.
            if (d.line1.empty() && d.salesCount == 0) continue;
            lines.push_back(TapeRow(std::to_string(i + 1), d.line1));
            lines.push_back(TapeRow(Cp1251("ПРОДАЖ ") + std::to_string(d.salesCount), Money(s, d.receiptSum)));
        }
        return lines;
    });
}

Reply PrintDiagnostic(PrinterState& state, const std::string& data)
{
    return PrintReport(state, data, [](const PrinterState& s) {
        Lines lines = ReportHead(s, Cp1251("ДИАГНОСТИКА"));
        lines.push_back(TapeRow(Cp1251("МОДЕЛЬ"), s.identity.modelName));
        lines.push_back(TapeRow(Cp1251("ПРОШИВКА"), s.identity.firmwareVersion + " " + s.identity.firmwareChecksum));
        lines.push_back(TapeRow(Cp1251("ЗАВ. НОМЕР"), s.identity.serialNumber));
        lines.push_back(TapeRow(Cp1251("ПЕРЕКЛЮЧАТЕЛИ"), s.switches.text));
        // Clamped so that a negative Free() prints as zero.
        lines.push_back(TapeRow(Cp1251("СВОБОДНО ФП"), std::to_string(std::max(0, s.fiscalMemory.Free()))));
        return lines;
    });
}

// Eight sums in minor units, the last fiscal record, the next receipt number.
Reply DayTotalsByPaymentType(PrinterState& state, const std::string& data)
{
    if (!data.empty()) return SyntaxError();
    std::string reply;
    // Each sum is followed by a comma, then come the fiscal record count and the next fiscal
    // receipt number, e.g. "1250,0,0,0,0,0,0,0,3,17".
    for (Amount sum : state.dayTotals.salesByPaymentType) reply += std::to_string(sum) + ",";
    reply += std::to_string(state.fiscalMemory.records.size()) + ",";
    reply += std::to_string(state.documents.lastFiscalReceipt + 1);
    return Reply{reply, {}};
}

// The five tax groups' sales in minor units.
Reply DayTotalsByTaxGroup(PrinterState& state, const std::string& data)
{
    if (!data.empty()) return SyntaxError();
    std::string reply;
    for (Amount sum : state.dayTotals.salesByTaxGroup) {
        // Commas go only between values here, with no trailing comma.
        if (!reply.empty()) reply += ',';
        reply += std::to_string(sum);
    }
    return Reply{reply, {}};
}

}  // namespace

void RegisterReportCommands(CommandTable& table)
{
    table.Register(cmd::kDailyFinancialReport, DailyFinancialReport);
    table.Register(cmd::kReportOnTaxRates, ReportOnTaxRates);
    table.Register(cmd::kOperatorReport, OperatorReport);
    table.Register(cmd::kArticleReport, ArticleReport);
    table.Register(cmd::kDepartmentReport, DepartmentReport);
    table.Register(cmd::kPrintDiagnostic, PrintDiagnostic);
    table.Register(cmd::kDayTotalsByPaymentType, DayTotalsByPaymentType);
    table.Register(cmd::kDayTotalsByTaxGroup, DayTotalsByTaxGroup);
}

}  // namespace emu
