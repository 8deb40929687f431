/*
 * Names the one-byte command codes that the emulator dispatches on. A handler is registered
 * against one of these names, as RegisterCashCommands does with kCashInOut. The codes are grouped
 * by purpose rather than by value, and no two names share a value.
 */
#pragma once
// Command bytes the emulator answers; each family adds its own.
#include <cstdint>

namespace emu::cmd {

// Every code in this header lies between 0x20 and 0x7F.
inline constexpr std::uint8_t kGetStatus = 0x4A;
inline constexpr std::uint8_t kFiscalTransactionsStatus = 0x4C;
inline constexpr std::uint8_t kSessionSeconds = 0x5D;

// Setup: print setup, switches, logo, tax rates, registration, operators, clock.
inline constexpr std::uint8_t kPrintSetup = 0x2B;
// kPrintSetup and kProgramSwitches sit close together at 0x2B and 0x29, while the rest of the
// setup group is spread across 0x3D to 0x73.
inline constexpr std::uint8_t kProgramSwitches = 0x29;
inline constexpr std::uint8_t kLogoRow = 0x73;
inline constexpr std::uint8_t kTaxRates = 0x53;
inline constexpr std::uint8_t kSetSerialNumber = 0x5B;
inline constexpr std::uint8_t kSetTaxNumbers = 0x62;
inline constexpr std::uint8_t kGetTaxNumbers = 0x63;
inline constexpr std::uint8_t kFiscalize = 0x48;
inline constexpr std::uint8_t kSetOperatorPassword = 0x65;
inline constexpr std::uint8_t kSetOperatorName = 0x66;
inline constexpr std::uint8_t kSetDepartmentName = 0x57;
inline constexpr std::uint8_t kGetDepartmentInfo = 0x58;
inline constexpr std::uint8_t kAdditionalPaymentType = 0x55;
inline constexpr std::uint8_t kSetDateTime = 0x3D;
inline constexpr std::uint8_t kGetDateTime = 0x3E;

// Device information and service commands.
inline constexpr std::uint8_t kStatusRaw = 0x20;
inline constexpr std::uint8_t kDiagnosticInfo = 0x5A;
inline constexpr std::uint8_t kLastPrintedDocNumber = 0x71;
inline constexpr std::uint8_t kLastFiscalRecordInfo = 0x40;
inline constexpr std::uint8_t kFreeFiscalMemoryRecords = 0x44;
// The two service clears take the top of the range, 0x7E and 0x7F.
inline constexpr std::uint8_t kServiceClearJournal = 0x7E;
inline constexpr std::uint8_t kServiceClearRam = 0x7F;

// Customer display.
inline constexpr std::uint8_t kDisplayClear = 0x21;
inline constexpr std::uint8_t kDisplayUpper = 0x2F;
inline constexpr std::uint8_t kDisplayLower = 0x23;
inline constexpr std::uint8_t kDisplayFree = 0x64;

// Paper, cash drawer and sound.
inline constexpr std::uint8_t kFeedPaper = 0x2C;
inline constexpr std::uint8_t kCutPaper = 0x2D;
inline constexpr std::uint8_t kOpenCashDrawer = 0x6A;
inline constexpr std::uint8_t kBeep = 0x50;

// Shift, sales and fiscal-memory reports.
inline constexpr std::uint8_t kDailyFinancialReport = 0x45;
inline constexpr std::uint8_t kReportOnTaxRates = 0x32;
inline constexpr std::uint8_t kOperatorReport = 0x69;
inline constexpr std::uint8_t kArticleReport = 0x6F;
inline constexpr std::uint8_t kDayTotalsByPaymentType = 0x6E;
inline constexpr std::uint8_t kDepartmentReport = 0x42;
inline constexpr std::uint8_t kDayTotalsByTaxGroup = 0x41;
inline constexpr std::uint8_t kPrintDiagnostic = 0x47;
// The fiscal-memory reports come in full and reduced forms, each by date or by number, as four
// separate codes rather than one code with an option.
inline constexpr std::uint8_t kFullFiscalReportByDate = 0x5E;
inline constexpr std::uint8_t kReducedFiscalReportByDate = 0x4F;
inline constexpr std::uint8_t kFullFiscalReportByNumber = 0x49;
inline constexpr std::uint8_t kReducedFiscalReportByNumber = 0x5F;

// Electronic journal.
inline constexpr std::uint8_t kJournal = 0x78;

// Receipts: fiscal, return and service receipts, sales, payment, free text, bar codes, cash.
inline constexpr std::uint8_t kOpenServiceReceipt = 0x26;
inline constexpr std::uint8_t kCloseServiceReceipt = 0x27;
inline constexpr std::uint8_t kFreeTextInServiceReceipt = 0x2A;
// The fiscal-receipt commands from 0x30 to 0x38 run consecutively from opening to closing, with
// sale, subtotal, payment, free text and annulment in between.
inline constexpr std::uint8_t kOpenFiscalReceipt = 0x30;
inline constexpr std::uint8_t kRegisterSale = 0x31;
inline constexpr std::uint8_t kSubtotal = 0x33;
inline constexpr std::uint8_t kRegisterSaleDisp = 0x34;
inline constexpr std::uint8_t kPayment = 0x35;
inline constexpr std::uint8_t kFreeTextInFiscalReceipt = 0x36;
inline constexpr std::uint8_t kAnnulDocument = 0x37;
inline constexpr std::uint8_t kCloseFiscalReceipt = 0x38;
inline constexpr std::uint8_t kCancelReceipt = 0x3C;
// kCashInOut is the code the emulator's cash handler registers under.
inline constexpr std::uint8_t kCashInOut = 0x46;
inline constexpr std::uint8_t kOpenReturnReceipt = 0x52;
inline constexpr std::uint8_t kPrintBarCode = 0x54;
inline constexpr std::uint8_t kPrintDuplicate = 0x6D;
inline constexpr std::uint8_t kJournalRecords = 0x77;  // journal query, report and reading

}  // namespace emu::cmd
