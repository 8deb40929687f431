/*
 * Carries out each 1C method of the component on the printer object. Every input comes from the
 * device's members, set beforehand through properties, and results are left in members that the
 * getters read. Methods with the same action share a case, such as Connect and ServerConnect, or
 * the ten sale variants handed to RunSale. Only CloseCheck and Total read the parameter array,
 * through RunClosing. The logical-device methods go to their own functions, and four methods do
 * nothing here.
 */
#include "method_dispatch.h"

#include <cstdint>
#include <string>

#include "logical_device_methods.h"
#include "message_box.h"
#include "method_blocks.h"
#include "tk530kz1c.h"

namespace {

void Connect(TK530KZ1C& device)
{
    // When CheckPrinter fails the port is closed again, so Connected then reports S_FALSE.
    device.OpenPort(-1, -1);
    if (!device.CheckPrinter()) device.port->Close();
}

void FreeText(TK530KZ1C& device)
{
    // Without the receipt ribbon nothing is printed and no result code is set here.
    if (device.UseReceiptRibbon) device.PrintFreeTextInFiscalInv(device.StringForPrinting);
}

void FiscalReportByDates(TK530KZ1C& device)
{
    // ReportType picks the full report when set and the reduced one otherwise; both take the range
    // from FirstSessionDate and LastSessionDate.
    if (device.ReportType)
        device.FullFiscalReportByDate(device.password, "", device.FirstSessionDate, device.LastSessionDate);
    else
        device.ReduceFiscalReportByDate(device.password, "", device.FirstSessionDate, device.LastSessionDate);
}

void FiscalReportByNumbers(TK530KZ1C& device)
{
    // The same choice by ReportType, over the range FirstSessionNumber..LastSessionNumber.
    if (device.ReportType)
        device.FullFiscalReportByNumber(device.password, "", device.FirstSessionNumber, device.LastSessionNumber);
    else
        device.ReduceFiscalReportByNumber(device.password, "", device.FirstSessionNumber, device.LastSessionNumber);
}

// Header lines count from 0, footer lines from 6; a huge number must not overflow.
void PrintSetupLine(TK530KZ1C& device, int64_t line, const std::string& text)
{
    // The line number goes as decimal text, so 8 is sent as "8"; the printer's reply is read into
    // a local and dropped.
    std::string reply;
    device.PrintSetup(std::to_string(line), text, reply);
}

}  // namespace

// The device's current members are the inputs; params is read only for CloseCheck and Total.
void RunMethod(TK530KZ1C& device, Method method, SAFEARRAY** params)
{
    switch (method) {
    case Method::CutCheck:
        device.CutPaper();
        break;
    case Method::OpenSCheck:
        device.OpenServiceInv(device.OperatorNumber, device.password);
        break;
    case Method::CloseSCheck: {
        // The number that CloseServiceInv gives back goes into a local and is dropped.
        int number = 0;
        device.CloseServiceInv(number);
        break;
    }
    case Method::PrintBarCode:
        device.PrintBarCode(2, device.BarCode);
        break;
    case Method::GetECRStatus:
        device.QueryStatusAndDateTime();
        break;
    case Method::Connect:
    case Method::ServerConnect:
        // ServerConnect acts exactly as Connect on the local port, and ServerDisconnect exactly as
        // Disconnect.
        Connect(device);
        break;
    case Method::Disconnect:
    case Method::ServerDisconnect:
        device.port->Close();
        break;
    case Method::AddLD:
        // These methods act through the LD members, as logical_device_methods describes.
        AddLD(device);
        break;
    case Method::GetActiveLD:
        GetActiveLD(device);
        break;
    case Method::DeleteLD:
        DeleteLD(device);
        break;
    case Method::EnumLD:
        EnumLD(device);
        break;
    case Method::SetActiveLD:
        SetActiveLD(device);
        break;
    case Method::SetParamLD:
        SetParamLD(device);
        break;
    case Method::Beep:
        device.Beep(294, 125);
        break;
    case Method::ShowProperties:
        // ShowProperties and WakeUpFR only show an information box through the hook; nothing is
        // sent to the printer.
        ShowInfoMessage(u"Не реализовано воспользуйтесь тестовой утилитой.", u"Info");
        break;
    case Method::WakeUpFR:
        ShowInfoMessage(u"Не реализовано смотрите состояние либо коды ошибок.", u"Info");
        break;
    case Method::Buy:
    case Method::ReturnBuy:
    case Method::BuyEX:
    case Method::ReturnBuyEX:
    case Method::Sale:
    case Method::SaleEx:
    case Method::ReturnSale:
    case Method::ReturnSaleEx:
    case Method::Storno:
    case Method::StornoEX:
        // All ten sale-like methods share RunSale, which tells them apart only by the sign it
        // gives the price.
        RunSale(device, method);
        break;
    case Method::CancelCheck:
        // Cancels the document whose number was set beforehand through the DeleteDocNumber
        // property.
        device.CancelFiscalInv(device.OperatorNumber, device.password, device.DeleteDocNumber);
        break;
    case Method::CASHINCOME:
        RunCash(device, false);
        break;
    case Method::CASHOUTCOME:
        RunCash(device, true);
        break;
    case Method::GetSums:
        device.AmountOfSavingsPerDay(device.Tax1, device.Tax2, device.Tax3, device.Tax4, device.Tax5);
        break;
    case Method::CheckSubTotal:
        device.Subtotal("1", "0", true, device.Price, device.Summ1);
        break;
    case Method::CloseCheck:
        // CloseCheck and Total differ only in whether the receipt is closed after the payment.
        RunClosing(device, params, true);
        break;
    case Method::GetExchangeParam:
        GetExchangeParam(device);
        break;
    case Method::GetParamLD:
        GetParamLD(device);
        break;
    case Method::LoadLineData:
    case Method::LoadLineDataEX:
    case Method::WideLoadLineData:
        // The three line-data methods share one logo call with LineNumber and LineData.
        device.PrgGraphicLogo(device.LineNumber, device.LineData);
        break;
    case Method::OpenCheck:
    case Method::PrintDocumentTitle:
        // OpenCheck and PrintDocumentTitle open the same fiscal receipt;
        // Vexo1cDual::PrintDocumentTitle also makes this call directly.
        device.OpenFiscalInv(device.OperatorNumber, device.password, device.Department);
        break;
    case Method::OpenRCheck:
        device.OpenBackInv(device.OperatorNumber, device.password, device.Department);
        break;
    case Method::REPEATDOCUMENT:
        device.PrintDuplicateInv();
        break;
    case Method::DampRequest:
    case Method::Test:
        device.PrintDiagnostic();
        break;
    case Method::OPENDRAWER:
        device.OpenCashDrawer(1);
        break;
    case Method::PrintDepartmentReport:
        // The flag is the only difference from PRINTOPERATIONREG below.
        device.DepartmentReport(true);
        break;
    case Method::PRINTOPERATIONREG:
        device.DepartmentReport(false);
        break;
    case Method::PrintReportWithCleaning:
        // Journal print, clear, Z report; a journal the printer refused to print is not cleared.
        device.ZReportSequence();
        break;
    case Method::PrintReportWithoutCleaning:
    case Method::PrintTaxReport:
        // PrintReportWithoutCleaning and PrintTaxReport print the same report.
        device.DailyFinancialReport('3');
        break;
    case Method::PRINTString:
    case Method::PRINTWIDEString:
    case Method::PRINTStringWITHFONT:
        // The three print variants print the same plain text with no width or font difference, and
        // print only with the receipt ribbon.
        FreeText(device);
        break;
    case Method::sPRINTString:
        device.PrintFreeTextInServiceInv(device.StringForPrinting);
        break;
    case Method::GetLongSerialNumberAndLongRNM:
        device.GetRNNAndRNM(device.RNN, device.RNM);
        // Unlike GetRNNAndRNM, this also runs DiagnosticInfo after reading the numbers.
        device.DiagnosticInfo(0, 1, " ");
        break;
    case Method::SetLongSerialNumber:
        device.SetManufacturersSerialNumber(device.serialNumber);
        break;
    case Method::FiscalReportForDateSrange:
        FiscalReportByDates(device);
        break;
    case Method::FiscalReportForSessionRange:
        FiscalReportByNumbers(device);
        break;
    case Method::FeedDocument:
        // Feeds by StringQuantity, and only with the receipt ribbon.
        if (device.UseReceiptRibbon) device.FeedPaper(device.StringQuantity);
        break;
    case Method::GetRNNAndRNM:
        device.GetRNNAndRNM(device.RNN, device.RNM);
        break;
    case Method::DisplayClear:
        device.DisplayClear();
        break;
    case Method::DispalyUpper:
        device.DispalyUpper(device.StringForPrinting);
        break;
    case Method::DispalyLower:
        device.DispalyLower(device.StringForPrinting);
        break;
    case Method::DispalyFree:
        device.DispalyFree(device.StringForPrinting);
        break;
    case Method::GetTaxRates:
        RunGetTaxRates(device);
        break;
    case Method::Total:
        RunClosing(device, params, false);
        break;
    case Method::CloseFCheck:
        device.CloseFiscalInv();
        break;
    case Method::GetSumPayments:
        RunGetSumPayments(device);
        break;
    case Method::GetFiscalTransactionsStatus:
        // These are the members that the Opened, Items, Amount and Tender getters read.
        device.FiscalTransactionsStatus(device.OpenCheck, device.Items, device.Amount, device.Tender);
        break;
    case Method::SetDateTime:
        device.SetDateTime(device.Date, device.Time);
        break;
    case Method::SetStringHead:
        // Header lines take StringNumber as given.
        PrintSetupLine(device, device.StringNumber, device.StringHead);
        break;
    case Method::SetStringTail:
        PrintSetupLine(device, int64_t{device.StringNumber} + 6, device.StringTail);
        break;
    case Method::GetLastError:
        device.GetStatusRaw();
        break;
    case Method::PrintReportEJ:
        device.PrintReportEJ1C(device.StringForPrinting);
        break;
    case Method::SetExchangeParam:
    case Method::LoadLD:
    case Method::GetCountLD:
    case Method::SaveRealProps:
        // These four do nothing here; Vexo1cDual::LoadLD has its own body, which loads the
        // settings.
        break;
    }
}
