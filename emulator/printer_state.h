#pragma once
// What the emulated printer remembers. Each family of commands keeps its fields in a struct of
// its own below and adds the flags it implies in Status().
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

struct SaleLine {
  std::string text;  // cp1251 bytes as received
  char taxGroup = 0;
  Amount price = 0;
  std::int64_t quantityMilli = 1000;
  Amount total = 0;
};

struct FiscalReceipt {
  bool open = false;
  bool isReturn = false;
  std::vector<SaleLine> items;
  Amount sum = 0;
  Amount paid = 0;
};

struct PrinterState {
  // Conditions that have no model of their own (clock not set, fiscal-memory faults, ...).
  StatusFlags flags;
  DeviceConditions device;
  PrinterClock clock;
  ShiftState shift;
  FiscalReceipt receipt;

  // Flags as the next reply reports them: the bare flags plus those the model implies.
  StatusFlags Status() const;
};

// Seconds the present shift has lasted by the printer's clock; 0 when no shift is open.
std::int64_t SecondsSinceShiftStart(const PrinterState& state);

}  // namespace emu
