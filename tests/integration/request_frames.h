#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printer_emulator.h"

// What the host sent the emulator so far, frame by frame: the data bytes
// (between the command byte and 0x05) and the command bytes.
std::vector<std::string> RequestDataOf(const emu::PrinterEmulator& emulator);
std::vector<uint8_t> RequestCommandsOf(const emu::PrinterEmulator& emulator);
