#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "addin_host.h"
#include "printer_emulator.h"

// The component library loaded and driven by the host program's code, with the
// emulator on a pseudo-terminal that COM7 names, and the settings file and the
// device logs in a private folder.
class ComponentFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 7;

    void SetUp() override;
    void TearDown() override;

    // A new component in the same library, created and started.
    std::unique_ptr<AddinHost> StartComponent();
    // ComNumber := 7, then Connect; the result code.
    int32_t Connect(AddinHost& component);
    // Connects, then opens a fiscal receipt for operator 1 in department 1 (fatal when it fails).
    void OpenReceipt();
    // Text, price and quantity of a sale line, then the sale method.
    void Sell(const std::u16string& method, const std::u16string& text, double price, double quantity);

    // Data bytes and command bytes of the request frames received so far.
    std::vector<std::string> RequestData() const;
    std::vector<uint8_t> RequestCommands() const;
    // Data of the last request with this command byte ("" when none).
    std::string LastDataOf(uint8_t command) const;

    std::filesystem::path SettingsFile() const { return folder / "appdata" / "Harvek" / "Setup.ini"; }

    emu::PrinterEmulator emulator;
    std::filesystem::path folder;
    std::unique_ptr<AddinHost> host;
};

// Windows-1251 bytes of a text written in the test as UTF-8 Cyrillic.
std::string Cp1251(const std::u16string& text);
