/*
 * Handles the service-receipt, free-text, bar-code and electronic-journal commands of the emulated
 * printer, and registers them in the command table. The printing handlers check in a fixed order:
 * first the data, then whether the open documents allow the command, then CanPrint. Only after
 * that do they change state and print, so a refusal leaves the state as it was. Service receipts
 * and standalone bar codes go through BeginDocument, PrintLine and EndDocument, while text inside
 * an open fiscal receipt uses PrintReceiptLine. The journal reading list and its cursor are
 * shared: a reading command fills them, and each next-record command hands out one entry until
 * none remain.
 */
#include <algorithm>
#include <stdexcept>

#include "command_codes.h"
#include "data_fields.h"
#include "frame_codec.h"
#include "printed_document.h"
#include "printing.h"
#include "receipt_commands.h"
#include "receipt_model.h"
#include "report_text.h"
#include "setup_fields.h"
#include "tape_text.h"

namespace emu {

namespace {

constexpr std::size_t kMaxCode128 = 42;

// Checks a code against bar-code types 0 to 4 and refuses any other type. For example, type 3
// accepts "1234" (an even count of digits) but refuses "123", which type 4 accepts.
bool BarCodeFits(int type, const std::string& code)
{
    switch (type) {
    case 0:
        return IsDigits(code) && (code.size() == 7 || code.size() == 8);  // EAN8
    case 1:
        return IsDigits(code) && (code.size() == 12 || code.size() == 13);  // EAN13
    case 2:                                                                 // Code 128
        // Code 128 takes 1 to 42 printable ASCII characters, from space through tilde. Control
        // bytes fail, and so does any byte at or above 0x7F, because a signed char holding it is
        // negative and fails the first test.
        return !code.empty() && code.size() <= kMaxCode128 &&
               std::all_of(code.begin(), code.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    case 3:
        return IsDigits(code) && code.size() % 2 == 0;  // ITF: digits in pairs
    case 4:
        return IsDigits(code) && code.size() % 2 == 1;  // ITF, the check digit makes the pair
    default:
        return false;
    }
}

// Cuts the text to kMaxPrintedText bytes; substr with a count past the end returns the whole
// string, so short text is unchanged.
std::string PrintedText(const std::string& text) { return text.substr(0, kMaxPrintedText); }

// A journal selection: "" or "*" all documents, "*N" from N on, "N" one, "N-M" a range; a
// leading '<' is allowed.
struct Selection {
    int from = 0;
    int to = 0;  // 0: no upper end
};

// Throws std::invalid_argument for more than two bounds, or for a range whose start is below 1 or
// whose end is below its start. A single number gives from == to, because front() and back() are
// the same field: "7" selects document 7 only, while "3-5" selects documents 3 to 5.
Selection ParseSelection(std::string text)
{
    if (!text.empty() && text.front() == '<') text.erase(0, 1);
    Selection selection;
    // Both bounds stay 0, which SelectRecords reads as every document.
    if (text.empty() || text == "*") return selection;
    if (text.front() == '*') {
        selection.from = ParseNumber(text.substr(1));
        return selection;
    }
    const std::vector<std::string> bounds = SplitFields(text, '-');
    if (bounds.size() > 2) throw std::invalid_argument("selection");
    selection.from = ParseNumber(bounds.front());
    selection.to = ParseNumber(bounds.back());
    if (selection.from < 1 || selection.to < selection.from) throw std::invalid_argument("selection");
    return selection;
}

// The journal records of the selected documents, each "document,line": a record is never the
// bare "F" that ends a reading.
std::vector<std::string> SelectRecords(const ElectronicJournal& journal, const Selection& selection)
{
    std::vector<std::string> records;
    const auto& starts = journal.documentStarts;
    // documentStarts pairs each document number with the index of its first journal line. A
    // document's lines run up to the next document's first line, or to the end of the journal for
    // the last one.
    for (std::size_t d = 0; d < starts.size(); ++d) {
        const int number = starts[d].first;
        if (number < selection.from || (selection.to != 0 && number > selection.to)) continue;
        const std::size_t end = d + 1 < starts.size() ? starts[d + 1].second : journal.lines.size();
        // The bound on lines.size() stops at the journal's end even if a start index lies past it.
        // Each record gets its document number as a prefix and is cut to kMaxReplyData so that it
        // fits in one reply.
        for (std::size_t i = starts[d].second; i < end && i < journal.lines.size(); ++i)
            records.push_back((std::to_string(number) + "," + journal.lines[i]).substr(0, kMaxReplyData));
    }
    return records;
}

// "I": lines, documents, first and last document, and the printer's own choice of report: the
// journal from its first document on.
Reply JournalInfo(const PrinterState& state)
{
    const ElectronicJournal& journal = state.journal;
    // An empty journal reports 0 for both the first and the last document.
    const int first = journal.documentStarts.empty() ? 0 : journal.documentStarts.front().first;
    const int last = journal.documentStarts.empty() ? 0 : journal.documentStarts.back().first;
    return Reply{std::to_string(journal.lines.size()) + "," + std::to_string(journal.documentStarts.size()) + "," +
                     std::to_string(first) + "," + std::to_string(last) + "," + std::to_string(first),
                 {}};
}

// A copy of the selected documents on paper, not a document of the journal itself; "F" when
// none is selected.
Reply JournalReport(PrinterState& state, const std::string& selectionText)
{
    // The selection is parsed before the mode check, so a malformed selection throws even while a
    // receipt is open.
    const Selection selection = ParseSelection(selectionText);
    if (state.receipt.open || state.serviceReceipt.open) return NotAllowedInMode();
    const std::vector<std::string> records = SelectRecords(state.journal, selection);
    if (records.empty()) return Reply{"F", {}};
    if (!CanPrint(state)) return {};
    state.tape.Print(Cp1251("КОНТРОЛЬНАЯ ЛЕНТА"));
    // Each record's "number," prefix added by SelectRecords is cut off, so only the journal line
    // text is printed.
    for (const std::string& record : records) state.tape.Print(record.substr(record.find(',') + 1));
    state.tape.EndDocument();
    return Reply{"P", {}};
}

// Replaces any reading in progress with the selected records and rewinds the cursor. Unlike the
// report, it is allowed while a receipt is open and prints nothing. The reply is "F" when nothing
// is selected and "P,count" otherwise.
Reply JournalReading(PrinterState& state, const std::string& selectionText)
{
    ElectronicJournal& journal = state.journal;
    journal.reading = SelectRecords(journal, ParseSelection(selectionText));
    journal.nextRecord = 0;
    return Reply{journal.reading.empty() ? "F" : "P," + std::to_string(journal.reading.size()), {}};
}

// Hands out the record at the cursor and then advances it. Once every record has gone, it clears
// the reading and answers "F", so any further call also answers "F".
Reply JournalNextRecord(PrinterState& state)
{
    ElectronicJournal& journal = state.journal;
    if (journal.nextRecord >= journal.reading.size()) {
        journal.reading.clear();
        journal.nextRecord = 0;
        return Reply{"F", {}};
    }
    return Reply{journal.reading[journal.nextRecord++], {}};
}

}  // namespace

// Data is either empty, giving a receipt without a cashier line and with operator code 0, or
// exactly "code,password". A wrong field count is a syntax error, and a wrong password is answered
// as not allowed in mode, before the open-document check.
Reply OpenServiceReceipt(PrinterState& state, const std::string& data)
{
    int operatorCode = 0;
    if (!data.empty()) {
        const std::vector<std::string> fields = SplitFields(data, ',');
        if (fields.size() != 2) return SyntaxError();
        operatorCode = ParseNumber(fields[0]);
        if (!OperatorPasswordMatches(state, operatorCode, fields[1])) return NotAllowedInMode();
    }
    if (state.receipt.open || state.serviceReceipt.open) return NotAllowedInMode();
    if (!CanPrint(state)) return {};
    state.serviceReceipt.open = true;
    // BeginDocument supplies the number printed in the header and returned when the receipt
    // closes.
    state.serviceReceipt.number = BeginDocument(state);
    PrintLine(state, Cp1251("СЛУЖЕБНЫЙ ЧЕК"));
    // The cashier label is left out when the operator code is 0 or below.
    std::string who = operatorCode > 0 ? Cp1251("КАССИР ") + std::to_string(operatorCode) : std::string();
    PrintLine(state, TapeRow(who, Cp1251("ДОК. № ") + std::to_string(state.serviceReceipt.number)));
    return {};
}

Reply CloseServiceReceipt(PrinterState& state, const std::string&)
{
    if (!state.serviceReceipt.open) return NotAllowedInMode();
    if (!CanPrint(state)) return {};
    PrintLine(state, Cp1251("СЛУЖЕБНЫЙ ЧЕК"));
    EndDocument(state);
    // The number is read before the reset below, which restores the service receipt to its
    // defaults.
    const int number = state.serviceReceipt.number;
    state.serviceReceipt = ServiceReceipt{};
    return Reply{std::to_string(number), {}};
}

Reply FreeTextInServiceReceipt(PrinterState& state, const std::string& data)
{
    if (!state.serviceReceipt.open) return NotAllowedInMode();
    if (!CanPrint(state)) return {};
    PrintLine(state, PrintedText(data));
    return {};
}

Reply FreeTextInFiscalReceipt(PrinterState& state, const std::string& data)
{
    if (!state.receipt.open) return NotAllowedInMode();
    if (!CanPrint(state)) return {};
    PrintReceiptLine(state, PrintedText(data));
    return {};
}

// Data is "type,code", and the code is everything after the first comma, so a Code 128 text may
// itself contain commas.
Reply PrintBarCode(PrinterState& state, const std::string& data)
{
    const std::size_t comma = data.find(',');
    if (comma == std::string::npos) return SyntaxError();
    const int type = ParseNumber(data.substr(0, comma));
    const std::string code = data.substr(comma + 1);
    if (!BarCodeFits(type, code)) return SyntaxError();
    if (!CanPrint(state)) return {};
    // The bars are two '|' per code character plus four, capped at the tape width. A 13-digit
    // EAN13 gives 30 bars; a 42-character Code 128 gives 88, capped to 36.
    const std::string bars(std::min(kTapeWidth, code.size() * 2 + 4), '|');
    // Inside an open fiscal or service receipt the bar code joins that document; otherwise it
    // becomes a document of its own.
    if (state.receipt.open) {
        PrintReceiptLine(state, bars);
        PrintReceiptLine(state, code);
    } else if (state.serviceReceipt.open) {
        PrintLine(state, bars);
        PrintLine(state, code);
    } else {
        BeginDocument(state);
        PrintLine(state, bars);
        PrintLine(state, code);
        EndDocument(state);
    }
    return {};
}

// Dispatches on the subcommand: "I" is info, "N" is the next record, "P,<sel" is a paper report
// and "R,sel" is a reading. Anything else, including "P," without '<', is a syntax error.
Reply Journal(PrinterState& state, const std::string& data)
{
    if (data == "I") return JournalInfo(state);
    if (data == "N") return JournalNextRecord(state);
    if (data.rfind("P,<", 0) == 0) return JournalReport(state, data.substr(3));
    if (data.rfind("R,", 0) == 0) return JournalReading(state, data.substr(2));
    return SyntaxError();
}

void RegisterServiceReceiptCommands(CommandTable& table)
{
    table.Register(cmd::kOpenServiceReceipt, OpenServiceReceipt);
    table.Register(cmd::kCloseServiceReceipt, CloseServiceReceipt);
    table.Register(cmd::kFreeTextInServiceReceipt, FreeTextInServiceReceipt);
    table.Register(cmd::kFreeTextInFiscalReceipt, FreeTextInFiscalReceipt);
    table.Register(cmd::kPrintBarCode, PrintBarCode);
    table.Register(cmd::kJournalRecords, Journal);
}

}  // namespace emu
