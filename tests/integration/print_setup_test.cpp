#include "ansi_text.h"
#include "printer_fixture.h"

#include "expected_texts.h"

namespace {

using PrintSetup = PrinterFixture;

TEST_F(PrintSetup, SendsTheItemDirectlyFollowedByTheTextAndStoresIt)
{
    const std::string shop = WideToAnsi(u"ТОО Ромашка, Алматы");
    const struct {
        std::string item;
        std::string text;
    } cases[] = {{"0", shop}, {"5", "Line 6"}, {"6", "Thank you"}, {"7", ""}};
    for (const auto& c : cases) {
        std::string reply = "untouched";
        EXPECT_TRUE(device->PrintSetup(c.item, c.text, reply));
        EXPECT_EQ(LastRequestData(), c.item + c.text);
        EXPECT_EQ(LastLogLine(), "PrintSetup(Item=" + c.item + ",Text=" + c.text + "); //OK=0 OK");
        EXPECT_TRUE(device->PrintSetup("I", c.item, reply));
        EXPECT_EQ(reply, c.text) << "read back item " << c.item;
    }
    emulator.WithState([&](emu::PrinterState& s) {
        EXPECT_EQ(s.layout.header[0], shop);
        EXPECT_EQ(s.layout.header[5], "Line 6");
        EXPECT_EQ(s.layout.footer[0], "Thank you");
    });
}

TEST_F(PrintSetup, OptionsReadBackTheirFirstCharacterAndTheDrawerOptionIsReversed)
{
    const struct {
        std::string item;
        std::string text;
        bool (*on)(const emu::ReceiptLayout&);
        bool expected;
    } cases[] = {
        {"C", "0", [](const emu::ReceiptLayout& l) { return l.autoCut; }, false},
        {"N", "1", [](const emu::ReceiptLayout& l) { return l.departmentNames; }, true},
        {"X", "0", [](const emu::ReceiptLayout& l) { return l.autoDrawer; }, true},
        {"X", "1", [](const emu::ReceiptLayout& l) { return l.autoDrawer; }, false},
        {"F", "1", [](const emu::ReceiptLayout& l) { return l.smallFont; }, true},
    };
    for (const auto& c : cases) {
        std::string reply;
        ASSERT_TRUE(device->PrintSetup(c.item, c.text, reply));
        EXPECT_EQ(emulator.WithState([&](emu::PrinterState& s) { return c.on(s.layout); }), c.expected)
            << c.item << c.text;
        ASSERT_TRUE(device->PrintSetup("I", c.item, reply));
        EXPECT_EQ(reply.substr(0, 1), c.text);
    }
}

TEST_F(PrintSetup, LogoPrintingSendsTheHeightAlsoWhenSwitchedOff)
{
    const struct {
        bool enabled;
        int height;
        std::string data;
    } cases[] = {{true, 120, "L1,120"}, {false, 0, "L0,0"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(device->SetLogoPrinting(c.enabled, c.height));
        EXPECT_EQ(LastRequestData(), c.data);
        EXPECT_EQ(device->GetErrorCode(), 0);
        bool enabled = !c.enabled;
        int height = -1;
        ASSERT_TRUE(device->GetLogoPrinting(enabled, height));
        EXPECT_EQ(LastRequestData(), "IL");
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(height, c.height);
    }
    EXPECT_EQ(LastLogLine(), "PrintSetup(Item=I,Text=L); //OK=0 OK");
}

TEST_F(PrintSetup, ALogoHigherThanThePrinterKeepsIsRefused)
{
    EXPECT_TRUE(device->SetLogoPrinting(true, emu::kLogoRows + 1));
    EXPECT_EQ(device->GetErrorCode(), 4);
    EXPECT_FALSE(emulator.WithState([](emu::PrinterState& s) { return s.layout.logoPrinting; }));
}

TEST_F(PrintSetup, ARefusedSettingStillCountsAsSuccessAndShowsInTheResultCode)
{
    std::string reply = "untouched";
    EXPECT_TRUE(device->PrintSetup("Q", "1", reply));
    EXPECT_EQ(device->GetErrorCode(), 4);
    EXPECT_EQ(LastLogLine(), "PrintSetup(Item=Q,Text=1); //OK=4 " + ExpectedText(4));

    emulator.WithState([](emu::PrinterState& s) { s.receipt.open = true; });
    EXPECT_TRUE(device->PrintSetup("0", "New header", reply));
    EXPECT_EQ(device->GetErrorCode(), 505);
    EXPECT_EQ(emulator.WithState([](emu::PrinterState& s) { return s.layout.header[0]; }), "");
}

TEST_F(PrintSetup, CallerTextCannotBreakTheFrameOrAddALine)
{
    std::string reply;
    ASSERT_TRUE(device->PrintSetup("1",
                                   std::string("a\tb\nc\x03"
                                               "d\x01"
                                               "e",
                                               9),
                                   reply));
    EXPECT_EQ(LastRequestData(), "1a b c d e");
    EXPECT_EQ(device->GetErrorCode(), 0);
}

TEST_F(PrintSetup, AFailedExchangeLeavesTheOutputsAsTheyWere)
{
    device->port->Close();
    std::string reply = "untouched";
    EXPECT_FALSE(device->PrintSetup("I", "0", reply));
    EXPECT_EQ(reply, "untouched");
    bool enabled = true;
    int height = 7;
    EXPECT_FALSE(device->GetLogoPrinting(enabled, height));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(height, 7);
    EXPECT_EQ(LastLogLine(), "PrintSetup(Item=I,Text=L); //ERROR=103 " + ExpectedText(103));
}

}  // namespace
