/*
 * Emulates the printer's cash-in and cash-out command on the shared PrinterState. Empty data only
 * reports the drawer figures. Otherwise the request is parsed and checked against open receipts, a
 * negative drawer and kMaxSum. It is then printed as a slip that moves cashInDrawer and the
 * service cash-in or cash-out total. Malformed data throws std::invalid_argument, and
 * RegisterCashCommands binds the handler to its command byte.
 */
#include <stdexcept>

#include "command_codes.h"
#include "data_fields.h"
#include "printed_document.h"
#include "printing.h"
#include "receipt_commands.h"
#include "receipt_model.h"
#include "report_text.h"
#include "tape_text.h"

namespace emu {

namespace {

constexpr std::size_t kMaxSlipLine = 48;

std::string CashFigures(const PrinterState& state, const char* exitCode)
{
    const DayTotals& totals = state.dayTotals;
    // The reply lists the exit code, the drawer cash, the service cash-in total and the service
    // cash-out total.
    return std::string(exitCode) + "," + std::to_string(totals.cashInDrawer) + "," +
           std::to_string(totals.serviceCashIn) + "," + std::to_string(totals.serviceCashOut);
}

// The amount and the slip's own header and footer lines of the cash data. Three forms: "1<text>,
// <password>,<amount>"; "<text>,<text>,<amount>" (TK650); "<amount>[TAB h<line>...][TAB f<line>...]".
struct CashRequest {
    Amount amount = 0;
    std::vector<std::string> header;
    std::vector<std::string> footer;
};

CashRequest ParseCashRequest(const PrinterState& state, const std::string& data)
{
    CashRequest request;
    const std::vector<std::string> parts = SplitFields(data, '\t');
    const std::vector<std::string> fields = SplitFields(parts.front(), ',');
    // A single tab-free part with exactly three fields is one of the first two forms, and only its
    // third field is used as the amount.
    if (parts.size() == 1 && fields.size() == 3) {
        request.amount = ParseAmount(state, fields[2]);
        return request;
    }
    // Otherwise the first part is the amount alone, with any header and footer lines following in
    // tab-separated parts.
    request.amount = ParseAmount(state, parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        // Each extra part must begin with 'h' or 'f'. The text after that letter, cut to 48
        // characters, goes to the header or the footer.
        if (part.empty() || (part.front() != 'h' && part.front() != 'f')) throw std::invalid_argument("cash line");
        (part.front() == 'h' ? request.header : request.footer).push_back(part.substr(1, kMaxSlipLine));
    }
    return request;
}

}  // namespace

Reply CashInOut(PrinterState& state, const std::string& data)
{
    if (data.empty()) return Reply{CashFigures(state, "P"), {}};
    const CashRequest request = ParseCashRequest(state, data);
    if (request.amount == 0) throw std::invalid_argument("no amount");
    if (state.receipt.open || state.serviceReceipt.open) return NotAllowedInMode();
    DayTotals& totals = state.dayTotals;
    // A cash-out larger than the drawer answers "F" with the figures unchanged rather than raising
    // an error.
    if (totals.cashInDrawer + request.amount < 0) return Reply{CashFigures(state, "F"), {}};
    if (totals.cashInDrawer + request.amount > kMaxSum || totals.serviceCashIn + request.amount > kMaxSum)
        return SumOverflow();
    // Every check runs before anything is printed or counted, so a refused request leaves the
    // totals as they were.
    if (!CanPrint(state)) return {};

    OpenShiftIfNeeded(state);
    BeginDocument(state);
    for (const std::string& line : request.header) PrintLine(state, line);
    PrintLine(state, Cp1251(request.amount > 0 ? "СЛУЖЕБНЫЙ ВНОС" : "СЛУЖЕБНАЯ ВЫДАЧА"));
    PrintLine(state, TapeRow(Cp1251("СУММА"), Money(state, request.amount > 0 ? request.amount : -request.amount)));
    // The drawer total takes the signed amount, while the in or out total takes its magnitude. A
    // cash-out of -500 lowers the drawer by 500 and raises serviceCashOut by 500.
    totals.cashInDrawer += request.amount;
    (request.amount > 0 ? totals.serviceCashIn : totals.serviceCashOut) +=
        request.amount > 0 ? request.amount : -request.amount;
    PrintLine(state, TapeRow(Cp1251("В КАССЕ"), Money(state, totals.cashInDrawer)));
    for (const std::string& line : request.footer) PrintLine(state, line);
    EndDocument(state);
    return Reply{CashFigures(state, "P"), {}};
}

void RegisterCashCommands(CommandTable& table) { table.Register(cmd::kCashInOut, CashInOut); }

}  // namespace emu
