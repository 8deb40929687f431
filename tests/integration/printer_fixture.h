#pragma once

#include "printer_emulator.h"
#include "tk530kz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A driver device object talking to a fresh emulator over a pseudo-terminal that COM7 names.
// Each test gets its own port folder and log folder; pauses of the utility's build are counted,
// not slept.
class PrinterFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 7;

    void SetUp() override;
    void TearDown() override;

    // Replaces the device by one of the given build, opened on the same port.
    void UseBuild(DriverBuild build);
    // Opens a device of the given build on the emulator's port (the fixture's device is closed first).
    std::unique_ptr<TK530KZ> OpenDevice(DriverBuild build);

    // Data bytes (between CMD and 0x05) and command byte of the request frames received so far.
    std::vector<std::string> RequestData() const;
    std::vector<uint8_t> RequestCommands() const;
    std::string LastRequestData() const;

    // The log lines written so far without their "[timestamp] " prefix, across all log files.
    std::vector<std::string> LogLines() const;
    std::string LastLogLine() const;
    std::filesystem::path LogFolder() const { return folder / "logs"; }

    emu::PrinterEmulator emulator;
    std::unique_ptr<TK530KZ> device;
    std::filesystem::path folder;
    std::vector<int> pauses;
};
