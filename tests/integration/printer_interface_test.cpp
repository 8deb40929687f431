// The printer interface's slots, reached through CPrinter as the utility and the component do.
#include "printer_fixture.h"

#include "result_codes.h"

namespace {

using PrinterInterface = PrinterFixture;

constexpr uint8_t kDiagnosticInfo = 0x5A;
constexpr uint8_t kTaxRates = 0x53;

// A port that opens but cannot take the rate is not left open behind a false result.
TEST_F(PrinterInterface, OpenPortThatCannotBeConfiguredLeavesThePortClosed)
{
    CPrinter& printer = *device;
    EXPECT_FALSE(printer.OpenPort(kPort, 1234));
    EXPECT_FALSE(printer.IsOpen());
    EXPECT_FALSE(device->GetStatusFP());
    EXPECT_EQ(device->GetErrorCode(), ResultCode::kNoLink);
    EXPECT_TRUE(printer.OpenPort(-1, 115200));
    EXPECT_TRUE(printer.IsOpen());
}

TEST_F(PrinterInterface, CheckPrinterLoadsIdentityAndDecimals)
{
    CPrinter& printer = *device;
    ASSERT_TRUE(printer.CheckPrinter());
    EXPECT_EQ(RequestCommands(), (std::vector<uint8_t>{kDiagnosticInfo, kTaxRates}));
    EXPECT_NE(device->modelName, "none");
    EXPECT_FALSE(device->serialNumber.empty());
    EXPECT_EQ(printer.decimals, 2);
    EXPECT_EQ(printer.DecimalMultiplier(), 100.0f);
}

TEST_F(PrinterInterface, CheckPrinterSendsNoTaxRateQueryAfterARefusedDiagnostic)
{
    emulator.SetFlagsOnNextReply({0});
    EXPECT_FALSE(device->CheckPrinter());
    EXPECT_EQ(RequestCommands(), (std::vector<uint8_t>{kDiagnosticInfo}));
    EXPECT_EQ(device->decimals, 0);
}

TEST_F(PrinterInterface, ReportAndBeepSlotsSendTheirCommands)
{
    CPrinter& printer = *device;
    EXPECT_TRUE(printer.PrintXReport());
    EXPECT_EQ(RequestCommands().back(), 0x45);
    EXPECT_EQ(LastRequestData(), "3");
    EXPECT_TRUE(printer.Beep(0, 0));
    EXPECT_EQ(RequestCommands().back(), 0x50);
    EXPECT_EQ(LastRequestData(), "294,125");
    EXPECT_TRUE(printer.PrintZReport());
    EXPECT_EQ(RequestData(), (std::vector<std::string>{"3", "294,125", "PL", "E", "1"}));
}

TEST_F(PrinterInterface, PrintTextPrintsInTheOpenFiscalReceiptOnly)
{
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    const size_t before = RequestCommands().size();
    EXPECT_TRUE(device->PrintText(u"Спасибо"));
    const auto commands = RequestCommands();
    ASSERT_EQ(commands.size(), before + 1);
    EXPECT_EQ(commands.back(), 0x36);
    EXPECT_EQ(LastRequestData(), "\xD1\xEF\xE0\xF1\xE8\xE1\xEE");
}

}  // namespace
