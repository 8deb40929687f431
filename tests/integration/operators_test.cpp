#include "ansi_text.h"
#include "printer_fixture.h"

#include "expected_texts.h"

#include <chrono>

namespace {

using Operators = PrinterFixture;

emu::Operator OperatorInEmulator(emu::PrinterEmulator& emulator, int number)
{
    return emulator.WithState([&](emu::PrinterState& s) { return s.masterData.operators[number - 1]; });
}

TEST_F(Operators, PasswordChangeNeedsTheCurrentPasswordAndIsNeverLogged)
{
    EXPECT_TRUE(device->SetOperatorPassword("3", "6284", "1234"));
    EXPECT_EQ(LastRequestData(), "3,6284,1234");
    EXPECT_EQ(LastLogLine(), "SetOperatorPassword(); //OK=0 OK");
    EXPECT_EQ(OperatorInEmulator(emulator, 3).password, "1234");

    EXPECT_TRUE(device->SetOperatorPassword("3", "6284", "5555")) << "any reply counts as success";
    EXPECT_EQ(device->GetErrorCode(), 505);
    EXPECT_EQ(OperatorInEmulator(emulator, 3).password, "1234");
}

TEST_F(Operators, NameIsSentAfterNumberAndPasswordAndLoggedWithoutThePassword)
{
    const std::string name = WideToAnsi(u"Иванова А.");
    EXPECT_TRUE(device->SetOperatorName("2", "6284", name));
    EXPECT_EQ(LastRequestData(), "2,6284," + name);
    EXPECT_EQ(LastLogLine(), "SetOperatorName(OpCode=2,OpName=" + name + "); //OK=0 OK");
    EXPECT_EQ(OperatorInEmulator(emulator, 2).name, name);

    EXPECT_TRUE(device->SetOperatorName("2", "6284", std::string("a\x05\nb", 4)));
    EXPECT_EQ(LastRequestData(), "2,6284,a  b");
    EXPECT_TRUE(device->SetOperatorName("2,3", "6284", "x"));
    EXPECT_EQ(LastRequestData(), "2 3,6284,x");
    EXPECT_EQ(device->GetErrorCode(), 4);
}

TEST_F(Operators, DepartmentNamesAreCutToTheirWidthsWithALineFeedBetween)
{
    const std::u16string line1 = u"Молочные продукты и сыры собственного";  // 37 characters
    const std::u16string line2(50, u'Ж');
    const struct {
        std::u16string line2;
        std::string sent;
    } cases[] = {
        {u"", "5," + WideToAnsi(line1.substr(0, 36))},
        {line2, "5," + WideToAnsi(line1.substr(0, 36)) + "\n" + std::string(46, '\xC6')},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(device->SetDepartmentName(5, line1, c.line2));
        EXPECT_EQ(LastRequestData(), c.sent);
        EXPECT_EQ(device->GetErrorCode(), 0);
        EXPECT_EQ(LastLogLine(), "SetDepartmentName(); //OK=0 OK");
    }
    EXPECT_TRUE(device->SetDepartmentName(6, u"a\nb", u"c\x03"));
    EXPECT_EQ(LastRequestData(), "6,a b\nc ") << "only the one line feed between the lines";
}

TEST_F(Operators, DepartmentInfoGivesCountersAndNames)
{
    ASSERT_TRUE(device->SetDepartmentName(4, u"Молоко", u"Сыр"));
    emulator.WithState([](emu::PrinterState& s) {
        emu::Department& d = s.masterData.departments[3];
        d.salesCount = 12;
        d.receiptSum = 150050;
        d.totalSales = 3;
    });
    int sales = -1, total = -1;
    float sum1 = -1, sum2 = -1;
    std::u16string line1, line2;
    EXPECT_TRUE(device->GetDepartmentInfo(4, sales, sum1, total, sum2, line1, line2));
    EXPECT_EQ(LastRequestData(), "4");
    EXPECT_EQ(sales, 12);
    EXPECT_FLOAT_EQ(sum1, 1500.5f) << "not scaled by the decimals";
    EXPECT_EQ(total, 3);
    EXPECT_FLOAT_EQ(sum2, 0);
    EXPECT_EQ(line1, u"Молоко");
    EXPECT_EQ(line2, u"Сыр");
    EXPECT_EQ(LastLogLine(), "GetDepartmentInfo(); //OK=0 OK");

    EXPECT_TRUE(device->GetDepartmentInfo(25, sales, sum1, total, sum2, line1, line2)) << "reply F";
    EXPECT_EQ(sales, 0);
    EXPECT_EQ(sum1, 0);
    EXPECT_EQ(line1, u" ");
    EXPECT_EQ(line2, u" ");

    device->port->Close();
    sales = 9;
    EXPECT_FALSE(device->GetDepartmentInfo(4, sales, sum1, total, sum2, line1, line2));
    EXPECT_EQ(sales, 9);
}

TEST_F(Operators, PaymentTypeNamesAreWrittenWithTheirLetterAndReadBack)
{
    const struct {
        uint8_t index;
        std::string letter;
    } cases[] = {{1, "I"}, {2, "J"}, {3, "K"}, {4, "L"}};
    for (const auto& c : cases) {
        std::u16string name = u"Талон, сертификат " + std::u16string(1, char16_t(u'0' + c.index));
        EXPECT_TRUE(device->SetAddTypesOfPayment(c.index, name));
        EXPECT_EQ(LastRequestData(), c.letter + "," + WideToAnsi(name));
        std::u16string read;
        EXPECT_TRUE(device->SetAddTypesOfPayment(c.index, read));
        EXPECT_EQ(LastRequestData(), c.letter);
        EXPECT_EQ(read, name);
        EXPECT_EQ(LastLogLine(), "SetAddTypesOfPayment(); //OK=0 OK");
    }
    std::u16string longName(40, u'Я');
    EXPECT_TRUE(device->SetAddTypesOfPayment(1, longName));
    EXPECT_EQ(LastRequestData(), "I," + std::string(31, '\xDF'));
}

TEST_F(Operators, PaymentTypeOutsideOneToFourSendsNoLetterAndFails)
{
    for (uint8_t index : {0, 5}) {
        std::u16string empty;
        EXPECT_FALSE(device->SetAddTypesOfPayment(index, empty));
        EXPECT_EQ(LastRequestData(), "");
        std::u16string name = u"X";
        EXPECT_FALSE(device->SetAddTypesOfPayment(index, name));
        EXPECT_EQ(LastRequestData(), ",X");
        EXPECT_EQ(device->GetErrorCode(), 4);
    }
}

TEST_F(Operators, WritingAPaymentNameFailsUnlessThePrinterAnswersP)
{
    emulator.WithState([](emu::PrinterState& s) { s.receipt.open = true; });
    std::u16string name = u"Bonus";
    EXPECT_FALSE(device->SetAddTypesOfPayment(2, name));
    EXPECT_EQ(device->GetErrorCode(), 505);
    EXPECT_EQ(LastLogLine(), "SetAddTypesOfPayment(); //ERROR=505 " + ExpectedText(505));
}

TEST_F(Operators, ClockIsSetFromTrimmedTextsAndReadBack)
{
    const auto fixed = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
    emulator.WithState([&](emu::PrinterState& s) {
        s.clock.source = [fixed] { return emu::TimePoint{fixed}; };
        s.flags.Set(emu::kFlagClockNotSet);
    });
    EXPECT_TRUE(device->SetDateTime(" 09-12-26", "10:15:07\t"));
    EXPECT_EQ(LastRequestData(), "09-12-26 10:15:07");
    EXPECT_EQ(LastLogLine(), "SetDateTime(\" 09-12-26\", \"10:15:07\t\"); //OK=0 OK");
    EXPECT_FALSE((*device->statusBits)[2]) << "the clock counts as set";

    int16_t day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    EXPECT_TRUE(device->GetDateTime(day, month, year, hour, minute, second));
    EXPECT_EQ(RequestCommands().back(), 0x3E);
    EXPECT_EQ(LastRequestData(), "");
    EXPECT_EQ((std::array<int16_t, 6>{day, month, year, hour, minute, second}),
              (std::array<int16_t, 6>{9, 12, 26, 10, 15, 7}));
    EXPECT_EQ(LastLogLine(), "GetDateTime(); //OK=0 OK");
}

TEST_F(Operators, ClockTextThatIsNoDateIsRefused)
{
    for (const auto& [date, time] : {std::pair<std::string, std::string>{"31-02-26", "10:00:00"},
                                     {"09-12-26", "24:00:00"},
                                     {"9-12-26", "10:00:00"}}) {
        EXPECT_FALSE(device->SetDateTime(date, time)) << date << " " << time;
        EXPECT_EQ(device->GetErrorCode(), 4);
    }
    int16_t day = 77, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    device->port->Close();
    EXPECT_FALSE(device->GetDateTime(day, month, year, hour, minute, second));
    EXPECT_EQ(day, 77);
}

}  // namespace
