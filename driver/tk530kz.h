#pragma once

#include "com_port.h"
#include "cprinter.h"
#include "status_bits.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Which program the driver is built into: the utility keeps a few older command forms
// and pauses after a time-out, a NAK and a SYN.
enum class DriverBuild { Component, Utility };

// How a command decides that it succeeded.
enum class SuccessRule {
    Standard,      // a valid reply without the printer's error sign (flag 5)
    ExchangeOnly,  // any valid reply
};

using PrinterErrorCode = int32_t;

// One fiscal printer on one serial port.
class TK530KZ : public CPrinter {
public:
    explicit TK530KZ(DriverBuild build = DriverBuild::Component);
    ~TK530KZ() override;

    TK530KZ(const TK530KZ&) = delete;
    TK530KZ& operator=(const TK530KZ&) = delete;

    // Printer interface.
    bool IsOpen() override;
    bool OpenPort(int portNumber, int baud) override;
    bool CheckPrinter() override;
    bool CashInOut(int32_t value, double amount) override;
    bool ReadCashSum(double& sum) override;
    bool Beep(int frequency, int duration) override;
    bool PrintZReport() override;
    bool PrintXReport() override;
    bool PrintText(const std::u16string& text) override;

    // Frame exchange. Only a reply carrying the request's sequence and command bytes is taken;
    // what waits on the line before a request is sent answers an earlier one and is dropped.
    uint8_t NextSequence();
    bool ExchangeFrame(uint8_t* request, int n, std::string& reply);
    // One status exchange under the present sequence byte, so that no later request can be answered
    // from a reply the printer stored for an earlier program. ExchangeFrame runs it by itself before
    // the first request after the port opened; true once done on this opening of the port.
    bool BeginPortSession();

    // Result codes. GetErrorCode and GetLastErrorText are not pure reads: after a refused open or
    // close of a fiscal receipt they exchange a further frame, which changes lastCommand, the
    // status flags and fiscalizationAnswer.
    PrinterErrorCode GetErrorCode();
    static std::string GetErrorText(PrinterErrorCode code);
    std::string GetLastErrorText();

    // Status queries.
    bool GetStatusFP();
    bool FiscalTransactionsStatus(bool& open, int& items, double& receiptSum, double& paidSum);
    bool SessionSec(int& seconds);

    // Device information and service commands, customer display, paper, drawer and sound.
    // [family: information]
    // Reply data of the raw status command; empty when the exchange failed. Writes no log line.
    std::string GetStatusRaw();
    // Component build: mode 0 reads model, firmware, switches and serial number; any other mode
    // sets the name of operator `operatorNumber` (at most 30 bytes) and writes no log line.
    // On a Utility-build object every call is the reading form, as the utility knows no other.
    bool DiagnosticInfo(int mode, int operatorNumber, const std::string& name);
    // Utility build: the reading form (also usable on a Component-build object).
    bool DiagnosticInfo();
    bool GetLastPrintedDocNumber(int& number);
    // receipts is -1 on TK650 models, whose reply has no such field; the sums are not scaled.
    bool GetLastFiscalRecordInfo(std::string& record, int& receipts, float& daySales, float& dayTaxes,
                                 std::string& date);
    bool FreeFieldsByFiscalMemory(int& count);
    bool ServiceClearEJ();
    bool ServiceClearRAM();

    // Customer display (the names keep the spelling of the log texts). Succeed on any valid reply.
    bool DisplayClear();
    bool DispalyUpper(const std::string& text);
    bool DispalyLower(const std::string& text);
    bool DispalyFree(const std::string& text);

    // Paper, cash drawer and sound. Succeed on any valid reply.
    bool FeedPaper(int lines);
    bool CutPaper();
    // number <= 0 sends no drawer number.
    bool OpenCashDrawer(int number);
    // The buzzer command behind the printer interface's Beep; 0 means 294 Hz / 125 ms.
    bool BeepCommand(int frequency, int duration);

    // Shift, sales and fiscal-memory reports, electronic journal.
    // [family: reports]
    // '1' is the Z report (closes the shift), '3' the X report.
    bool DailyFinancialReport(char option);
    // from and to as DDMMYY; a reply "f" is a refusal.
    bool ReportOnTaxRates(const std::string& from, const std::string& to);
    bool OperatorReport();
    bool ReportByArticle(const std::string& option);
    // The ten fields as the printer sends them: eight payment-type sums (not scaled), the last
    // fiscal record, the next receipt number. Untouched on failure.
    bool DailyReportByTypesOfPayment(std::string& cash, std::string& credit, std::string& debitCard,
                                     std::string& cheque, std::string& additional1, std::string& additional2,
                                     std::string& additional3, std::string& additional4, std::string& lastFiscalRecord,
                                     std::string& nextReceiptNumber);
    // Component build: true prints the department report, false the operator report.
    // On a Utility-build object the department report is always printed.
    bool DepartmentReport(bool departments);
    // Utility build: the department report (also usable on a Component-build object).
    bool DepartmentReport();
    // The day's amounts of tax groups 1..5, scaled by the decimals. Untouched on failure.
    bool AmountOfSavingsPerDay(double& tax1, double& tax2, double& tax3, double& tax4, double& tax5);
    bool PrintDiagnostic();

    // Fiscal-memory reports over a range of shifts; `extra` is glued in front of `from`.
    // The password is never logged.
    bool FullFiscalReportByDate(const std::string& password, const std::string& extra, const std::string& from,
                                const std::string& to);
    bool ReduceFiscalReportByDate(const std::string& password, const std::string& extra, const std::string& from,
                                  const std::string& to);
    bool FullFiscalReportByNumber(const std::string& password, const std::string& extra, int from, int to);
    bool ReduceFiscalReportByNumber(const std::string& password, const std::string& extra, int from, int to);

    // Electronic journal: "PL" prints it, "E" clears it. Succeed on any valid reply.
    bool EJ(const std::string& option);
    bool PrintEJ();
    // Journal print, journal clear, Z report; stops at the first failed step, and also when the
    // printer refused to print the journal, so that an unprinted journal is never cleared.
    bool ZReportSequence();

    // Fiscal, return and service receipts, sales, payments, free text, bar codes, cash in and out.
    // [family: receipts]
    // Fiscal and return receipts. The operator password travels in the frame but is never logged.
    bool OpenFiscalInv(int operatorCode, const std::string& operatorPassword, int tillNumber);
    // Also closes a return receipt.
    bool CloseFiscalInv();
    // Component build: a document number > 0 annuls that document, else the open receipt is
    // cancelled; the operator arguments are not sent. On a Utility-build object every call
    // cancels the open receipt, as the utility knows no annulment.
    bool CancelFiscalInv(int operatorCode, const std::string& operatorPassword, int documentNumber);
    // Utility build: cancels the open receipt (also usable on a Component-build object).
    bool CancelFiscalInv();
    // Succeeds on any valid reply.
    bool OpenBackInv(int operatorCode, const std::string& operatorPassword, int tillNumber);
    bool PrintDuplicateInv();

    // Sales, discounts, subtotal and payment. Amounts go out with the device decimals.
    // A sale line: two text lines of at most 36 characters each; a department <= 0 is not sent;
    // a non-zero discount is an amount when sumDiscount is set, else a percentage; the bar-code
    // field "^" is sent as is, any other non-empty text after '#'. On a Utility-build object the
    // bar-code field is never sent.
    bool RegisterSale(const std::u16string& line1, const std::u16string& line2, int department,
                      const std::string& taxGroup, double price, double quantity, bool sumDiscount, double discount,
                      const std::string& barCode);
    // Utility build: the sale line without a bar-code field (also usable on a Component-build object).
    bool RegisterSale(const std::u16string& line1, const std::u16string& line2, int department,
                      const std::string& taxGroup, double price, double quantity, bool sumDiscount, double discount);
    // A sale line whose amount the caller has formatted.
    bool RegisterSaleDisp(const std::string& text, int department, const std::string& taxGroup,
                          const std::string& amount);
    // The flag texts are sent only by the Utility build. subtotal is untouched on failure.
    bool Subtotal(const std::string& flag1, const std::string& flag2, bool sumDiscount, double discount,
                  double& subtotal);
    // A payment; result gets the amount the printer reports (negative after a 'D' reply) and is
    // untouched on failure or an empty reply. A reply beginning with 'F' is a refusal.
    bool Total(const std::string& line1, const std::string& line2, const std::string& paymentType, double amount,
               double& result);

    // Service receipts, free text, bar codes and journal reading (none of the OpenServiceInv
    // forms of the Component build writes a command log line).
    // Component build: number 9999 prints a journal report (text: the selection, empty for the
    // printer's own), 10000 reads journal records into the log folder file named by text, any
    // other number opens a service receipt for operator `number` with password `text`.
    // On a Utility-build object every call is the utility's plain open.
    bool OpenServiceInv(int number, const std::string& text);
    // Utility build: opens a service receipt without data (also usable on a Component-build object).
    bool OpenServiceInv();
    // number := 0, then the printer's reply on success.
    bool CloseServiceInv(int& number);
    bool PrintFreeTextInServiceInv(const std::string& text);
    bool PrintFreeTextInFiscalInv(const std::string& text);
    bool PrintBarCode(int type, const std::string& data);
    // Succeeds on any valid reply.
    bool PrintReportEJ1C(const std::string& selection);

    // Cash in (amount > 0), cash out (amount < 0) or only the figures (amount 0). The outputs are
    // written on success only; exitCode "F" means the printer declined the movement.
    // Component build: '1', text1, the fixed password, amount. Utility build: by model, either
    // text1, text2, amount (TK650) or the amount with the header and footer lines.
    bool ParishOrConsumption(const std::string& text1, const std::string& text2, double amount,
                             const std::u16string& headerLines, const std::u16string& footerLines,
                             std::string& exitCode, double& cashSum, double& cashInTotal, double& cashOutTotal);

    // Print setup, program switches, logo, tax rates, taxpayer numbers, operators, departments,
    // payment types, date and time.
    // [family: setup]
    // Header lines "0".."5", footer lines "6", "7", options "C", "N", "X", "F", "L"; item "I"
    // reads one back. Succeeds on any valid reply; the reply is untouched on failure.
    bool PrintSetup(const std::string& item, const std::string& text, std::string& reply);
    bool GetLogoPrinting(bool& enabled, int& height);
    bool SetLogoPrinting(bool enabled, int height);

    // The eight program switches as last read by DiagnosticInfo. Writing them is refused (result
    // code 7, nothing sent) until DiagnosticInfo has read them.
    bool SwitchPrg(bool write);
    bool GetEJShortInfo(bool& on);
    bool GetTransparentDisplay(bool& on);
    bool GetDisplayCP1251(bool& on);
    bool SetEJShortInfo(bool on);
    bool SetTransparentDisplay(bool on);
    bool SetDisplayCP1251(bool on);
    int BaudFromSwitches();
    // A rate other than the eight of the speed code returns false and sends nothing.
    bool SwitchesFromBaud(int baud);

    // Logo rows: hex text to the printer; read back as '0' for a set bit, '1' for a clear one.
    bool PrgGraphicLogo(int row, const std::string& hex);
    // A pair that is not hex reads as 0; on a Utility-build object it throws
    // std::invalid_argument, as the utility's integer conversion does.
    bool getGraphicLogo(int row, std::string& pixels);

    // The tax-rate record; GetTaxRates sets `decimals`. The rounding code travels only on
    // models whose name contains "TK650".
    bool GetTaxRates(std::string& decimalsText, std::string& rounding, bool& enabledA, bool& enabledB, bool& enabledV,
                     bool& enabledG, std::string& rateA, std::string& rateB, std::string& rateV, std::string& rateG);
    bool SetTaxRates(int decimalsCount, const std::string& rounding, const std::string& rateA, const std::string& rateB,
                     const std::string& rateV, const std::string& rateG);

    // Taxpayer numbers and fiscalisation. The tax-inspector passwords are logged as "****".
    bool SetManufacturersSerialNumber(const std::string& serial);
    bool GetRNNAndRNM(std::string& rnn, std::string& rnm);
    bool SetRNNAndRNM(const std::string& rnn, const std::string& rnm);
    bool Fiscalization(const std::string& newPassword, const std::string& serial, std::string& reply);
    bool reFiscalization(const std::string& oldPassword, const std::string& newPassword, const std::string& rnn,
                         const std::string& rnm, std::string& reply);

    // Operators, departments, payment types, clock.
    bool SetOperatorPassword(const std::string& operatorNumber, const std::string& operatorPassword,
                             const std::string& newPassword);
    bool SetOperatorName(const std::string& operatorNumber, const std::string& operatorPassword,
                         const std::string& name);
    bool SetDepartmentName(int department, const std::u16string& line1, const std::u16string& line2);
    // The sums are as the printer sends them, not scaled by the decimals.
    bool GetDepartmentInfo(int department, int& salesCount, float& sum1, int& count2, float& sum2,
                           std::u16string& line1, std::u16string& line2);
    // Index 1..4 is payment type 'I'..'L'. An empty name reads the stored name into it.
    bool SetAddTypesOfPayment(uint8_t index, std::u16string& name);
    // Date "dd-mm-yy", time "hh:mm:ss".
    bool SetDateTime(const std::string& date, const std::string& time);
    // The year is the printer's two digits.
    bool GetDateTime(int16_t& day, int16_t& month, int16_t& year, int16_t& hour, int16_t& minute, int16_t& second);

    // --- fields ---
    int32_t transportError = 0;
    uint8_t receiveBuffer[255] = {};
    uint8_t sequence = 0x20;
    uint8_t lastCommand = 0;
    uint8_t programSwitches[8] = {};
    // Set once DiagnosticInfo has read the switches: writing them back before would program
    // arbitrary switches, which decide the printer's port speed.
    bool programSwitchesRead = false;
    bool sessionSecLogging = true;
    std::string fiscalizationAnswer = "this";
    std::string modelName = "none";
    std::string firmwareVersion;
    std::string serialNumber;
    std::string password;
    std::unique_ptr<ComPort> port;
    std::unique_ptr<StatusBits> statusBits;

    const DriverBuild build;
    // The pause of the utility's build; replaceable so tests need not sleep.
    std::function<void(int milliseconds)> pause;
    // How long one exchange keeps waiting while the printer sends SYN. A printer sends SYN while
    // it prints, and a full fiscal-memory report or a journal print runs for minutes; a line that
    // sends nothing but SYN for longer than this (default 30 minutes) ends the exchange; past it,
    // stray bytes lead to no further attempt either.
    int exchangeTimeLimitMs = 30 * 60 * 1000;
    // The port opening (ComPort::openings) on which BeginPortSession last succeeded.
    uint32_t sessionOpening = 0;

    static constexpr int kMaxDataBytes = 219;

protected:
    // The command pattern: frame the command and its data, exchange, apply the success rule.
    bool Transact(uint8_t command, std::string_view data, SuccessRule rule, std::string& reply);
    // Writes the command's log line with the derived result code.
    void LogOutcome(const std::string& logText, bool ok);
    // Caller data a field cannot hold: nothing is sent, result code 6, the log line written.
    bool RefuseData(const std::string& logText);
    // A reply whose fields are out of range: the outputs stay untouched, result code 5.
    void RefuseReply();
    // Transact, then parse on success (or always, when parseAlways), then log.
    bool RunCommand(uint8_t command, std::string_view data, SuccessRule rule, const std::string& logText,
                    const std::function<void(std::string& reply)>& parse = {}, bool parseAlways = false);

private:
    enum class FrameOutcome {
        Valid,
        Bad,    // wrong checksum or impossible length
        Torn,   // stopped arriving for one read time-out
        Stale,  // sound, but another sequence byte or (when given) command byte
    };
    // Up to five attempts under the present sequence byte.
    bool ExchangeAttempts(uint8_t* request, int n, std::string& reply, bool sameCommand);
    FrameOutcome ReceiveFrame(std::string& reply, uint8_t seq, std::optional<uint8_t> command);
    bool WithinTimeLimit(std::chrono::steady_clock::time_point started) const;
    // Reads and drops until one read time-out passes in silence.
    void AwaitQuietLine();
    void PauseAfterFailure();
};
