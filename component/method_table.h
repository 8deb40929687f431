/*
 * Declares the method table's row shape, its fixed length, two accessors and a Method enumeration
 * whose values are row indexes. MethodRows gives the names the host is shown and
 * MethodCompareNames the names a lookup matches. Both are in the same order, so a Method cast to
 * an integer indexes either one. kMethodCount is part of the span type, so the table in the source
 * must have exactly this many rows, and the enumeration must stay in step with it.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "name_index.h"

// Adding a method needs a new row in the table, a new enumerator with the next value, and a change
// to this count, or the table's definition no longer compiles.
inline constexpr int32_t kMethodCount = 79;

struct MethodRow {
    // The names the host is given.
    NamePair names;
    // The names FindMethod compares, where they differ from those given.
    NamePair compare;
    // The parameter count the host is told. In the table only CloseCheck and Total have 2; every
    // other row has 0.
    int32_t params;
};

std::span<const MethodRow, kMethodCount> MethodRows();
// The compared names in table order.
const std::vector<NamePair>& MethodCompareNames();

// Method indexes by English name.
enum class Method : int32_t {
    // Each value must equal the position of its row in the table. Spelling and letter case copy
    // the table's given English names exactly.
    CutCheck = 0,
    OpenSCheck = 1,
    CloseSCheck = 2,
    PrintBarCode = 3,
    GetECRStatus = 4,
    Connect = 5,
    ServerConnect = 6,
    Disconnect = 7,
    ServerDisconnect = 8,
    SetExchangeParam = 9,
    AddLD = 10,
    GetActiveLD = 11,
    DeleteLD = 12,
    LoadLD = 13,
    EnumLD = 14,
    SetActiveLD = 15,
    SetParamLD = 16,
    GetCountLD = 17,
    Beep = 18,
    ShowProperties = 19,
    WakeUpFR = 20,
    Buy = 21,
    ReturnBuy = 22,
    BuyEX = 23,
    ReturnBuyEX = 24,
    Sale = 25,
    SaleEx = 26,
    ReturnSale = 27,
    ReturnSaleEx = 28,
    Storno = 29,
    StornoEX = 30,
    CancelCheck = 31,
    CASHINCOME = 32,
    CASHOUTCOME = 33,
    GetSums = 34,
    CheckSubTotal = 35,
    CloseCheck = 36,
    GetExchangeParam = 37,
    GetParamLD = 38,
    LoadLineData = 39,
    LoadLineDataEX = 40,
    WideLoadLineData = 41,
    OpenCheck = 42,
    OpenRCheck = 43,
    REPEATDOCUMENT = 44,
    DampRequest = 45,
    Test = 46,
    OPENDRAWER = 47,
    PrintDepartmentReport = 48,
    PrintDocumentTitle = 49,
    PRINTOPERATIONREG = 50,
    PrintReportWithCleaning = 51,
    PrintReportWithoutCleaning = 52,
    PRINTString = 53,
    sPRINTString = 54,
    PRINTWIDEString = 55,
    PRINTStringWITHFONT = 56,
    GetLongSerialNumberAndLongRNM = 57,
    SetLongSerialNumber = 58,
    FiscalReportForDateSrange = 59,
    FiscalReportForSessionRange = 60,
    PrintTaxReport = 61,
    FeedDocument = 62,
    SaveRealProps = 63,
    GetRNNAndRNM = 64,
    DisplayClear = 65,
    DispalyUpper = 66,
    DispalyLower = 67,
    DispalyFree = 68,
    GetTaxRates = 69,
    Total = 70,
    CloseFCheck = 71,
    GetSumPayments = 72,
    GetFiscalTransactionsStatus = 73,
    SetDateTime = 74,
    SetStringHead = 75,
    SetStringTail = 76,
    GetLastError = 77,
    PrintReportEJ = 78,
};
