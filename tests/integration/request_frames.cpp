/*
 * Cuts each recorded request frame by fixed positions. The command is at index 3. The data runs
 * from index 4 and stops before the 0x05, the four check bytes and the 0x03, which are 10 fixed
 * bytes in all. Frames too short for this are skipped.
 */
#include "request_frames.h"

std::vector<std::string> RequestDataOf(const emu::PrinterEmulator& emulator)
{
    std::vector<std::string> data;
    for (const auto& frame : emulator.Requests()) {
        // 0x01 LEN SEQ CMD data... 0x05 BCC(4) 0x03
        if (frame.size() >= 10) data.push_back(frame.substr(4, frame.size() - 10));
    }
    return data;
}

std::vector<uint8_t> RequestCommandsOf(const emu::PrinterEmulator& emulator)
{
    std::vector<uint8_t> commands;
    for (const auto& frame : emulator.Requests())
        if (frame.size() >= 4) commands.push_back(static_cast<uint8_t>(frame[3]));
    return commands;
}
