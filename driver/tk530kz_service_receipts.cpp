/*
 * Opens and closes service receipts, prints free text and bar codes, and starts electronic-journal
 * operations. OpenServiceInv also serves as an entry point: numbers 9999 and 10000 go to the
 * journal report and reading sequences. Those sequences run their exchanges through a lambda that
 * wraps Transact on the journal command with the exchange-only rule.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "field_text.h"
#include "journal_sequences.h"
#include "number_text.h"

namespace {

constexpr int kJournalReportNumber = 9999;
constexpr int kJournalReadingNumber = 10000;

}  // namespace

bool TK530KZ::OpenServiceInv(int number, const std::string& text)
{
    // In the utility build, number and text are ignored and an empty open command is sent.
    if (build == DriverBuild::Utility) return OpenServiceInv();
    const JournalExchange journal = [this](const std::string& data, std::string& reply) {
        return Transact(kJournal, data, SuccessRule::ExchangeOnly, reply);
    };
    if (number == kJournalReportNumber) return RunJournalReport(journal, text);
    if (number == kJournalReadingNumber) return RunJournalReading(journal, text);
    std::string reply;
    // Other numbers send "<number>,<text>", with the text escaped for a comma-separated field.
    return Transact(kOpenServiceReceipt, IntToStr(number) + "," + FieldText(text, FieldSyntax::CommaSeparated),
                    SuccessRule::Standard, reply);
}

bool TK530KZ::OpenServiceInv()
{
    return RunCommand(kOpenServiceReceipt, {}, SuccessRule::Standard, "OpenServiceInv(); //");
}

bool TK530KZ::CloseServiceInv(int& number)
{
    // Cleared before the call, so the output starts from 0 whatever the exchange returns.
    number = 0;
    return RunCommand(kCloseServiceReceipt, {}, SuccessRule::Standard, "CloseServiceInv(); //",
                      [&](std::string& reply) { number = ParseInt(reply); });
}

bool TK530KZ::PrintFreeTextInServiceInv(const std::string& text)
{
    return RunCommand(kFreeTextInServiceReceipt, FieldText(text), SuccessRule::Standard,
                      "PrintFreeTextInServiceInv(); //");
}

bool TK530KZ::PrintFreeTextInFiscalInv(const std::string& text)
{
    return RunCommand(kFreeTextInFiscalReceipt, FieldText(text), SuccessRule::Standard,
                      "PrintFreeTextInFiscalInv(); //");
}

bool TK530KZ::PrintBarCode(int type, const std::string& data)
{
    return RunCommand(kPrintBarCode, IntToStr(type) + "," + FieldText(data), SuccessRule::Standard,
                      "PrintBarCode(); //");
}

bool TK530KZ::PrintReportEJ1C(const std::string& selection)
{
    // The selection is logged as typed; the log writer keeps each message on one line.
    return RunCommand(kJournal, "P,<" + FieldText(selection), SuccessRule::ExchangeOnly,
                      "PrintReportEJ1C(" + selection + "); //");
}
