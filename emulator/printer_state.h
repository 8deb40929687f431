#pragma once
// What the emulated printer remembers. Each family of commands keeps its fields in a struct of
// its own below and adds the flags it implies in Status().
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

// The tax-rate record (command 'S'): decimals of all amounts, groups А..Г with their rates.
struct TaxRates {
    int decimals = 2;
    int rounding = 1;        // 1..9; only TK650 models send and read it
    bool programmed = true;  // false: a printer whose rates were never set
    // Groups А..Г; Д is the group without tax and always enabled.
    std::array<bool, 4> enabled{true, true, true, true};
    std::array<Amount, 4> rates{1200, 1200, 0, 0};  // hundredths of a percent: 1200 is 12.00 %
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
    // Document number and index of its first line, for each document in the journal.
    std::vector<std::pair<int, std::size_t>> documentStarts;
    std::size_t capacity = 50000;  // lines
    bool printed = false;          // flag 14: printed since the last line was added
    // Records selected by the reading command, handed out one by one.
    std::vector<std::string> reading;
    std::size_t nextRecord = 0;
};

// Receipt header and footer lines and print options (command '+').
struct ReceiptLayout {
    std::array<std::string, 6> header;
    std::array<std::string, 2> footer;
    bool autoCut = true;
    bool departmentNames = false;
    bool autoDrawer = true;
    bool smallFont = false;
    bool logoPrinting = false;
    int logoHeight = 0;  // pixel rows printed
};

// The graphic logo, one row of pixels per entry, bit 7 of a byte the leftmost pixel. A row is
// as wide as the 80 mm print head, 576 dots.
inline constexpr int kLogoRows = 128;
inline constexpr int kLogoRowBytes = 72;
struct LogoImage {
    std::array<std::array<std::uint8_t, kLogoRowBytes>, kLogoRows> rows{};
};

// The eight program switches, as '1'/'0' in positions 1..8; positions 1..3 are the port speed
// code, least significant first ("111" is 115200 baud).
struct ProgramSwitches {
    std::string text = "11100000";
};

inline constexpr int kOperatorCount = 24;
inline constexpr int kDepartmentCount = 24;
inline constexpr int kAdditionalPaymentTypes = 4;  // I, J, K, L
inline constexpr const char* kFactoryOperatorPassword = "6284";

struct Operator {
    std::string password = kFactoryOperatorPassword;
    std::string name;
};

// A department's names and its counters since the last Z report.
struct Department {
    std::string line1;
    std::string line2;
    int salesCount = 0;
    Amount receiptSum = 0;
    int totalSales = 0;
    Amount returnSum = 0;
};

// Operators, departments and the names of the additional payment types.
struct MasterData {
    std::array<Operator, kOperatorCount> operators;
    std::array<Department, kDepartmentCount> departments;
    std::array<std::string, kAdditionalPaymentTypes> paymentNames;
};

// What fiscalisation writes into the fiscal memory: taxpayer numbers, fiscal mode, the tax
// inspector's password and the re-registrations.
struct FiscalRegistration {
    std::string rnn;
    std::string rnm;
    bool fiscalMode = false;  // flag 43
    std::string inspectorPassword;
    int reRegistrations = 0;
    int reRegistrationLimit = 8;
};

// Who the printer says it is (diagnostic information). Models whose name contains "TK650"
// answer a few commands in an older form.
struct PrinterIdentity {
    std::string modelName = "TK530KZ";
    std::string firmwareVersion = "3.02KZ";
    std::string firmwareChecksum = "5A1C";
    std::string serialNumber = "ZK10000001";
};

// The customer display: two lines of kDisplayWidth characters.
inline constexpr std::size_t kDisplayWidth = 20;
struct CustomerDisplay {
    bool connected = true;  // flag 3 when not
    std::string upper;
    std::string lower;
};

struct Beep {
    int hertz = 0;
    int milliseconds = 0;
};

// Cutter, cash drawer and buzzer: what they did, for the tests to see.
struct Mechanics {
    int cuts = 0;
    int drawerOpenings = 0;
    int lastDrawer = 0;  // 0 when the command named none
    std::vector<Beep> beeps;
};

// One record per Z report.
struct FiscalRecord {
    int number = 0;
    TimePoint date;
    int receipts = 0;  // fiscal receipts of the shift
    Amount sales = 0;
    Amount taxes = 0;
};

struct FiscalMemory {
    std::vector<FiscalRecord> records;
    int capacity = 1800;
    static constexpr int kNearlyFull = 50;  // flag 35 below this many free records

    int Free() const { return capacity - static_cast<int>(records.size()); }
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

    ReceiptLayout layout;
    LogoImage logo;
    ProgramSwitches switches;
    MasterData masterData;
    FiscalRegistration registration;

    PrinterIdentity identity;
    CustomerDisplay display;
    Mechanics mechanics;
    FiscalMemory fiscalMemory;

    // Flags as the next reply reports them: the bare flags plus those the model implies.
    StatusFlags Status() const;
};

// Seconds the present shift has lasted by the printer's clock; 0 when no shift is open.
std::int64_t SecondsSinceShiftStart(const PrinterState& state);

}  // namespace emu
