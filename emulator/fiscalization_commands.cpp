/*
 * Handles the serial number, the taxpayer numbers and the switch into fiscal mode, including later
 * re-registrations. One command byte covers both fiscalisation and re-registration, told apart by
 * field count. Each runs its own checks, then the shared CommonRefusal and PrintingRefusal, and
 * only when all of them pass does it change the registration and print a setup document. Refusal
 * codes travel as reply data together with the not-allowed flag, through Answer.
 */
#include "fiscalization_commands.h"

#include <algorithm>

#include "command_codes.h"
#include "data_fields.h"
#include "setup_document.h"
#include "setup_fields.h"
#include "setup_guards.h"
#include "tape_text.h"

namespace emu {

namespace {

constexpr std::size_t kMaxSerialNumber = 16;
constexpr std::size_t kMaxTaxNumber = 12;
constexpr std::size_t kMaxPassword = 8;

// Accepts 1 to 16 ASCII letters or digits, nothing else.
bool IsSerialNumber(const std::string& text)
{
    return !text.empty() && text.size() <= kMaxSerialNumber && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

Reply Answer(const char* code)
{
    // Keeps the not-allowed flag and adds the code as data for the host to read.
    Reply reply = NotAllowedInMode();
    reply.data = code;
    return reply;
}

// The refusals shared by fiscalisation and re-registration, "" when none applies.
const char* CommonRefusal(const PrinterState& state)
{
    // The checks run in a fixed order and the first one that fails decides the code, so an open
    // document hides any later condition.
    if (AnyDocumentOpen(state)) return "5";
    if (ReceiptsSinceZReport(state)) return "6";
    if (!state.taxRates.programmed) return "7";
    if (std::none_of(state.taxRates.enabled.begin(), state.taxRates.enabled.end(), [](bool on) { return on; }))
        return "8";
    if (state.flags.Test(kFlagClockNotSet) || state.flags.Test(kFlagFiscalMemoryReadOnly)) return "9";
    return "";
}

void PrintRegistration(PrinterState& state, const char* title)
{
    const FiscalRegistration& registration = state.registration;
    std::vector<std::string> lines{Cp1251(title), TapeRow(Cp1251("ЗН"), state.identity.serialNumber),
                                   TapeRow(Cp1251("РНН"), registration.rnn), TapeRow(Cp1251("РНМ"), registration.rnm)};
    // The re-registration row appears only from the first re-registration on.
    if (registration.reRegistrations > 0)
        lines.push_back(TapeRow(Cp1251("ПЕРЕРЕГИСТРАЦИЯ №"), std::to_string(registration.reRegistrations)));
    lines.push_back(Cp1251("ФИСКАЛЬНЫЙ РЕЖИМ"));
    PrintSetupDocument(state, lines);
}

Reply SetSerialNumber(PrinterState& state, const std::string& data)
{
    if (!IsSerialNumber(data)) return SyntaxError();
    // The serial number is part of the fiscal record: fixed once the printer is fiscal.
    if (state.registration.fiscalMode) return Reply{"F", {}};
    state.identity.serialNumber = data;
    return Reply{"P", {}};
}

Reply GetTaxNumbers(PrinterState& state, const std::string&)
{
    // Empty numbers give just ",".
    return Reply{state.registration.rnn + "," + state.registration.rnm, {}};
}

Reply SetTaxNumbers(PrinterState& state, const std::string& data)
{
    const auto fields = ExpectFields(data, 2);
    const std::string& rnn = CheckDigits(fields[0], kMaxTaxNumber);
    const std::string& rnm = CheckDigits(fields[1], kMaxTaxNumber);
    // A fiscal printer changes its numbers only by re-registration.
    if (state.registration.fiscalMode || AnyDocumentOpen(state)) return NotAllowedInMode();
    state.registration.rnn = rnn;
    state.registration.rnm = rnm;
    return {};
}

// password, serial number
Reply Fiscalize(PrinterState& state, const std::vector<std::string>& fields)
{
    const std::string& password = CheckDigits(fields[0], kMaxPassword);
    const std::string& serial = fields[1];
    FiscalRegistration& registration = state.registration;
    // These two cases answer with the plain flag and no code.
    if (registration.fiscalMode || registration.rnn.empty()) return NotAllowedInMode();
    if (state.identity.serialNumber.empty()) return Answer("3");
    if (serial != state.identity.serialNumber) return Answer("4");
    if (const char* refusal = CommonRefusal(state); *refusal) return Answer(refusal);
    if (const auto refusal = PrintingRefusal(state)) return *refusal;
    // The state is set before printing because PrintRegistration reads the new registration.
    registration.fiscalMode = true;
    registration.inspectorPassword = password;
    PrintRegistration(state, "ФИСКАЛИЗАЦИЯ");
    return Reply{"0", {}};
}

// new password, old password, RNN, RNM
Reply ReRegister(PrinterState& state, const std::vector<std::string>& fields)
{
    const std::string& newPassword = CheckDigits(fields[0], kMaxPassword);
    const std::string& oldPassword = CheckDigits(fields[1], kMaxPassword);
    const std::string& rnn = CheckDigits(fields[2], kMaxTaxNumber);
    const std::string& rnm = CheckDigits(fields[3], kMaxTaxNumber);
    FiscalRegistration& registration = state.registration;
    if (!registration.fiscalMode) return NotAllowedInMode();
    // The limit check comes before the password test, so a printer at its limit answers "2" even
    // to a wrong password.
    if (registration.reRegistrations >= registration.reRegistrationLimit) return Answer("2");
    if (oldPassword != registration.inspectorPassword) return Answer("3");
    if (const char* refusal = CommonRefusal(state); *refusal) return Answer(refusal);
    if (const auto refusal = PrintingRefusal(state)) return *refusal;
    registration.rnn = rnn;
    registration.rnm = rnm;
    registration.inspectorPassword = newPassword;
    // Counting up before printing makes the document show the new number, e.g. 1 on the first
    // re-registration.
    ++registration.reRegistrations;
    PrintRegistration(state, "ПЕРЕРЕГИСТРАЦИЯ");
    return Reply{"0", {}};
}

Reply FiscalizeCommand(PrinterState& state, const std::string& data)
{
    const auto fields = SplitFields(data);
    // Two fields fiscalise and four re-register; any other count is a syntax error.
    if (fields.size() == 2) return Fiscalize(state, fields);
    if (fields.size() == 4) return ReRegister(state, fields);
    return SyntaxError();
}

}  // namespace

void RegisterFiscalizationCommands(CommandTable& table)
{
    table.Register(cmd::kSetSerialNumber, SetSerialNumber);
    table.Register(cmd::kGetTaxNumbers, GetTaxNumbers);
    table.Register(cmd::kSetTaxNumbers, SetTaxNumbers);
    table.Register(cmd::kFiscalize, FiscalizeCommand);
}

}  // namespace emu
