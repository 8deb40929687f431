/*
 * Opens, closes, annuls and cancels fiscal and return receipts and prints duplicates, each with
 * one RunCommand call. The two opening commands share OperatorData for their operator fields.
 * Fiscal-receipt commands use the standard success rule, while return receipts and duplicates only
 * need the exchange to complete.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "field_text.h"
#include "fixed_password.h"
#include "number_text.h"

namespace {

// Operator code, password, till number. A ',' in the password would shift the till number.
std::string OperatorData(int operatorCode, const std::string& operatorPassword, int tillNumber)
{
    // For operator 1, password "0000" and till 2 this gives "1,0000,2".
    return IntToStr(operatorCode) + "," + FieldText(operatorPassword, FieldSyntax::CommaSeparated) + "," +
           IntToStr(tillNumber);
}

}  // namespace

bool TK530KZ::OpenFiscalInv(int operatorCode, const std::string& operatorPassword, int tillNumber)
{
    // The log masks the password as "****" but shows the operator code and till number.
    return RunCommand(
        kOpenFiscalReceipt, OperatorData(operatorCode, operatorPassword, tillNumber), SuccessRule::Standard,
        "OpenFiscalInv(OpCode=" + IntToStr(operatorCode) + ",OpPwd=****,TillNmb=" + IntToStr(tillNumber) + "); //");
}

bool TK530KZ::CloseFiscalInv()
{
    return RunCommand(kCloseFiscalReceipt, {}, SuccessRule::Standard, "CloseFiscalInv(); //");
}

bool TK530KZ::CancelFiscalInv(int, const std::string&, int documentNumber)
{
    // The utility build, or a document number of zero or below, falls back to a plain cancel of
    // the open receipt. Otherwise the document is annulled as operator 1 with the fixed password,
    // and the caller's operator code and password are ignored.
    if (build == DriverBuild::Utility || documentNumber <= 0) return CancelFiscalInv();
    const std::string data = "1," + std::string(kFixedOperatorPassword) + "," + IntToStr(documentNumber);
    return RunCommand(kAnnulDocument, data, SuccessRule::Standard, "CancelFiscalInv(); //");
}

bool TK530KZ::CancelFiscalInv()
{
    return RunCommand(kCancelReceipt, {}, SuccessRule::Standard, "CancelFiscalInv(); //");
}

bool TK530KZ::OpenBackInv(int operatorCode, const std::string& operatorPassword, int tillNumber)
{
    return RunCommand(kOpenReturnReceipt, OperatorData(operatorCode, operatorPassword, tillNumber),
                      SuccessRule::ExchangeOnly, "OpenBackInv(); //");
}

bool TK530KZ::PrintDuplicateInv()
{
    return RunCommand(kPrintDuplicate, "1", SuccessRule::ExchangeOnly, "PrintDuplicateInv(); //");
}
