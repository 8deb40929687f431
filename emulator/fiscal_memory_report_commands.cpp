/*
 * Prints fiscal-memory reports over a range of records chosen by date or by Z-report number. Each
 * registered handler binds a range reader and a level of detail. FiscalReport checks the fields,
 * the range, the password and the mode in that order. It then walks every stored record, summing
 * sales and taxes over those selected, and for full reports it prints a block per record before
 * the totals.
 */
#include "fiscal_memory_report_commands.h"

#include <functional>

#include "command_codes.h"
#include "data_fields.h"
#include "printed_document.h"
#include "report_text.h"
#include "setup_guards.h"
#include "tape_text.h"

namespace emu {

namespace {

enum class Detail { Full, Reduced };

// Which records a request selects; nullopt when its range cannot be read.
using RangeReader = std::function<std::optional<std::function<bool(const FiscalRecord&)>>(const std::string& from,
                                                                                          const std::string& to)>;

std::optional<std::function<bool(const FiscalRecord&)>> ByDate(const std::string& from, const std::string& to)
{
    const auto first = DayStart(from);
    const auto last = DayStart(to);
    if (!first || !last || *first > *last) return std::nullopt;
    // The range is half-open up to the start of the day after the last date, so from and to on the
    // same day select that whole day.
    const TimePoint end = *last + std::chrono::days{1};
    return [first = *first, end](const FiscalRecord& r) { return r.date >= first && r.date < end; };
}

std::optional<std::function<bool(const FiscalRecord&)>> ByNumber(const std::string& from, const std::string& to)
{
    const auto first = ParseWholeNumber(from);
    const auto last = ParseWholeNumber(to);
    // Numbers start at 1; "3","5" selects records 3, 4 and 5, while "5","3" is unreadable and
    // gives a syntax error.
    if (!first || !last || *first < 1 || *first > *last) return std::nullopt;
    return [first = *first, last = *last](const FiscalRecord& r) { return r.number >= first && r.number <= last; };
}

// "password,from,to". Once the printer is fiscalised only the tax inspector's password opens
// the fiscal memory.
Reply FiscalReport(PrinterState& state, const std::string& data, const RangeReader& readRange, Detail detail)
{
    const auto fields = SplitFields(data);
    if (fields.size() != 3) return SyntaxError();
    const auto selects = readRange(fields[1], fields[2]);
    if (!selects) return SyntaxError();
    const FiscalRegistration& registration = state.registration;
    // A wrong password answers with the syntax-error flag, the same as unreadable data; before
    // fiscalisation any password is accepted.
    if (registration.fiscalMode && fields[0] != registration.inspectorPassword) return SyntaxError();
    if (AnyDocumentOpen(state)) return NotAllowedInMode();
    // When printing is not possible the command still answers, with no data and no flag of its
    // own.
    if (!CanPrint(state)) return {};

    std::vector<std::string> lines =
        ReportHead(state, Cp1251(detail == Detail::Full ? "ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ" : "СОКРАЩЕННЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ"));
    lines.push_back(fields[1] + " - " + fields[2]);
    int count = 0;
    Amount sales = 0, taxes = 0;
    for (const FiscalRecord& record : state.fiscalMemory.records) {
        if (!(*selects)(record)) continue;
        ++count;
        sales += record.sales;
        taxes += record.taxes;
        // A reduced report still counts and sums every selected record; it only leaves out the
        // per-record rows.
        if (detail == Detail::Full) {
            lines.push_back(TapeRow(Cp1251("Z № ") + std::to_string(record.number), DateText(record.date)));
            lines.push_back(TapeRow(Cp1251("ПРОДАЖИ"), Money(state, record.sales)));
            lines.push_back(TapeRow(Cp1251("НДС"), Money(state, record.taxes)));
        }
    }
    lines.push_back(TapeRow(Cp1251("ЗАПИСЕЙ"), std::to_string(count)));
    lines.push_back(TapeRow(Cp1251("ИТОГО ПРОДАЖИ"), Money(state, sales)));
    lines.push_back(TapeRow(Cp1251("ИТОГО НДС"), Money(state, taxes)));
    PrintDocument(state, lines);
    return {};
}

CommandHandler Handler(RangeReader readRange, Detail detail)
{
    // The closure copies the reader and the detail, so one FiscalReport serves all four commands.
    return [readRange, detail](PrinterState& state, const std::string& data) {
        return FiscalReport(state, data, readRange, detail);
    };
}

}  // namespace

void RegisterFiscalMemoryReportCommands(CommandTable& table)
{
    table.Register(cmd::kFullFiscalReportByDate, Handler(ByDate, Detail::Full));
    table.Register(cmd::kReducedFiscalReportByDate, Handler(ByDate, Detail::Reduced));
    table.Register(cmd::kFullFiscalReportByNumber, Handler(ByNumber, Detail::Full));
    table.Register(cmd::kReducedFiscalReportByNumber, Handler(ByNumber, Detail::Reduced));
}

}  // namespace emu
