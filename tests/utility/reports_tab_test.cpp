// The reports tab of the main test form: printing buttons, the Z report's steps, the read-outs.
#include "connected_form.h"

#include "journal_print_refusal.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QPushButton>
#include <chrono>

namespace {

// Command bytes as the Z report tests see them: the journal command carries "PL" to print and "E"
// to clear.
constexpr uint8_t kJournalCommand = 0x78;
constexpr uint8_t kDailyReportCommand = 0x45;

using ReportsTab = ConnectedForm;

// A shift with one receipt in it, so the journal has lines and a Z report has a day to close.
void SellOnce(TK530KZ& device)
{
    // A shift with one sale and one closed receipt; the read-out test later expects 2500 in cash
    // and 25 in TaxA from it.
    ASSERT_TRUE(device.OpenFiscalInv(1, "6284", 1));
    ASSERT_TRUE(device.RegisterSale(u"Чай", u"", 1, "\xC0", 12.5, 2, false, 0));
    double result = 0;
    ASSERT_TRUE(device.Total("", "", "P", 25, result));
    ASSERT_TRUE(device.CloseFiscalInv());
}

TEST_F(ReportsTab, TheXReportPrintsAndTheZReportPrintsClearsAndCloses)
{
    SellOnce(*form->Device());
    size_t mark = Mark();
    // The X report sends the daily report command with "3" and leaves the shift open.
    Click("Button4");
    EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>{kDailyReportCommand});
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"3"});
    State([](emu::PrinterState& s) { EXPECT_TRUE(s.shift.start.has_value()) << "an X report keeps the shift"; });

    mark = Mark();
    // The Z report prints the journal, clears it, then sends the daily report with "1": the sale
    // leaves the journal, the shift closes, and one fiscal memory record is written.
    Click("Button5");
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    EXPECT_EQ(CommandsSince(mark), (std::vector<uint8_t>{kJournalCommand, kJournalCommand, kDailyReportCommand}));
    EXPECT_EQ(DataSince(mark), (std::vector<std::string>{"PL", "E", "1"}));
    State([](emu::PrinterState& s) {
        for (const auto& line : s.journal.lines)
            EXPECT_EQ(line.find(Cp1251("Чай")), std::string::npos) << "the sale was cleared with the journal";
        EXPECT_FALSE(s.shift.start.has_value());
        EXPECT_EQ(s.fiscalMemory.records.size(), 1u);
    });
}

TEST_F(ReportsTab, EachPrintingButtonSendsItsOwnReportCommand)
{
    SellOnce(*form->Device());
    // 1 March and 31 March 2014 go out as "010314,310314".
    Get<QDateTimeEdit>("DateTimePicker5")->setDate(QDate(2014, 3, 1));
    Get<QDateTimeEdit>("DateTimePicker6")->setDate(QDate(2014, 3, 31));
    // The journal is printed before it is cleared, so the clear is not refused.
    const struct {
        const char* button;
        uint8_t command;
        const char* data;
    } kCases[] = {
        {"Button4", 0x45, "3"},               // 'E' X report
        {"Button8", 0x69, ""},                // 'i' operator report
        {"Button9", 0x47, ""},                // 'G' diagnostic printout
        {"Button11", 0x6F, "P"},              // 'o' article report
        {"Button21", 0x78, "PL"},             // 'x' journal print
        {"Button3", 0x78, "E"},               // 'x' journal clear
        {"Button28", 0x32, "010314,310314"},  // '2' tax-rate report
        {"Button51", 0x42, ""},               // 'B' department report
    };
    // The loop runs in table order, so the journal is printed before the clear, which the printer
    // would otherwise refuse.
    for (const auto& c : kCases) {
        const size_t mark = Mark();
        Click(c.button);
        EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>{c.command}) << c.button;
        EXPECT_EQ(DataSince(mark), std::vector<std::string>{c.data}) << c.button;
    }
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
}

class ReportsTabWithoutJournalPrint : public ConnectedForm {
protected:
    void SetUp() override
    {
        // SetUp calls FormFixture::SetUp directly, not ConnectedForm's, and then connects to a
        // printer whose command table refuses journal printing.
        FormFixture::SetUp();
        Connect(emu::WithJournalPrintRefused(emu::DefaultCommandTable()));
    }
};

TEST_F(ReportsTabWithoutJournalPrint, AJournalThatWasNotPrintedIsNeitherClearedNorIsTheShiftClosed)
{
    SellOnce(*form->Device());
    const size_t mark = Mark();
    // When the journal print is refused, the Z report stops there: only "PL" goes out, the journal
    // keeps its lines, the shift stays open and no fiscal record is written.
    Click("Button5");
    EXPECT_EQ(Texts(), std::vector<QString>{"Печатающее устройство неисправно!"});
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"PL"});
    State([](emu::PrinterState& s) {
        EXPECT_FALSE(s.journal.lines.empty());
        EXPECT_TRUE(s.shift.start.has_value());
        EXPECT_TRUE(s.fiscalMemory.records.empty());
    });
}

TEST_F(ReportsTab, TheHiddenJournalButtonsPrintAndClearUnderTheHourglass)
{
    SellOnce(*form->Device());
    // Click reaches these buttons even though they are hidden.
    EXPECT_FALSE(Get<QPushButton>("Button21")->isVisible());
    EXPECT_FALSE(Get<QPushButton>("Button3")->isVisible());
    EXPECT_FALSE(Get<QPushButton>("Button11")->isVisible());
    const size_t mark = Mark();
    Click("Button3");  // not printed yet: the printer refuses to clear
    // The journal command succeeds on any reply; the refusal is the error sign's.
    ASSERT_EQ(Texts(), std::vector<QString>{"Команда не может быть выполнена в данном фискальном режиме!"});
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    Click("Button21");
    // Printing first makes the second clear succeed, so only the first refusal shows a box.
    Click("Button3");
    EXPECT_EQ(DataSince(mark), (std::vector<std::string>{"E", "PL", "E"}));
    // No override cursor may be left after the busy steps.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(boxes.size(), 1u) << "printed, then cleared";
    State([](emu::PrinterState& s) { EXPECT_TRUE(s.journal.lines.empty()); });
}

TEST_F(ReportsTab, TheTaxRateReportGoesWithBothDatesAsDdMmYy)
{
    // The tab is grabbed before the dates change, so the second grab proves the new dates are
    // painted.
    const QImage loaded = TabImage("tshReports");
    Get<QDateTimeEdit>("DateTimePicker5")->setDate(QDate(2014, 3, 1));
    Get<QDateTimeEdit>("DateTimePicker6")->setDate(QDate(2014, 3, 31));
    EXPECT_NE(ScreenshotOfTab("tshReports"), loaded) << "the dates typed in show";
    const size_t mark = Mark();
    Click("Button28");
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"010314,310314"});
}

TEST_F(ReportsTab, ReadOutsShowTheirValuesOneLineEach)
{
    SellOnce(*form->Device());
    State([](emu::PrinterState& s) {
        using namespace std::chrono;
        const emu::TimePoint noon = sys_days{year{2014} / 3 / 31} + hours{12};
        // Record 17 with 9 receipts, 98765 and 10584 must show as 987.65, 105.84 and date
        // 31-03-14.
        s.fiscalMemory.records.push_back(emu::FiscalRecord{17, noon, 9, 98765, 10584});
    });
    const char* kButtons[] = {"Button10", "Button23", "Button27", "btnFreeFieldsByFiscalMemory", "Button46"};
    // Each of the five read-out buttons shows exactly one box, in click order.
    for (const char* button : kButtons) Click(button);
    EXPECT_EQ(Texts(), (std::vector<QString>{
                           "Оплата наличными: 2500\nОплата в кредит: 0\nОплата дебитной картой: 0\nОплата чеком:0\n"
                           "Pay1: 0\nPay2: 0\nPay3: 0\nPay4:0\nТекущая (последняя) фискальная запись: 1\n"
                           "Номер следующего фискального чека: 2",
                           "TaxA=: 25\nTaxB=: 0\nTaxC=: 0\nTaxD=: 0\nTaxE=: 0\n",
                           "Номер последней фискальной записи= 17\nОбщая сумма продаж за день= 987.65\n"
                           "Общая сумма налогов за день= 105.84\nКоличество чеков за день= 9\n"
                           "Дата последней фискальной записи= 31-03-14\n",
                           "Кол-во полей=1799",
                           "1",
                       }));
}

TEST_F(ReportsTab, WithoutAReceiptCountItsLineIsLeftOut)
{
    // With model TK650KZ on both the device and the emulator, the receipt-count line is left out;
    // 1000 and 120 show as 10.00 and 1.20.
    form->Device()->modelName = "TK650KZ";
    State([](emu::PrinterState& s) {
        s.identity.modelName = "TK650KZ";
        s.fiscalMemory.records.push_back(emu::FiscalRecord{3, s.clock.Now(), 2, 1000, 120});
    });
    Click("Button27");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(Texts()[0].startsWith("Номер последней фискальной записи= 3\nОбщая сумма продаж за день= 10.00\n"
                                      "Общая сумма налогов за день= 1.20\nДата последней фискальной записи= "))
        << Texts()[0].toStdString();
}

TEST_F(ReportsTab, FiscalStatusAndShiftSecondsShowTheirMessages)
{
    TK530KZ& device = *form->Device();
    ASSERT_TRUE(device.OpenFiscalInv(1, "6284", 1));
    ASSERT_TRUE(device.RegisterSale(u"Сыр", u"", 1, "\xC1", 100, 1, false, 0));
    double result = 0;
    ASSERT_TRUE(device.Total("", "", "P", 40, result));
    // 5400 seconds is shown as 1.50 hours; the receipt shows 100 sold, 40 paid and 60 still owed.
    emulator->SetSecondsSinceShiftStart(5400);
    Click("Button48");
    Click("Button50");
    EXPECT_EQ(Texts(),
              (std::vector<QString>{
                  "Чек: Открыт\nКол-во позиций: 1\nСумма чека: 100\nСумма оплаты: 40\nРазница(доплатить): 60\n",
                  "Секунд: 5400\n1.50ч.",
              }));
}

TEST_F(ReportsTab, ReadOutsWithoutALinkShowTheErrorAndThenTheEmptyValues)
{
    // With the port closed, each read-out first shows the no-link error and then its text filled
    // with zeros.
    form->Device()->port->Close();
    Click("Button48");
    Click("Button50");
    EXPECT_EQ(Texts(), (std::vector<QString>{
                           "Нет связи с ФП!",
                           "Чек: Закрыт\nКол-во позиций: 0\nСумма чека: 0\nСумма оплаты: 0\nРазница(доплатить): 0\n",
                           "Нет связи с ФП!",
                           "Секунд: 0\n0.00ч.",
                       }));
}

}  // namespace
