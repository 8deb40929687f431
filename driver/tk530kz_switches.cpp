/*
 * Keeps the printer's program switches in the programSwitches array and writes them as a string of
 * '0' and '1'. Getters only read the cached array and never talk to the printer. Setters change
 * one position and then write the whole array through SwitchPrg(true). Writes are refused until
 * programSwitchesRead is set, so a read must come first. Three positions form a speed code that
 * indexes kSpeedRates.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "result_codes.h"

#include <array>

namespace {

// Index into programSwitches of the positions with a meaning (position p is index p - 1).
constexpr int kSpeedBit0 = 0;
constexpr int kSpeedBit1 = 1;
constexpr int kSpeedBit2 = 2;
constexpr int kDisplayCP1251 = 4;
constexpr int kTransparentDisplay = 5;
constexpr int kEJShortInfo = 6;

// Baud rate of each speed code 0..7.
constexpr std::array<int, 8> kSpeedRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

}  // namespace

bool TK530KZ::SwitchPrg(bool write)
{
    std::string text;
    if (write) {
        // Each flag becomes one character, in array order.
        for (uint8_t flag : programSwitches) text += flag ? '1' : '0';
        if (!programSwitchesRead) {
            // Unknown switches written back would set an arbitrary port speed.
            transportError = ResultCode::kSwitchesNotRead;
            LogOutcome("SwitchPrg(" + text + "); //", false);
            return false;
        }
    }
    // With write false, the command goes out with empty data.
    return RunCommand(kSwitchCommand, text, SuccessRule::ExchangeOnly, "SwitchPrg(" + text + "); //");
}

bool TK530KZ::GetEJShortInfo(bool& on)
{
    on = programSwitches[kEJShortInfo];
    return true;
}

bool TK530KZ::GetTransparentDisplay(bool& on)
{
    on = programSwitches[kTransparentDisplay];
    return true;
}

bool TK530KZ::GetDisplayCP1251(bool& on)
{
    on = programSwitches[kDisplayCP1251];
    return true;
}

bool TK530KZ::SetEJShortInfo(bool on)
{
    programSwitches[kEJShortInfo] = on;
    return SwitchPrg(true);
}

bool TK530KZ::SetTransparentDisplay(bool on)
{
    programSwitches[kTransparentDisplay] = on;
    return SwitchPrg(true);
}

bool TK530KZ::SetDisplayCP1251(bool on)
{
    programSwitches[kDisplayCP1251] = on;
    return SwitchPrg(true);
}

int TK530KZ::BaudFromSwitches()
{
    // Positions 3, 2 and 1 are bits 2, 1 and 0 of the speed code. Values 1, 0, 1 give code 5,
    // which is 38400 baud.
    const int code = 4 * (programSwitches[kSpeedBit2] != 0) + 2 * (programSwitches[kSpeedBit1] != 0) +
                     (programSwitches[kSpeedBit0] != 0);
    return kSpeedRates[code];
}

bool TK530KZ::SwitchesFromBaud(int baud)
{
    for (int code = 0; code < static_cast<int>(kSpeedRates.size()); ++code) {
        if (kSpeedRates[code] != baud) continue;
        programSwitches[kSpeedBit0] = (code & 1) != 0;
        programSwitches[kSpeedBit1] = (code & 2) != 0;
        programSwitches[kSpeedBit2] = (code & 4) != 0;
        return SwitchPrg(true);
    }
    // A baud rate missing from the table changes no switch and fails without an exchange.
    return false;
}
