/*
 * Handles operator, department, payment-name and clock commands on the printer's master data. Each
 * setter checks its fields before it checks the mode. A bad field gives a syntax error, or a throw
 * from the field helpers. A wrong password or an open document gives the not-allowed answer, and
 * only then is state changed. Successful writes answer "P". GetDepartmentInfo answers "F" instead
 * of raising a syntax error.
 */
#include "operator_commands.h"

#include "command_codes.h"
#include "data_fields.h"
#include "setup_fields.h"
#include "decimal_text.h"
#include "printer_time.h"
#include "setup_guards.h"

namespace emu {

namespace {

constexpr std::size_t kMaxPassword = 8;
constexpr std::size_t kOperatorNameBytes = 30;
constexpr std::size_t kDepartmentLine1Bytes = 36;
constexpr std::size_t kDepartmentLine2Bytes = 46;
constexpr std::size_t kPaymentNameBytes = 31;

// Operators are numbered from 1 on the wire, so operator 1 is element 0.
Operator& OperatorOf(PrinterState& state, const std::string& number)
{
    return state.masterData.operators[ParseNumberIn(number, 1, kOperatorCount) - 1];
}

// operator, password, new password
Reply SetOperatorPassword(PrinterState& state, const std::string& data)
{
    const auto fields = ExpectFields(data, 3);
    Operator& op = OperatorOf(state, fields[0]);
    // The new password is checked for digits and length before the old one is compared, so
    // malformed input is refused even with a wrong password.
    const std::string& newPassword = CheckDigits(fields[2], kMaxPassword);
    if (fields[1] != op.password || AnyDocumentOpen(state)) return NotAllowedInMode();
    op.password = newPassword;
    return Reply{"P", {}};
}

// operator, password, name (the name runs to the end)
Reply SetOperatorName(PrinterState& state, const std::string& data)
{
    const auto fields = SplitFields(data);
    if (fields.size() < 3) return SyntaxError();
    Operator& op = OperatorOf(state, fields[0]);
    // The name is taken from the raw data past the first two fields and their commas, so it may
    // hold commas itself: "3,1234,Ivan, Jr" gives 1 + 4 + 2 = 7 and the name "Ivan, Jr".
    const std::string name = data.substr(fields[0].size() + fields[1].size() + 2);
    CheckLength(name, kOperatorNameBytes);
    if (fields[1] != op.password || AnyDocumentOpen(state)) return NotAllowedInMode();
    op.name = name;
    return Reply{"P", {}};
}

// department "," line 1 [LF line 2]
Reply SetDepartmentName(PrinterState& state, const std::string& data)
{
    // Only the first comma splits the command, so a department name may hold commas.
    const std::size_t comma = data.find(',');
    if (comma == std::string::npos) return SyntaxError();
    Department& department =
        state.masterData.departments[ParseNumberIn(data.substr(0, comma), 1, kDepartmentCount) - 1];
    const std::string names = data.substr(comma + 1);
    const std::size_t lf = names.find('\n');
    const std::string line1 = CheckLength(names.substr(0, lf), kDepartmentLine1Bytes);
    const std::string line2 = lf == std::string::npos ? "" : CheckLength(names.substr(lf + 1), kDepartmentLine2Bytes);
    // An empty first line is refused even when a second line follows, as in "5,\nTEXT".
    if (line1.empty()) return SyntaxError();
    if (AnyDocumentOpen(state)) return NotAllowedInMode();
    department.line1 = line1;
    department.line2 = line2;
    return Reply{"P", {}};
}

// "P", sales count, receipt sum, total sales, return sum, line 1 [LF line 2]; "F" for no such
// department.
Reply GetDepartmentInfo(PrinterState& state, const std::string& data)
{
    // A malformed number gets "F" and not a syntax error. The two-digit limit keeps stoi within
    // range.
    if (!IsDigits(data) || data.size() > 2) return Reply{"F", {}};
    const int number = std::stoi(data);
    // For example, "0" or any number above kDepartmentCount names no department.
    if (number < 1 || number > kDepartmentCount) return Reply{"F", {}};
    const Department& department = state.masterData.departments[number - 1];
    const int decimals = state.taxRates.decimals;
    std::string reply = "P," + std::to_string(department.salesCount) + "," +
                        FormatFixed(department.receiptSum, decimals) + "," + std::to_string(department.totalSales) +
                        "," + FormatFixed(department.returnSum, decimals) + "," + department.line1;
    if (!department.line2.empty()) reply += "\n" + department.line2;
    return Reply{reply, {}};
}

// letter I..L reads the name; letter "," name writes it.
Reply AdditionalPaymentType(PrinterState& state, const std::string& data)
{
    // The letters I..L select paymentNames[0..3]; for example, 'K' selects index 2.
    if (data.empty() || data[0] < 'I' || data[0] > 'L') return SyntaxError();
    std::string& name = state.masterData.paymentNames[data[0] - 'I'];
    // The letter alone reads the name. Anything after the letter must start with a comma.
    if (data.size() == 1) return Reply{name, {}};
    if (data[1] != ',') return SyntaxError();
    const std::string newName = CheckLength(data.substr(2), kPaymentNameBytes);
    // An empty name cannot be written, so "J," is a syntax error.
    if (newName.empty()) return SyntaxError();
    if (AnyDocumentOpen(state)) return NotAllowedInMode();
    name = newName;
    return Reply{"P", {}};
}

Reply SetDateTime(PrinterState& state, const std::string& data)
{
    const auto time = ParsePrinterDateTime(data);
    if (!time) return SyntaxError();
    // The fiscal memory's records must stay in order of time.
    const auto& records = state.fiscalMemory.records;
    if (AnyDocumentOpen(state) || (!records.empty() && *time < records.back().date)) return NotAllowedInMode();
    // Rounded up, so that the clock reads the time set, not a second less.
    state.clock.offset = std::chrono::ceil<std::chrono::seconds>(*time - state.clock.source());
    // Only an accepted time clears the clock-not-set flag. A refused one leaves it as it was.
    state.flags.Set(kFlagClockNotSet, false);
    return {};
}

// Reads the clock including the offset that SetDateTime stored.
Reply GetDateTime(PrinterState& state, const std::string&) { return Reply{PrinterDateTimeText(state.clock.Now()), {}}; }

}  // namespace

void RegisterOperatorCommands(CommandTable& table)
{
    table.Register(cmd::kSetOperatorPassword, SetOperatorPassword);
    table.Register(cmd::kSetOperatorName, SetOperatorName);
    table.Register(cmd::kSetDepartmentName, SetDepartmentName);
    table.Register(cmd::kGetDepartmentInfo, GetDepartmentInfo);
    table.Register(cmd::kAdditionalPaymentType, AdditionalPaymentType);
    table.Register(cmd::kSetDateTime, SetDateTime);
    table.Register(cmd::kGetDateTime, GetDateTime);
}

}  // namespace emu
