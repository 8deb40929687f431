/*
 * Sends the four fiscal-memory report commands, full or reduced, bounded either by dates or by
 * numbers. Each one builds its data with FiscalReportData and succeeds only under the standard
 * rule, so a reply carrying the error sign counts as failure.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "field_text.h"
#include "number_text.h"

namespace {

// password "," extra from "," to; each caller text stays inside its own field.
std::string FiscalReportData(const std::string& password, const std::string& extra, const std::string& from,
                             const std::string& to)
{
    const auto field = [](const std::string& text) { return FieldText(text, FieldSyntax::CommaSeparated); };
    // There is no comma between extra and from. With password "P", extra "1", from "0101" and to
    // "3101", the data is "P,10101,3101".
    return field(password) + "," + field(extra) + field(from) + "," + field(to);
}

}  // namespace

bool TK530KZ::FullFiscalReportByDate(const std::string& password, const std::string& extra, const std::string& from,
                                     const std::string& to)
{
    return RunCommand(kFullFiscalReportByDate, FiscalReportData(password, extra, from, to), SuccessRule::Standard,
                      "FullFiscalReportByDate(); //");
}

bool TK530KZ::ReduceFiscalReportByDate(const std::string& password, const std::string& extra, const std::string& from,
                                       const std::string& to)
{
    return RunCommand(kReduceFiscalReportByDate, FiscalReportData(password, extra, from, to), SuccessRule::Standard,
                      "ReduceFiscalReportByDate(); //");
}

bool TK530KZ::FullFiscalReportByNumber(const std::string& password, const std::string& extra, int from, int to)
{
    // The bounds go as plain decimal text: 5 and 12 become "5" and "12".
    return RunCommand(kFullFiscalReportByNumber, FiscalReportData(password, extra, IntToStr(from), IntToStr(to)),
                      SuccessRule::Standard, "FullFiscalReportByNumber(); //");
}

bool TK530KZ::ReduceFiscalReportByNumber(const std::string& password, const std::string& extra, int from, int to)
{
    return RunCommand(kReduceFiscalReportByNumber, FiscalReportData(password, extra, IntToStr(from), IntToStr(to)),
                      SuccessRule::Standard, "ReduceFiscalReportByNumber(); //");
}
