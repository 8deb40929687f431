// Cash in and out, the customer display and the status query, by name.
#include "component_fixture.h"

namespace {

// Command byte whose request data the cash tests inspect.
constexpr uint8_t kCashCommand = 0x46;
// Command byte whose request data the display test inspects.
constexpr uint8_t kDisplayUpperCommand = 0x2F;

using CashAndDisplay = ComponentFixture;

TEST_F(CashAndDisplay, CashInAndOutSendTheSumAndReadTheFiguresBack)
{
    ASSERT_EQ(Connect(*host), 0);
    host->Set(u"Сумма1", HostValue::Real(500));
    EXPECT_EQ(host->Call(u"ВНЕСЕНИЕ"), 0);
    // The deposit goes out as one request, with the sum formatted to two decimals as its last
    // field.
    EXPECT_EQ(LastDataOf(kCashCommand), "1,6284,500.00");
    EXPECT_DOUBLE_EQ(host->Get(u"Сумма2").real, 500);
    EXPECT_DOUBLE_EQ(host->Get(u"Сумма3").real, 500);

    host->Set(u"Сумма1", HostValue::Real(200));
    EXPECT_EQ(host->Call(u"Выплата"), 0);
    // A payout goes out on the same command with the sum negated.
    EXPECT_EQ(LastDataOf(kCashCommand), "1,6284,-200.00");
    EXPECT_DOUBLE_EQ(host->Get(u"Сумма1").real, 200);
    // After 500 paid in and 200 paid out, Сумма2 reads 300 and Сумма4 reads the 200 paid out.
    EXPECT_DOUBLE_EQ(host->Get(u"Сумма2").real, 300);
    EXPECT_DOUBLE_EQ(host->Get(u"Сумма4").real, 200);

    // Each read asks the printer anew, moving nothing.
    EXPECT_DOUBLE_EQ(host->Get(u"КэшСумма").real, 300);
    EXPECT_DOUBLE_EQ(host->Get(u"КэшИн").real, 500);
    EXPECT_DOUBLE_EQ(host->Get(u"КэшАут").real, 200);
    // The reads send the cash command with empty data, so the last such request no longer carries
    // a sum.
    EXPECT_EQ(LastDataOf(kCashCommand), "");
}

TEST_F(CashAndDisplay, TheDisplayShowsTheTextToPrint)
{
    ASSERT_EQ(Connect(*host), 0);
    host->Set(u"СтрокаДляПечати", HostValue::Text(u"Итого 100"));
    EXPECT_EQ(host->Call(u"ДисплейВерхняяСтрока"), 0);
    // Cyrillic text reaches the printer in Windows-1251, while ASCII passes unchanged.
    EXPECT_EQ(LastDataOf(kDisplayUpperCommand), Cp1251(u"Итого") + " 100");
    EXPECT_EQ(host->Call(u"DisplayClear"), 0);
    // Only the command byte of the last request is checked.
    EXPECT_EQ(RequestCommands().back(), 0x21);
}

TEST_F(CashAndDisplay, TheStatusQueryGivesTheClockAsTexts)
{
    ASSERT_EQ(Connect(*host), 0);
    host->Set(u"Date", HostValue::Text(u"05-03-07"));
    host->Set(u"Time", HostValue::Text(u"09:04:03"));
    EXPECT_EQ(host->Call(u"SetDateTime"), 0);
    // Emptying Дата first means the later read shows that the query wrote it.
    host->Set(u"Дата", HostValue::Text(u""));
    EXPECT_EQ(host->Call(u"ПолучитьСостояниеККМ"), 0);
    EXPECT_EQ(host->Get(u"Дата").text, u"05-03-07");
    // Only hours and minutes are compared, since the seconds move on between setting and reading.
    EXPECT_EQ(host->Get(u"Время").text.substr(0, 5), u"09:04");
    // Only the length of the flags text is checked, not which flags are set.
    EXPECT_EQ(host->Get(u"ФлагиККМ").text.size(), 48u);
}

TEST_F(CashAndDisplay, WithoutTheReceiptRibbonTextAndFeedSendNothing)
{
    ASSERT_EQ(Connect(*host), 0);
    // Turns the receipt ribbon off.
    host->Set(u"ИспользоватьЧековуюЛенту", HostValue::Int(0));
    const std::size_t before = emulator.Requests().size();
    EXPECT_EQ(host->Call(u"PrintString"), 0);
    EXPECT_EQ(host->Call(u"FeedDocument"), 0);
    // The request count is unchanged, so neither method reached the printer.
    EXPECT_EQ(emulator.Requests().size(), before);
}

}  // namespace
