// Methods whose action reads or writes several properties, against the emulator.
#include "component_fixture.h"

namespace {

// The fifth group, which the emulated printer does not have, is set to 7 beforehand so the test
// can see that reading the rates overwrites it with -1 rather than leaving the old value.
constexpr uint8_t kPrintSetupCommand = 0x2B;
constexpr uint8_t kSubtotalCommand = 0x33;

using Methods = ComponentFixture;

TEST_F(Methods, TaxRatesOfAPrinterWithAGroupOff)
{
    emulator.WithState([](emu::PrinterState& state) {
        // Rates are stored in hundredths of a percent, so 1200 reads back as 12 and 250 as 2.5,
        // while a group that is switched off reads back as -1.
        state.taxRates.rates = {1200, 1000, 500, 250};
        state.taxRates.enabled = {true, true, false, true};
    });
    ASSERT_EQ(Connect(*host), 0);
    host->Set(u"Налог5", HostValue::Real(7));
    EXPECT_EQ(host->Call(u"ПолучитьНалоговыеСтавки"), 0);
    EXPECT_DOUBLE_EQ(host->Get(u"Налог1").real, 12);
    EXPECT_DOUBLE_EQ(host->Get(u"Налог2").real, 10);
    EXPECT_DOUBLE_EQ(host->Get(u"Налог3").real, -1);
    EXPECT_DOUBLE_EQ(host->Get(u"Налог4").real, 2.5);
    EXPECT_DOUBLE_EQ(host->Get(u"Налог5").real, -1);
}

TEST_F(Methods, HeaderAndFooterLinesByNumber)
{
    ASSERT_EQ(Connect(*host), 0);
    host->Set(u"НомерСтроки", HostValue::Int(1));
    host->Set(u"СтрокаКонец", HostValue::Text(u"Спасибо"));
    host->Set(u"СтрокаЗаголовок", HostValue::Text(u"ТОО Ромашка"));
    EXPECT_EQ(host->Call(u"УстановитьСтроковыйХвост"), 0);
    EXPECT_EQ(LastDataOf(kPrintSetupCommand), "7" + Cp1251(u"Спасибо"));
    // Footer line numbers follow the header's six; the printer has only two of them.
    host->Set(u"НомерСтроки", HostValue::Int(2));
    // The English method name drives the same action as the Russian one, and its result is checked
    // only through the data it sends.
    host->Call(u"SetStringTail");
    EXPECT_EQ(LastDataOf(kPrintSetupCommand), "8" + Cp1251(u"Спасибо"));
    host->Set(u"НомерСтроки", HostValue::Int(1));
    EXPECT_EQ(host->Call(u"УстановитьСтроковыйЗаголовок"), 0);
    EXPECT_EQ(LastDataOf(kPrintSetupCommand), "1" + Cp1251(u"ТОО Ромашка"));
}

TEST_F(Methods, SubtotalWithThePriceAsDiscountAndCancel)
{
    OpenReceipt();
    Sell(u"Продажа", u"Tea", 80, 1);
    ASSERT_EQ(host->Get(u"КодОшибки").integer, 0);
    host->Set(u"Цена", HostValue::Real(0));
    EXPECT_EQ(host->Call(u"ПодытогЧека"), 0);
    // A zero price sends only "0"; a price of 5 below adds the amount with two decimals after a
    // semicolon.
    EXPECT_EQ(LastDataOf(kSubtotalCommand), "0");
    // The subtotal stores the receipt total in Сумма1: one Tea at 80.
    EXPECT_DOUBLE_EQ(host->Get(u"Сумма1").real, 80);
    host->Set(u"Цена", HostValue::Real(5));
    host->Call(u"CheckSubTotal");
    EXPECT_EQ(LastDataOf(kSubtotalCommand), "11;5.00");
    EXPECT_EQ(host->Call(u"АннулироватьЧек"), 0);
    EXPECT_EQ(host->Call(u"GetFiscalTransactionsStatus"), 0);
    // After the cancel, the status call shows that no receipt is open.
    EXPECT_EQ(host->Get(u"OpenCheck").integer, 0);
}

TEST_F(Methods, TheDaysSumsByPaymentTypeAndByTaxGroup)
{
    OpenReceipt();
    host->Set(u"Налог2", HostValue::Real(12));
    Sell(u"Продажа", u"Tea", 80, 1);
    ASSERT_EQ(host->Get(u"КодОшибки").integer, 0);
    // Payment type "C" lands in the third payment total, Summ3, and the sale made with Налог2 set
    // lands in the second tax total, Tax2.
    host->Set(u"ТипОплаты", HostValue::Text(u"C"));
    ASSERT_EQ(host->Call(u"ЗакрытьЧек", {HostValue::Text(u""), HostValue::Real(80)}), 0);
    // Paid by card, the third payment type; sold in group Б.
    EXPECT_EQ(host->Call(u"ПолучитьСуммуПлатежей"), 0);
    const double payments[] = {0, 0, 80, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The property name is built by adding a single digit, so this scheme covers at most nine
        // totals.
        const std::u16string name = u"Summ" + std::u16string(1, static_cast<char16_t>(u'1' + i));
        EXPECT_DOUBLE_EQ(host->Get(name).real, payments[i]) << i + 1;
    }
    EXPECT_EQ(host->Call(u"СуммаНакоплений"), 0);
    const double taxes[] = {0, 80, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        const std::u16string name = u"Tax" + std::u16string(1, static_cast<char16_t>(u'1' + i));
        EXPECT_DOUBLE_EQ(host->Get(name).real, taxes[i]) << i + 1;
    }
}

// Each report method and the commands it sends, in order.
TEST_F(Methods, ShiftReports)
{
    ASSERT_EQ(Connect(*host), 0);
    const struct {
        const char16_t* method;
        std::vector<uint8_t> commands;
        std::vector<std::string> data;
    } cases[] = {
        {u"СнятьОтчётБезГашения", {0x45}, {"3"}},
        {u"СнятьОтчётПоНалогам", {0x45}, {"3"}},
        {u"СнятьОтчётПоОтделам", {0x42}, {""}},
        {u"ПечатьОПЕРАЦИОННЫХРЕГИСТРОВ", {0x69}, {""}},
        {u"ЗапросДампа", {0x47}, {""}},
        {u"ТестовыйПрогон", {0x47}, {""}},
        {u"СнятьОтчётСГашением", {0x78, 0x78, 0x45}, {"PL", "E", "1"}},
    };
    for (const auto& c : cases) {
        // Only the requests sent by this one call are compared, by slicing the recorded commands
        // and data from the count taken before it. This assumes RequestCommands and RequestData
        // line up one to one with emulator.Requests().
        const std::size_t before = emulator.Requests().size();
        EXPECT_EQ(host->Call(c.method), 0);
        const auto commands = RequestCommands();
        const auto data = RequestData();
        EXPECT_EQ(std::vector<uint8_t>(commands.begin() + before, commands.end()), c.commands);
        EXPECT_EQ(std::vector<std::string>(data.begin() + before, data.end()), c.data);
    }
}

TEST_F(Methods, AJournalThePrinterDidNotPrintIsNotCleared)
{
    ASSERT_EQ(Connect(*host), 0);
    emulator.SetPaperOut(true);
    const std::size_t before = emulator.Requests().size();
    // With the paper out, the call returns 508 after the first command. The later requests of the
    // full report ("E", then "1"), which would clear the journal, are never sent.
    EXPECT_EQ(host->Call(u"PrintReportWithCleaning"), 508);
    const auto data = RequestData();
    EXPECT_EQ(std::vector<std::string>(data.begin() + before, data.end()), std::vector<std::string>{"PL"});
}

// The report type picks the full or the short report; the ranges come from their properties.
TEST_F(Methods, FiscalMemoryReportsByDatesAndByShifts)
{
    ASSERT_EQ(Connect(*host), 0);
    host->Set(u"Пароль", HostValue::Text(u"1234"));
    host->Set(u"ДатаПервойСмены", HostValue::Text(u"010126"));
    host->Set(u"ДатаПоследнейСмены", HostValue::Text(u"310126"));
    host->Set(u"НомерПервойСмены", HostValue::Int(3));
    host->Set(u"НомерПоследнейСмены", HostValue::Int(17));
    const struct {
        int reportType;
        const char16_t* method;
        uint8_t command;
        std::string data;
    } cases[] = {
        {1, u"ФискальныйОтчётПоДиапазонуДат", 0x5E, "1234,010126,310126"},
        {0, u"ФискальныйОтчётПоДиапазонуДат", 0x4F, "1234,010126,310126"},
        {1, u"ФискальныйОтчётПоДиапазонуСмен", 0x49, "1234,3,17"},
        {0, u"ФискальныйОтчётПоДиапазонуСмен", 0x5F, "1234,3,17"},
    };
    for (const auto& c : cases) {
        // ТипОчета 1 picks 0x5E for dates and 0x49 for shifts, and 0 picks 0x4F and 0x5F. The data
        // is always the password, then the first and last value of the range, joined by commas.
        host->Set(u"ТипОчета", HostValue::Int(c.reportType));
        host->Call(c.method);
        // Only the last command sent is checked, not how many commands the method sent.
        EXPECT_EQ(RequestCommands().back(), c.command);
        EXPECT_EQ(LastDataOf(c.command), c.data);
    }
}

}  // namespace
