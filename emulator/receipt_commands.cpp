/*
 * Handles the fiscal and return receipt commands: opening, closing, cancelling, annulling a closed
 * receipt and printing its duplicate. Closing books the receipt into the day totals and department
 * counters and moves it into the archive. Annulment reverses that booking with BookReceipt's sign
 * -1, and the duplicate reprints the kept lines. When CanPrint fails, each handler returns before
 * making any change of its own.
 */
#include "receipt_commands.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "command_codes.h"
#include "data_fields.h"
#include "printed_document.h"
#include "printing.h"
#include "receipt_model.h"
#include "report_text.h"
#include "tape_text.h"

namespace emu {

namespace {

// Annulment is accepted only with exactly this operator field, compared as text, so "01" is a
// syntax error.
constexpr std::string_view kAnnulOperator = "1";

// The printer's clock, offset included, read as UTC civil time with a four-digit year, unlike the
// two-digit clock text.
std::string DateTimeLine(const PrinterState& state)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(state.clock.Now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &parts);
    return text;
}

void PrintHeader(PrinterState& state)
{
    for (const std::string& line : state.layout.header)
        if (!line.empty()) PrintReceiptLine(state, line);
}

void PrintFooter(PrinterState& state)
{
    for (const std::string& line : state.layout.footer)
        if (!line.empty()) PrintReceiptLine(state, line);
}

Reply OpenReceipt(PrinterState& state, const std::string& data, bool isReturn)
{
    // The fields are operator code, password and till number.
    const std::vector<std::string> fields = SplitFields(data, ',');
    if (fields.size() != 3) return SyntaxError();
    const int operatorCode = ParseNumber(fields[0]);
    ParseNumber(fields[2]);  // till number: read, not kept
    // The mode checks come after the syntax check: no receipt of either kind open, ShiftExpired
    // false, room in the journal, and a matching operator password.
    if (state.receipt.open || state.serviceReceipt.open || ShiftExpired(state)) return NotAllowedInMode();
    if (state.journal.lines.size() >= state.journal.capacity) return NotAllowedInMode();
    if (!OperatorPasswordMatches(state, operatorCode, fields[1])) return NotAllowedInMode();
    // Returns before the shift is opened or any number is taken, so nothing is used up when
    // printing is not possible.
    if (!CanPrint(state)) return {};

    // The shift is opened first so that shiftStart, copied when the receipt closes, is this
    // shift's start.
    OpenShiftIfNeeded(state);
    FiscalReceipt& receipt = state.receipt;
    receipt = FiscalReceipt{};
    receipt.open = true;
    receipt.isReturn = isReturn;
    receipt.operatorCode = operatorCode;
    // receipt.number is the document number; the printed receipt number comes from a separate
    // counter that fiscal and return receipts share.
    receipt.number = BeginDocument(state);
    const int receiptNumber = ++state.documents.lastFiscalReceipt;
    PrintHeader(state);
    PrintReceiptLine(state, Cp1251(isReturn ? "ЧЕК ВОЗВРАТА № " : "ФИСКАЛЬНЫЙ ЧЕК № ") + std::to_string(receiptNumber));
    PrintReceiptLine(state, TapeRow(Cp1251("КАССИР ") + std::to_string(operatorCode),
                                    Cp1251("ДОК. № ") + std::to_string(receipt.number)));
    return {};
}

void AddPayments(PaymentSums& into, const PaymentSums& amounts, int sign)
{
    for (int t = 0; t < kPaymentTypeCount; ++t) into[t] += sign * amounts[t];
}

void AddTaxGroups(TaxGroupSums& into, const TaxGroupSums& amounts, int sign)
{
    for (int g = 0; g < kTaxGroupCount; ++g) into[g] += sign * amounts[g];
}

// Books a closed receipt into the day totals (sign +1), or takes it out again (-1).
void BookReceipt(PrinterState& state, const ClosedReceipt& receipt, int sign)
{
    // The drawer moves with payment type 0, cash, already net of change: a sale adds it, a return
    // takes it out, and sign -1 undoes each.
    DayTotals& totals = state.dayTotals;
    if (receipt.isReturn) {
        AddPayments(totals.returnsByPaymentType, receipt.payments, sign);
        AddTaxGroups(totals.returnsByTaxGroup, receipt.byTaxGroup, sign);
        totals.returnReceipts += sign;
        totals.cashInDrawer -= sign * receipt.payments[0];
    } else {
        AddPayments(totals.salesByPaymentType, receipt.payments, sign);
        AddTaxGroups(totals.salesByTaxGroup, receipt.byTaxGroup, sign);
        totals.fiscalReceipts += sign;
        totals.cashInDrawer += sign * receipt.payments[0];
    }
}

void CountDepartments(PrinterState& state, const FiscalReceipt& receipt)
{
    for (const SaleLine& line : receipt.items) {
        // Department 0, or any number above kDepartmentCount, names no department; 1..24 index the
        // array from 0.
        if (line.department < 1 || line.department > kDepartmentCount) continue;
        Department& department = state.masterData.departments[line.department - 1];
        ++department.totalSales;
        if (receipt.isReturn) {
            department.returnSum += line.total;
        } else {
            ++department.salesCount;
            department.receiptSum += line.total;
        }
    }
}

void Archive(PrinterState& state, ClosedReceipt closed)
{
    std::vector<ClosedReceipt>& kept = state.archive.receipts;
    // Once 200 are kept the oldest receipt is dropped, and it can then be neither annulled nor
    // duplicated.
    if (kept.size() >= ReceiptArchive::kMaxKept) kept.erase(kept.begin());
    kept.push_back(std::move(closed));
}

}  // namespace

Reply OpenFiscalReceipt(PrinterState& state, const std::string& data) { return OpenReceipt(state, data, false); }

Reply OpenReturnReceipt(PrinterState& state, const std::string& data) { return OpenReceipt(state, data, true); }

Reply CloseFiscalReceipt(PrinterState& state, const std::string&)
{
    FiscalReceipt& receipt = state.receipt;
    // Payment must cover the sum; any amount paid above the sum becomes change.
    if (!receipt.open || receipt.paid < receipt.sum) return NotAllowedInMode();
    if (!CanPrint(state)) return {};

    // Printed only when nothing was paid, which the check above allows only for a sum of zero or
    // less.
    if (receipt.paid == 0) PrintReceiptLine(state, TapeRow(Cp1251("ИТОГ"), Money(state, receipt.sum)));
    const Amount change = receipt.paid - receipt.sum;
    if (change > 0) PrintReceiptLine(state, TapeRow(Cp1251("СДАЧА"), Money(state, change)));
    PrintFooter(state);
    PrintReceiptLine(state, DateTimeLine(state));
    PrintReceiptLine(state, Cp1251("ФИСКАЛЬНЫЙ ЧЕК"));
    EndDocument(state);

    ClosedReceipt closed;
    closed.number = receipt.number;
    closed.isReturn = receipt.isReturn;
    closed.shiftStart = state.shift.start;
    closed.payments = receipt.payments;
    // Paying 1500 in cash for a sum of 1000 leaves 1000 booked as cash.
    closed.payments[0] -= change;  // change is paid out of the cash taken
    closed.byTaxGroup = receipt.byTaxGroup;
    // Moving the lines is harmless here, because CountDepartments reads only items and the receipt
    // is reset below.
    closed.lines = std::move(receipt.lines);
    BookReceipt(state, closed, +1);
    CountDepartments(state, receipt);
    Archive(state, std::move(closed));
    receipt = FiscalReceipt{};
    return {};
}

Reply CancelReceipt(PrinterState& state, const std::string&)
{
    // Nothing is booked or archived; the document and receipt numbers taken when the receipt
    // opened stay used.
    if (!state.receipt.open) return NotAllowedInMode();
    if (!CanPrint(state)) return {};
    PrintReceiptLine(state, Cp1251("ЧЕК АННУЛИРОВАН"));
    EndDocument(state);
    state.receipt = FiscalReceipt{};
    return {};
}

Reply AnnulDocument(PrinterState& state, const std::string& data)
{
    const std::vector<std::string> fields = SplitFields(data, ',');
    // The fields are operator "1", that operator's password, and the document number of a closed
    // receipt.
    if (fields.size() != 3 || fields[0] != kAnnulOperator) return SyntaxError();
    const int number = ParseNumber(fields[2]);
    if (state.receipt.open || state.serviceReceipt.open) return NotAllowedInMode();
    if (!OperatorPasswordMatches(state, 1, fields[1])) return NotAllowedInMode();
    auto& kept = state.archive.receipts;
    const auto found =
        std::find_if(kept.begin(), kept.end(), [&](const ClosedReceipt& r) { return r.number == number; });
    // Only a receipt of the present shift that is not yet annulled qualifies: one closed in an
    // earlier shift carries that shift's start, which no longer matches.
    if (found == kept.end() || found->annulled || found->shiftStart != state.shift.start) return NotAllowedInMode();
    if (!CanPrint(state)) return {};

    BookReceipt(state, *found, -1);
    found->annulled = true;
    Amount sum = 0;
    // The printed sum is the receipt's total over its tax groups.
    for (Amount part : found->byTaxGroup) sum += part;
    BeginDocument(state);
    PrintLine(state, Cp1251("АННУЛИРОВАНИЕ ДОК. № ") + std::to_string(number));
    PrintLine(state, TapeRow(Cp1251("СУММА"), Money(state, sum)));
    PrintLine(state, DateTimeLine(state));
    EndDocument(state);
    return {};
}

Reply PrintDuplicate(PrinterState& state, const std::string& data)
{
    if (data != "1") return SyntaxError();
    // Only the latest archived receipt can be duplicated, and only once.
    if (state.receipt.open || state.serviceReceipt.open || state.archive.receipts.empty()) return NotAllowedInMode();
    ClosedReceipt& last = state.archive.receipts.back();
    if (last.duplicatePrinted) return NotAllowedInMode();
    if (!CanPrint(state)) return {};
    last.duplicatePrinted = true;
    BeginDocument(state);
    PrintLine(state, Cp1251("ДУБЛИКАТ"));
    for (const std::string& line : last.lines) PrintLine(state, line);
    PrintLine(state, Cp1251("ДУБЛИКАТ"));
    EndDocument(state);
    return {};
}

void RegisterReceiptCommands(CommandTable& table)
{
    table.Register(cmd::kOpenFiscalReceipt, OpenFiscalReceipt);
    table.Register(cmd::kCloseFiscalReceipt, CloseFiscalReceipt);
    table.Register(cmd::kCancelReceipt, CancelReceipt);
    table.Register(cmd::kAnnulDocument, AnnulDocument);
    table.Register(cmd::kOpenReturnReceipt, OpenReturnReceipt);
    table.Register(cmd::kPrintDuplicate, PrintDuplicate);
}

}  // namespace emu
