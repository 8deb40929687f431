#pragma once

#include "com_port.h"
#include "cprinter.h"
#include "status_bits.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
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

    // Frame exchange.
    uint8_t NextSequence();
    bool ExchangeFrame(uint8_t* request, int n, std::string& reply);

    // Result codes.
    PrinterErrorCode GetErrorCode();
    static std::string GetErrorText(PrinterErrorCode code);
    std::string GetLastErrorText();

    // Status queries.
    bool GetStatusFP();
    bool FiscalTransactionsStatus(bool& open, int& items, double& receiptSum, double& paidSum);
    bool SessionSec(int& seconds);

    // Device information and service commands, customer display, paper, drawer and sound.
    // [family: information]

    // Shift, sales and fiscal-memory reports, electronic journal.
    // [family: reports]

    // Fiscal, return and service receipts, sales, payments, free text, bar codes, cash in and out.
    // [family: receipts]

    // Print setup, program switches, logo, tax rates, taxpayer numbers, operators, departments,
    // payment types, date and time.
    // [family: setup]

    // --- fields ---
    int32_t transportError = 0;
    uint8_t receiveBuffer[255] = {};
    uint8_t sequence = 0x20;
    uint8_t lastCommand = 0;
    uint8_t programSwitches[8] = {};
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
    // Upper bound of one exchange. A printer writing to its fiscal memory sends SYN for a few
    // seconds; one that sends SYN (or trickles a torn frame) for ever must not hang the caller.
    int exchangeTimeLimitMs = 20000;

    static constexpr int kMaxDataBytes = 219;

protected:
    // The command pattern: frame the command and its data, exchange, apply the success rule.
    bool Transact(uint8_t command, std::string_view data, SuccessRule rule, std::string& reply);
    // Writes the command's log line with the derived result code.
    void LogOutcome(const std::string& logText, bool ok);
    // Transact, then parse on success (or always, when parseAlways), then log.
    bool RunCommand(uint8_t command, std::string_view data, SuccessRule rule, const std::string& logText,
                    const std::function<void(std::string& reply)>& parse = {}, bool parseAlways = false);

private:
    bool ReceiveFrame(std::string& reply, std::chrono::steady_clock::time_point deadline);
    void PauseAfterFailure();
};
