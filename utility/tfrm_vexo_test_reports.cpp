// The main test form: the reports tab tshReports (GroupBox13 with the dates is built with the loaded
// controls), its printing buttons and its read-outs.
#include "tfrm_vexo_test.h"

#include "dialog_seam.h"
#include "float_text.h"
#include "form_controls.h"
#include "qt_text.h"
#include "tk530kz.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The hourglass while the journal is printed or cleared, back to normal on every way out.
class Hourglass {
public:
    // The override cursor is pushed here and popped in the destructor, so it is restored on a
    // return or an exception alike.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    // Copying is forbidden, because a copy would pop the cursor stack a second time.
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// Runs the operation under the wait cursor and returns its result. The cursor is restored before
// the caller shows any message.
template <class Operation> bool UnderHourglass(Operation operation)
{
    const Hourglass busy;
    return operation();
}

// Formats the date as day, month and year, each in two digits, day first.
std::string DdMmYy(const QDateTimeEdit* picker) { return ToCp1251(picker->date().toString(QStringLiteral("ddMMyy"))); }

}  // namespace

// Builds the printing buttons into one panel and the read-out buttons into another. The first
// panel goes in row 1 of column 0, and the second spans both rows of column 1. Hidden buttons are
// still created and connected, so their pointers are never null.
void TfrmVexoTest::BuildReportsTab()
{
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        void (TfrmVexoTest::*handler)();
        bool visible;
    } kPrinting[] =
        {
            {&Button4, "Button4", "Печатать X-отчёт", &TfrmVexoTest::Button4Click, true},
            {&Button5, "Button5", "Печатать Z-отчёт", &TfrmVexoTest::Button5Click, true},
            {&Button8, "Button8", "Печатать отчёт по операторам", &TfrmVexoTest::Button8Click, true},
            {&Button9, "Button9", "Печать диагностической информации", &TfrmVexoTest::Button9Click, true},
            {&Button11, "Button11", "Дневной отчёт по артикулам", &TfrmVexoTest::Button11Click, false},
            {&Button21, "Button21", "Печать ЭКЛ", &TfrmVexoTest::Button21Click, false},
            {&Button3, "Button3", "Очистка ЭКЛ", &TfrmVexoTest::Button3Click, false},
            {&Button28, "Button28", "Отчет по налоговым ставкам", &TfrmVexoTest::Button28Click, true},
            {&Button51, "Button51", "Печатать отчёт по секциям (отделам)", &TfrmVexoTest::Button51Click, true},
        },
      kReadOuts[] = {
          {&Button10, "Button10", "Дневной отчёт по типам оплаты", &TfrmVexoTest::Button10Click, true},
          {&Button23, "Button23", "Информация о сумме накоплений за день", &TfrmVexoTest::Button23Click, true},
          {&Button27, "Button27", "Информация о последней фискальной записи", &TfrmVexoTest::Button27Click, true},
          {&btnFreeFieldsByFiscalMemory, "btnFreeFieldsByFiscalMemory", "Осталось фиск записей",
           &TfrmVexoTest::btnFreeFieldsByFiscalMemoryClick, true},
          {&Button46, "Button46", "Номер последнего отпечатанного документа", &TfrmVexoTest::Button46Click, true},
          {&Button48, "Button48", "Фискальный статус", &TfrmVexoTest::Button48Click, true},
          {&Button50, "Button50", "Секунд с начала смены", &TfrmVexoTest::Button50Click, true},
      };
    auto* printing = new QWidget(tshReports);
    auto* readOuts = new QWidget(tshReports);
    auto* printingColumn = new QVBoxLayout(printing);
    auto* readOutColumn = new QVBoxLayout(readOuts);
    // The generic lambda accepts either table. The closing stretch keeps each column's buttons at
    // the top.
    const auto place = [this](QWidget* panel, QVBoxLayout* column, const auto& buttons) {
        for (const auto& button : buttons) {
            *button.button = MakeButton(panel, QLatin1String(button.name), QString::fromUtf8(button.caption));
            (*button.button)->setVisible(button.visible);
            column->addWidget(*button.button);
            connect(*button.button, &QPushButton::clicked, this, button.handler);
        }
        column->addStretch();
    };
    place(printing, printingColumn, kPrinting);
    place(readOuts, readOutColumn, kReadOuts);
    QGridLayout* grid = GridOf(tshReports);
    grid->addWidget(printing, 1, 0);
    // The read-outs span rows 0 and 1, while row 0 of column 0 is left free by this method.
    grid->addWidget(readOuts, 0, 1, 2, 1);
    // Row 1 takes the spare height.
    grid->setRowStretch(1, 1);
}

void TfrmVexoTest::Button4Click() { ReportWithErrorBox(device->DailyFinancialReport('3')); }

void TfrmVexoTest::Button5Click()
{
    // Journal print, journal clear, Z report, stopping at the first step that failed: a journal
    // the printer did not print must not be cleared and lost.
    ReportWithErrorBox(UnderHourglass([this] { return device->ZReportSequence(); }));
}

void TfrmVexoTest::Button8Click() { ReportWithErrorBox(device->OperatorReport()); }

void TfrmVexoTest::Button9Click() { ReportWithErrorBox(device->PrintDiagnostic()); }

void TfrmVexoTest::Button11Click() { ReportWithErrorBox(device->ReportByArticle("P")); }

void TfrmVexoTest::Button21Click()
{
    ReportWithErrorBox(UnderHourglass([this] { return device->PrintEJ(); }));
}

void TfrmVexoTest::Button3Click()
{
    ReportWithErrorBox(UnderHourglass([this] { return device->EJ("E"); }));
}

void TfrmVexoTest::Button28Click()
{
    // DateTimePicker5 gives the first date and DateTimePicker6 the second, both in ddMMyy form.
    ReportWithErrorBox(device->ReportOnTaxRates(DdMmYy(DateTimePicker5), DdMmYy(DateTimePicker6)));
}

void TfrmVexoTest::Button51Click() { ReportWithErrorBox(device->DepartmentReport()); }

void TfrmVexoTest::Button10Click()
{
    // The ten strings are filled in the order of the ten labels below.
    std::string values[10];
    const bool ok = device->DailyReportByTypesOfPayment(values[0], values[1], values[2], values[3], values[4],
                                                        values[5], values[6], values[7], values[8], values[9]);
    if (ok) {
        static const char* const kLabels[] = {"Оплата наличными: ",
                                              "\nОплата в кредит: ",
                                              "\nОплата дебитной картой: ",
                                              "\nОплата чеком:",
                                              "\nPay1: ",
                                              "\nPay2: ",
                                              "\nPay3: ",
                                              "\nPay4:",
                                              "\nТекущая (последняя) фискальная запись: ",
                                              "\nНомер следующего фискального чека: "};
        QString text;
        // Each label is paired with the value at the same index. Labels are decoded from UTF-8 and
        // values from CP1251.
        for (int i = 0; i < 10; ++i) text += QString::fromUtf8(kLabels[i]) + FromCp1251(values[i]);
        ShowMessage(this, text);
    }
    ReportWithErrorBox(ok);
}

void TfrmVexoTest::Button23Click()
{
    double taxes[5] = {};
    // The result of the call is not checked. Values left untouched by the call show as 0.
    device->AmountOfSavingsPerDay(taxes[0], taxes[1], taxes[2], taxes[3], taxes[4]);
    QString text;
    for (int group = 0; group < 5; ++group)
        text += QStringLiteral("Tax%1=: %2\n").arg(QChar(u'A' + group)).arg(FloatToStr(taxes[group]));
    ShowMessage(this, text);
}

void TfrmVexoTest::Button27Click()
{
    std::string record, date;
    int receipts = 0;
    float sales = 0, taxes = 0;
    device->GetLastFiscalRecordInfo(record, receipts, sales, taxes, date);
    // The sales total as the printer gave it, cents included.
    QString text = QStringLiteral("Номер последней фискальной записи= ") + FromCp1251(record) +
                   QStringLiteral("\nОбщая сумма продаж за день= ") + FloatToStrF(sales, 2) +
                   QStringLiteral("\nОбщая сумма налогов за день= ") + FloatToStrF(taxes, 2) + QStringLiteral("\n");
    // A receipt count of -1 leaves out its line.
    if (receipts != -1) text += QStringLiteral("Количество чеков за день= %1\n").arg(receipts);
    text += QStringLiteral("Дата последней фискальной записи= ") + FromCp1251(date) + QStringLiteral("\n");
    ShowMessage(this, text);
}

void TfrmVexoTest::btnFreeFieldsByFiscalMemoryClick()
{
    int count = 0;
    // The result is not checked, so a count left untouched shows as 0.
    device->FreeFieldsByFiscalMemory(count);
    ShowMessage(this, QStringLiteral("Кол-во полей=%1").arg(count));
}

void TfrmVexoTest::Button46Click()
{
    int number = 0;
    device->GetLastPrintedDocNumber(number);
    ShowMessage(this, QString::number(number));
}

void TfrmVexoTest::Button48Click()
{
    bool open = false;
    int items = 0;
    double sum = 0, paid = 0;
    // The error box, if any, comes first. The summary follows it in every case.
    ReportWithErrorBox(device->FiscalTransactionsStatus(open, items, sum, paid));
    ShowMessage(this, QStringLiteral("Чек: %1\nКол-во позиций: %2\nСумма чека: %3\nСумма оплаты: %4\n"
                                     "Разница(доплатить): %5\n")
                          .arg(open ? QStringLiteral("Открыт") : QStringLiteral("Закрыт"))
                          .arg(items)
                          .arg(FloatToStr(sum), FloatToStr(paid), FloatToStr(sum - paid)));
}

void TfrmVexoTest::Button50Click()
{
    int seconds = 0;
    ShowErrorBoxIfFailed(device->SessionSec(seconds));
    // Seconds are also shown as hours to two decimals. For example, 5400 gives 1.50.
    ShowMessage(this, QStringLiteral("Секунд: %1\n%2ч.").arg(seconds).arg(FloatToStrF(seconds / 3600.0, 2)));
}
