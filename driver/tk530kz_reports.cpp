/*
 * Runs the printer's report commands. For the reports that return figures it splits the reply into
 * the caller's outputs. Most methods are one RunCommand call under the standard success rule, with
 * text fields passed through FieldText before sending. Replies are parsed in a callback given to
 * RunCommand, which assigns comma-separated tokens in order to referenced outputs. Amounts read
 * back are divided by DecimalMultiplier(), so they follow the decimals the driver currently holds.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "error_sign.h"
#include "field_text.h"
#include "number_text.h"
#include "text_fields.h"

#include <array>
#include <functional>

bool TK530KZ::DailyFinancialReport(char option)
{
    // The option is sent as a single character; PrintXReport passes '3'.
    return RunCommand(kDailyFinancialReport, FieldText(std::string(1, option)), SuccessRule::Standard,
                      "DailyFinancialReport(); //");
}

bool TK530KZ::ReportOnTaxRates(const std::string& from, const std::string& to)
{
    // Both bounds are escaped as comma-separated fields, because a ',' inside either would move
    // the split between them.
    const std::string data =
        FieldText(from, FieldSyntax::CommaSeparated) + "," + FieldText(to, FieldSyntax::CommaSeparated);
    std::string reply;
    // A reply "f" is the printer's refusal, whatever the flags say.
    const bool ok = Transact(kReportOnTaxRates, data, SuccessRule::Standard, reply) && reply != "f";
    LogOutcome("ReportOnTaxRates(); //", ok);
    return ok;
}

bool TK530KZ::OperatorReport()
{
    return RunCommand(kOperatorReport, {}, SuccessRule::Standard, "OperatorReport(); //");
}

bool TK530KZ::ReportByArticle(const std::string& option)
{
    const std::string sent = FieldText(option);
    return RunCommand(kReportByArticle, sent, SuccessRule::Standard, "ReportByArticle(Option=" + sent + "); //");
}

bool TK530KZ::DailyReportByTypesOfPayment(std::string& cash, std::string& credit, std::string& debitCard,
                                          std::string& cheque, std::string& additional1, std::string& additional2,
                                          std::string& additional3, std::string& additional4,
                                          std::string& lastFiscalRecord, std::string& nextReceiptNumber)
{
    // The reference wrappers let one loop assign the ten outputs in reply order.
    const std::array<std::reference_wrapper<std::string>, 10> fields = {
        cash,        credit,      debitCard,   cheque,           additional1,
        additional2, additional3, additional4, lastFiscalRecord, nextReceiptNumber};
    return RunCommand(kReportByTypesOfPayment, {}, SuccessRule::Standard, "DailyReportByTypesOfPayment(); //",
                      [&](std::string& reply) {
                          // Anything after a tenth ',' is dropped; missing fields come out empty.
                          for (std::string& field : fields) field = TakeToken(reply, ',');
                      });
}

bool TK530KZ::DepartmentReport(bool departments)
{
    // The utility's build always prints the department report.
    const bool byDepartment = departments || build == DriverBuild::Utility;
    // Outside the utility build, passing false prints the operator report instead of the
    // department report.
    return RunCommand(byDepartment ? kDepartmentReport : kOperatorReport, {}, SuccessRule::Standard,
                      "DepartmentReport(); //");
}

// With no argument the department report is always printed.
bool TK530KZ::DepartmentReport() { return DepartmentReport(true); }

bool TK530KZ::AmountOfSavingsPerDay(double& tax1, double& tax2, double& tax3, double& tax4, double& tax5)
{
    const std::array<std::reference_wrapper<double>, 5> amounts = {tax1, tax2, tax3, tax4, tax5};
    return RunCommand(kAmountsPerDay, {}, SuccessRule::Standard, "AmountOfSavingsPerDay(); //",
                      [&](std::string& reply) {
                          // Five tokens are taken in order. With a multiplier of 100, a token
                          // "12345" becomes 123.45; a missing token yields whatever ParseDouble
                          // gives for empty text.
                          for (double& amount : amounts)
                              amount = ParseDouble(TakeToken(reply, ',')) / DecimalMultiplier();
                      });
}

bool TK530KZ::PrintDiagnostic()
{
    return RunCommand(kPrintDiagnostic, {}, SuccessRule::Standard, "PrintDiagnostic(); //");
}
