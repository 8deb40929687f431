#include "printer_fixture.h"

#include "command_table.h"

#include <filesystem>

namespace {

using DecimalsGuard = PrinterFixture;

// A printer that refuses the tax-rate read answers without data; the decimals the device
// already knows must survive, or every amount sent afterwards would be scaled wrongly.
TEST_F(DecimalsGuard, ARefusedTaxRateReadKeepsTheKnownDecimals)
{
    emu::CommandTable table = emu::DefaultCommandTable();
    table.Register(0x53, [](emu::PrinterState&, const std::string&) { return emu::SyntaxError(); });
    emu::PrinterEmulator refusing(table);
    std::filesystem::create_symlink(refusing.Start(), folder / "ports" / "COM8");

    std::string decimalsText, rounding, a, b, v, g;
    bool enabledA = false, enabledB = false, enabledV = false, enabledG = false;
    ASSERT_TRUE(device->GetTaxRates(decimalsText, rounding, enabledA, enabledB, enabledV, enabledG, a, b, v, g));
    ASSERT_EQ(device->decimals, 2);

    ASSERT_TRUE(device->OpenPort(8, -1));
    EXPECT_TRUE(device->GetTaxRates(decimalsText, rounding, enabledA, enabledB, enabledV, enabledG, a, b, v, g));
    EXPECT_EQ(device->GetErrorCode(), 4);
    EXPECT_EQ(device->decimals, 2);
    device->port->Close();
}

}  // namespace
