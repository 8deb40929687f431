#pragma once
// What the emulated printer remembers. Each family of commands keeps its fields in a struct of
// its own below and adds the flags it implies in Status().
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "paper_tape.h"
#include "status_flags.h"

namespace emu {

// Money as the printer counts it: whole units of 10^-decimals (1000 is 10.00 with 2 decimals).
using Amount = std::int64_t;
using TimePoint = std::chrono::system_clock::time_point;

struct PrinterClock {
  // Host time; tests replace it with a fixed one.
  std::function<TimePoint()> source = [] { return std::chrono::system_clock::now(); };
  // Printer time minus host time.
  std::chrono::seconds offset{0};

  TimePoint Now() const { return source() + offset; }
};

struct DeviceConditions {
  bool paperOut = false;   // flag 16
  bool paperLow = false;   // flag 17
  bool coverOpen = false;  // flag 13
};

struct ShiftState {
  std::optional<TimePoint> start;  // set while a shift is open
};

// Payment types in the order the day totals keep them: cash (P), credit (N), payment card (C),
// the fourth type (D), additional types 1..4 (I, J, K, L).
inline constexpr int kPaymentTypeCount = 8;
// Tax groups А..Д (cp1251 0xC0..0xC4).
inline constexpr int kTaxGroupCount = 5;
using PaymentSums = std::array<Amount, kPaymentTypeCount>;
using TaxGroupSums = std::array<Amount, kTaxGroupCount>;

// The tax-rate record as far as the receipts need it (decimals of all amounts, enabled groups).
struct TaxRates {
  int decimals = 2;
  // Groups А..Г; Д is the group without tax and always enabled.
  std::array<bool, 4> enabled{true, true, true, true};
};

struct SaleLine {
  std::string text;  // cp1251 bytes as received
  int taxGroup = 0;  // 0..4 for А..Д
  int department = 0;
  Amount price = 0;
  std::int64_t quantityMilli = 1000;
  Amount total = 0;  // after its own discount
};

// The open fiscal or return receipt.
struct FiscalReceipt {
  bool open = false;
  bool isReturn = false;
  int number = 0;  // document number
  int operatorCode = 0;
  std::vector<SaleLine> items;
  Amount sum = 0;  // after every discount
  Amount paid = 0;
  PaymentSums payments{};
  TaxGroupSums byTaxGroup{};
  std::vector<std::string> lines;  // printed so far, for the duplicate
};

// A receipt closed in the present shift, kept for annulment and the duplicate.
struct ClosedReceipt {
  int number = 0;
  bool isReturn = false;
  bool annulled = false;
  bool duplicatePrinted = false;
  std::optional<TimePoint> shiftStart;
  PaymentSums payments{};  // cash net of change
  TaxGroupSums byTaxGroup{};
  std::vector<std::string> lines;
};

struct ReceiptArchive {
  std::vector<ClosedReceipt> receipts;  // the latest last, at most kMaxKept
  static constexpr std::size_t kMaxKept = 200;
};

struct ServiceReceipt {
  bool open = false;
  int number = 0;
};

// Day totals since the last Z report, which clears all of them.
struct DayTotals {
  PaymentSums salesByPaymentType{};
  TaxGroupSums salesByTaxGroup{};  // after discounts
  PaymentSums returnsByPaymentType{};
  TaxGroupSums returnsByTaxGroup{};
  int fiscalReceipts = 0;
  int returnReceipts = 0;
  Amount cashInDrawer = 0;
  Amount serviceCashIn = 0;   // sum of the service cash-in commands
  Amount serviceCashOut = 0;  // sum of the service cash-out commands
};

// Every printed document has a number; fiscal and return receipts have a count of their own.
struct DocumentNumbers {
  int lastDocument = 0;
  int lastFiscalReceipt = 0;
};

// The lines of every document printed since the journal was last cleared.
struct ElectronicJournal {
  std::vector<std::string> lines;
  std::size_t capacity = 50000;  // lines
  bool printed = false;          // flag 14: printed since the last line was added
  // Records selected by the reading command, handed out one by one.
  std::vector<std::string> reading;
  std::size_t nextRecord = 0;
};

struct PrinterState {
  // Conditions that have no model of their own (clock not set, fiscal-memory faults, ...).
  StatusFlags flags;
  DeviceConditions device;
  PrinterClock clock;
  ShiftState shift;
  PaperTape tape;
  TaxRates taxRates;
  FiscalReceipt receipt;
  ReceiptArchive archive;
  ServiceReceipt serviceReceipt;
  DayTotals dayTotals;
  DocumentNumbers documents;
  ElectronicJournal journal;

  // Flags as the next reply reports them: the bare flags plus those the model implies.
  StatusFlags Status() const;
};

// Seconds the present shift has lasted by the printer's clock; 0 when no shift is open.
std::int64_t SecondsSinceShiftStart(const PrinterState& state);

}  // namespace emu
