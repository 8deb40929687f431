// Replies whose fields no printer state can give are refused reads: the outputs stay as they
// were, the result code is 5, and nothing is acted on (decimals, switches, clock).
#include "printer_fixture.h"

#include "command_table.h"

#include <filesystem>

namespace {

class RefusedReplies : public PrinterFixture {
protected:
    // A second printer on COM8 whose command `cmd` always answers with `data`.
    void AnswerWith(uint8_t cmd, std::string data)
    {
        emu::CommandTable table = emu::DefaultCommandTable();
        table.Register(cmd, [data](emu::PrinterState&, const std::string&) { return emu::Reply{data, {}}; });
        scripted = std::make_unique<emu::PrinterEmulator>(table);
        const auto link = folder / "ports" / "COM8";
        std::filesystem::remove(link);
        std::filesystem::create_symlink(scripted->Start(), link);
        ASSERT_TRUE(device->OpenPort(8, -1));
    }
    void TearDown() override
    {
        device.reset();
        scripted.reset();
        PrinterFixture::TearDown();
    }
    std::unique_ptr<emu::PrinterEmulator> scripted;
};

// "GetTaxRates(); //ERROR=5 Нет запрошенных данных!"
const std::string kNoDataLine = "ERROR=5 \xCD\xE5\xF2 \xE7\xE0\xEF\xF0\xEE\xF8\xE5\xED\xED\xFB\xF5 "
                                "\xE4\xE0\xED\xED\xFB\xF5!";

TEST_F(RefusedReplies, TaxRateDecimalsOutsideOneDigitAreRefused)
{
    const struct {
        const char* reply;
        bool ok;
        int decimals;
    } cases[] = {
        {"300,1111,12.00,15.00,8.00,3.00", false, 2}, {"44,1111,12.00,15.00,8.00,3.00", false, 2},
        {"10,1111,12.00,15.00,8.00,3.00", false, 2},  {"-1,1111,12.00,15.00,8.00,3.00", false, 2},
        {"x,1111,12.00,15.00,8.00,3.00", false, 2},   {"9,1111,12.00,15.00,8.00,3.00", true, 9},
        {"0,1111,12.00,15.00,8.00,3.00", true, 0},
    };
    for (const auto& c : cases) {
        AnswerWith(0x53, c.reply);
        device->decimals = 2;
        std::string decimalsText = "untouched", rounding, a = "untouched", b, v, g;
        bool enabledA = false, enabledB = false, enabledV = false, enabledG = false;
        EXPECT_EQ(device->GetTaxRates(decimalsText, rounding, enabledA, enabledB, enabledV, enabledG, a, b, v, g), c.ok)
            << c.reply;
        EXPECT_EQ(device->decimals, c.decimals) << c.reply;
        EXPECT_EQ(a, c.ok ? "12.00" : "untouched") << c.reply;
        EXPECT_EQ(enabledA, c.ok) << c.reply;
        if (!c.ok) {
            EXPECT_EQ(decimalsText, "untouched");
            EXPECT_EQ(device->GetErrorCode(), 5);
            EXPECT_EQ(LastLogLine(), "GetTaxRates(); //" + kNoDataLine);
        }
    }
}

TEST_F(RefusedReplies, AClockOutOfRangeIsRefused)
{
    const struct {
        const char* reply;
        bool ok;
    } cases[] = {
        {"70001-13-24 99:61:-5", false}, {"00-01-26 10:00:00", false}, {"32-01-26 10:00:00", false},
        {"01-00-26 10:00:00", false},    {"01-13-26 10:00:00", false}, {"01-01-100 10:00:00", false},
        {"01-01-26 24:00:00", false},    {"01-01-26 10:60:00", false}, {"01-01-26 10:00:60", false},
        {"31-12-99 23:59:59", true},     {"01-01-00 00:00:00", true},
    };
    for (const auto& c : cases) {
        AnswerWith(0x3E, c.reply);
        int16_t day = -1, month = -1, year = -1, hour = -1, minute = -1, second = -1;
        EXPECT_EQ(device->GetDateTime(day, month, year, hour, minute, second), c.ok) << c.reply;
        if (c.ok) {
            EXPECT_EQ(device->GetErrorCode(), 0);
            EXPECT_GE(day, 1) << c.reply;
        } else {
            EXPECT_EQ(device->GetErrorCode(), 5) << c.reply;
            EXPECT_EQ(LastLogLine(), "GetDateTime(); //" + kNoDataLine);
            for (int16_t field : {day, month, year, hour, minute, second}) EXPECT_EQ(field, -1) << c.reply;
        }
    }
    AnswerWith(0x3E, "31-12-99 23:59:59");
    int16_t day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    ASSERT_TRUE(device->GetDateTime(day, month, year, hour, minute, second));
    EXPECT_EQ(std::vector<int16_t>({day, month, year, hour, minute, second}),
              std::vector<int16_t>({31, 12, 99, 23, 59, 59}));
}

// Only a whole switch text may be written back: the three speed switches decide the port speed.
TEST_F(RefusedReplies, OnlyAWholeSwitchTextCountsAsRead)
{
    const struct {
        const char* switches;
        bool writable;
    } cases[] = {
        {"", false}, {"1101", false}, {"1101001", false}, {"110100101", false}, {"1101002x", false}, {"11010011", true},
    };
    for (const auto& c : cases) {
        AnswerWith(0x5A, std::string("M1,V2,X,") + c.switches + ",S9");
        ASSERT_TRUE(device->DiagnosticInfo());
        EXPECT_EQ(device->serialNumber, "S9");
        const size_t before = scripted->Requests().size();
        EXPECT_EQ(device->SwitchPrg(true), c.writable) << c.switches;
        EXPECT_EQ(device->GetErrorCode(), c.writable ? 0 : 7) << c.switches;
        EXPECT_EQ(scripted->Requests().size() - before, c.writable ? 1u : 0u) << c.switches;
    }
    EXPECT_EQ(scripted->Requests().back().substr(3, 9), ")11010011");
}

// A journal reading whose start cannot be sent reads nothing.
TEST_F(RefusedReplies, AJournalReadingWhoseStartIsRefusedStops)
{
    EXPECT_FALSE(device->OpenServiceInv(10000, std::string(230, 'x')));
    EXPECT_TRUE(emulator.Requests().empty());
    EXPECT_EQ(device->GetErrorCode(), 6);
}

}  // namespace
