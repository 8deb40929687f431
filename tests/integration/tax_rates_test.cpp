/*
 * Tests reading and writing the four tax rates with command 0x53. The record is checked for a
 * TK530KZ and a TK650KZ model, where the TK650 record carries a rounding field after the decimals.
 * Read gathers GetTaxRates' ten outputs into one Rates value, UseModel sets the model on both the
 * emulator and the driver, and LastReplyData pulls the data out of the emulator's last reply. A
 * read updates the driver's decimals and DecimalMultiplier; a write does not.
 */
#include "printer_fixture.h"

#include "expected_texts.h"

namespace {

using TaxRates = PrinterFixture;

struct Rates {
    std::string decimals;
    // "untouched" is a marker, so a read that does not set the rounding leaves it visible.
    std::string rounding = "untouched";
    bool enabled[4] = {};
    std::string rate[4];
};

bool Read(TK530KZ& device, Rates& r)
{
    return device.GetTaxRates(r.decimals, r.rounding, r.enabled[0], r.enabled[1], r.enabled[2], r.enabled[3], r.rate[0],
                              r.rate[1], r.rate[2], r.rate[3]);
}

// The data of the emulator's last reply frame: 01 LEN SEQ CMD data 04 S0..S5 05 BCC(4) 03.
std::string LastReplyData(const emu::PrinterEmulator& emulator)
{
    const std::string frame = emulator.Replies().back();
    const size_t start = frame.find('\x01');
    // start + 4 skips 01, LEN, SEQ and CMD. The 17 is those 4 bytes plus the 13 at the end: 04,
    // six status bytes, 05, four BCC bytes and 03.
    return frame.substr(start + 4, frame.size() - start - 17);
}

void UseModel(emu::PrinterEmulator& emulator, TK530KZ& device, const std::string& model)
{
    emulator.WithState([&](emu::PrinterState& s) { s.identity.modelName = model; });
    // The driver's modelName decides whether it sends and expects the rounding field, so it must
    // match the emulator's.
    device.modelName = model;
}

TEST_F(TaxRates, ReadingSetsTheDecimalsAndTheRoundingOnlyOnTK650Models)
{
    const struct {
        std::string model;
        std::string reply;
        std::string rounding;
    } cases[] = {
        {"TK530KZ", "2,1010,12.00,15.00,8.00,3.00", "untouched"},
        {"TK650KZ", "2,3,1010,12.00,15.00,8.00,3.00", "3"},
    };
    for (const auto& c : cases) {
        UseModel(emulator, *device, c.model);
        emulator.WithState([](emu::PrinterState& s) {
            s.taxRates.rounding = 3;
            // Four different rates and an uneven pattern: a swap of two groups cannot pass.
            s.taxRates.enabled = {true, false, true, false};
            s.taxRates.rates = {1200, 1500, 800, 300};
        });
        // decimals is cleared first so the test can see the read set it to 2.
        device->decimals = 0;
        Rates r;
        ASSERT_TRUE(Read(*device, r));
        EXPECT_EQ(RequestCommands().back(), 0x53);
        EXPECT_EQ(LastRequestData(), "");
        // "1010" gives the enabled groups in order. The TK650 reply has the rounding "3" before
        // them.
        EXPECT_EQ(LastReplyData(emulator), c.reply);
        EXPECT_EQ(r.decimals, "2");
        EXPECT_EQ(r.rounding, c.rounding) << c.model;
        EXPECT_TRUE(r.enabled[0] && !r.enabled[1] && r.enabled[2] && !r.enabled[3]);
        EXPECT_EQ(r.rate[0], "12.00");
        EXPECT_EQ(r.rate[1], "15.00");
        EXPECT_EQ(r.rate[2], "8.00");
        EXPECT_EQ(r.rate[3], "3.00");
        EXPECT_EQ(device->decimals, 2);
        // With 2 decimals the multiplier is 100.
        EXPECT_EQ(device->DecimalMultiplier(), 100.0f);
        EXPECT_EQ(LastLogLine(), "GetTaxRates(); //OK=0 OK");
    }
}

TEST_F(TaxRates, WritingSendsTheRecordAndLogsThePrintersReply)
{
    const struct {
        std::string model;
        std::string sent;
        std::string reply;
    } cases[] = {
        {"TK530KZ", "2,1000,12.00,,,", "2,1000,12.00,0.00,0.00,0.00"},
        {"TK650KZ", "2,3,1000,12.00,,,", "2,3,1000,12.00,0.00,0.00,0.00"},
    };
    for (const auto& c : cases) {
        UseModel(emulator, *device, c.model);
        // For TK530KZ the rounding "3" is left out. Empty rates go out as empty fields and turn
        // their group off ("1000"). The log line carries the printer's reply, where off groups
        // read 0.00.
        EXPECT_TRUE(device->SetTaxRates(2, "3", "12.00", "", "", ""));
        EXPECT_EQ(LastRequestData(), c.sent);
        EXPECT_EQ(LastLogLine(), "SetTaxRates(" + c.reply + "); //OK=0 OK");
        emulator.WithState([](emu::PrinterState& s) {
            EXPECT_TRUE(s.taxRates.enabled[0]);
            EXPECT_FALSE(s.taxRates.enabled[1]);
            EXPECT_EQ(s.taxRates.rates[0], 1200);
        });
    }
}

TEST_F(TaxRates, NewDecimalsScaleAmountsOnlyAfterTheNextRead)
{
    device->decimals = 2;
    ASSERT_TRUE(device->SetTaxRates(0, "", "12", "0", "", ""));
    // Writing 0 decimals leaves the driver scaling with 2 until the next read takes the new value
    // from the printer.
    EXPECT_EQ(device->decimals, 2);
    Rates r;
    ASSERT_TRUE(Read(*device, r));
    EXPECT_EQ(device->decimals, 0);
    EXPECT_EQ(r.rate[1], "0.00");
    EXPECT_TRUE(r.enabled[1]) << "a rate \"0\" enables its group";
}

TEST_F(TaxRates, ThePrintersRefusalMakesWritingFail)
{
    // The printer refuses with 505 when fiscal receipts exist since the Z report or a receipt is
    // open, and with 4 for a comma or a rate above 99.99. In each case the emulator's rates must
    // stay unchanged.
    const struct {
        const char* what;
        void (*prepare)(emu::PrinterState&);
        std::string rateA;
        int code;
    } cases[] = {
        {"receipts since the Z report", [](emu::PrinterState& s) { s.dayTotals.fiscalReceipts = 1; }, "12.00", 505},
        {"a receipt open", [](emu::PrinterState& s) { s.receipt.open = true; }, "12.00", 505},
        {"a decimal comma", [](emu::PrinterState&) {}, "12,5", 4},
        {"a rate above 99.99", [](emu::PrinterState&) {}, "100.00", 4},
    };
    for (const auto& c : cases) {
        emu::TaxRates before;
        emulator.WithState([&](emu::PrinterState& s) {
            // The state is reset for each case so one case's preparation cannot carry into the
            // next.
            s = emu::PrinterState{};
            c.prepare(s);
            before = s.taxRates;
        });
        EXPECT_FALSE(device->SetTaxRates(2, "", c.rateA, "", "", "")) << c.what;
        EXPECT_EQ(device->GetErrorCode(), c.code) << c.what;
        EXPECT_EQ(emulator.WithState([](emu::PrinterState& s) { return s.taxRates.rates; }), before.rates);
    }
}

TEST_F(TaxRates, AFailedReadChangesNeitherOutputsNorScaling)
{
    device->decimals = 3;
    // With the port closed the read fails with error 103, and neither the outputs nor the driver's
    // decimals change.
    device->port->Close();
    Rates r;
    r.decimals = "x";
    EXPECT_FALSE(Read(*device, r));
    EXPECT_EQ(r.decimals, "x");
    EXPECT_EQ(device->decimals, 3);
    EXPECT_EQ(LastLogLine(), "GetTaxRates(); //ERROR=103 " + ExpectedText(103));
}

TEST_F(TaxRates, WritingPrintsTheNewRates)
{
    ASSERT_TRUE(device->SetTaxRates(2, "", "12.00", "", "", "5"));
    const std::string tape = emulator.WithState([](emu::PrinterState& s) { return s.tape.Text(); });
    // After a write the printer prints the new rates, and "5" appears on the tape as "5.00%".
    EXPECT_NE(tape.find("12.00%"), std::string::npos) << tape;
    EXPECT_NE(tape.find("5.00%"), std::string::npos) << tape;
}

}  // namespace
