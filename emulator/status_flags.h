#pragma once
// The printer's 48 status flags; flag f travels as bit f % 8 of status byte f / 8.
#include <bitset>
#include <initializer_list>

#include "frame_codec.h"

namespace emu {

enum StatusFlag : int {
    kFlagSyntaxError = 0,
    kFlagInvalidCommand = 1,
    kFlagClockNotSet = 2,
    kFlagNoDisplay = 3,
    kFlagPrinterFault = 4,
    kFlagErrorSign = 5,  // derived: OR of kErrorSignSources
    kFlagReturnReceiptOpen = 6,
    kFlagSumOverflow = 8,
    kFlagNotAllowedInMode = 9,
    kFlagRamCleared = 10,
    kFlagBatteryLow = 11,
    kFlagRamDamaged = 12,
    kFlagCoverOpen = 13,
    kFlagJournalPrinted = 14,
    kFlagPaperOut = 16,
    kFlagPaperLow = 17,
    kFlagJournalFull = 18,
    kFlagFiscalReceiptOpen = 19,
    kFlagJournalNearlyFull = 20,
    kFlagServiceReceiptOpen = 21,
    kFlagJournalNotEmpty = 22,
    kFlagSwitch1 = 24,  // switches 1..7 are flags 24..30
    kFlagFiscalMemoryWriteError = 32,
    kFlagTaxNumbersSet = 33,
    kFlagSerialNumberSet = 34,
    kFlagFiscalMemoryNearlyFull = 35,
    kFlagFiscalMemoryFull = 36,
    kFlagFiscalMemoryErrorSign = 37,  // derived: OR of kFiscalMemoryErrorSources
    kFlagFiscalMemoryReadOnly = 40,
    kFlagFiscalMemoryFormatted = 41,
    kFlagFiscalMemoryLastWriteFailed = 42,
    kFlagFiscalMode = 43,
    kFlagTaxRateSet = 44,
};

inline constexpr int kStatusFlagCount = 48;
inline constexpr int kErrorSignSources[] = {kFlagSyntaxError,      kFlagInvalidCommand, kFlagPrinterFault,
                                            kFlagNotAllowedInMode, kFlagRamCleared,     kFlagBatteryLow,
                                            kFlagRamDamaged,       kFlagPaperOut};
inline constexpr int kFiscalMemoryErrorSources[] = {kFlagFiscalMemoryWriteError, kFlagFiscalMemoryFull,
                                                    kFlagFiscalMemoryReadOnly, kFlagFiscalMemoryLastWriteFailed};

class StatusFlags {
public:
    StatusFlags() = default;
    StatusFlags(std::initializer_list<int> flags);

    // Throws std::out_of_range for a flag outside 0..47.
    void Set(int flag, bool on = true);
    bool Test(int flag) const;
    bool Any() const { return bits_.any(); }

    StatusFlags& operator|=(const StatusFlags& other);
    friend bool operator==(const StatusFlags&, const StatusFlags&) = default;

    // The flags with the two summary signs (5 and 37) worked out from their sources.
    StatusFlags Resolved() const;
    // Status bytes S0..S5 as sent, summary signs included.
    StatusBytes Bytes() const;
    static StatusFlags FromBytes(const StatusBytes& bytes);

private:
    std::bitset<kStatusFlagCount> bits_;
};

}  // namespace emu
