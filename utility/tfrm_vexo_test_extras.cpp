// The main test form: the extras tab tshAddSetup (grid: GroupBox2 (1,0), GroupBox7 (2,0), GroupBox9 (1,1), GroupBox10
// (2,1), GroupBox11 (3,1); Button38 goes to (0,0), GroupBox8 to (0,1), the later groups to column 2).
#include "tfrm_vexo_test.h"

#include "clock_pickers.h"
#include "device_error_box.h"
#include "dialog_seam.h"
#include "float_text.h"
#include "form_controls.h"
#include "logo_rows.h"
#include "number_input.h"
#include "printer_refusal.h"
#include "qt_text.h"
#include "tfrm_image.h"
#include "tk530kz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The beep tune: (Hz, ms).
constexpr int kTune[][2] = {{294, 125}, {440, 250}, {524, 250}, {660, 250}, {415, 125}, {440, 1000}};
// Used only as the warning threshold in Button24Click. It matches the 9 in that message.
constexpr int kRnnLength = 9;
// The number of real entries in cbAddPT. The empty fifth entry lies outside this range.
constexpr int kAdditionalPaymentTypes = 4;

// Order matters: Button45Click sends the item index plus one as the rounding code. For example,
// index 0 sends "1" and index 8 sends "9".
QStringList RoundingItems()
{
    return {
        QStringLiteral("1) округ. до 2."),  QStringLiteral("2) округ. до 5"),   QStringLiteral("3) округ. до 10"),
        QStringLiteral("4) округ. до 20"),  QStringLiteral("5) округ. до 50"),  QStringLiteral("6) округ. до 100"),
        QStringLiteral("7) округ. до 200"), QStringLiteral("8) округ. до 500"), QStringLiteral("9) округ. до 1000")};
}

// Entry i stands for additional payment type i+1. The trailing empty string is the entry with no
// type.
QStringList PaymentTypeItems()
{
    return {QStringLiteral("Дополнительный тип оплаты 1 (I)"), QStringLiteral("Дополнительный тип оплаты 2 (J)"),
            QStringLiteral("Дополнительный тип оплаты 3 (K)"), QStringLiteral("Дополнительный тип оплаты 4 (L)"),
            QString()};
}

}  // namespace

// Creates Button38, GroupBox8 and the column of later groups, and fills the groups made elsewhere.
// GroupBox2, GroupBox7, GroupBox9, GroupBox10, GroupBox11, the tax check boxes, cbPrintLogo,
// eLogHeight and Timer1 are used here but not created, so they must exist before this runs.
void TfrmVexoTest::BuildExtrasTab()
{
    QGridLayout* extras = GridOf(tshAddSetup);
    // Makes a named button and connects its click to a member slot that takes no arguments. The
    // clicked flag is dropped.
    const auto button = [this](QWidget* parent, const char* name, const char* caption,
                               void (TfrmVexoTest::*handler)()) {
        QPushButton* made = MakeButton(parent, QLatin1String(name), QString::fromUtf8(caption));
        connect(made, &QPushButton::clicked, this, handler);
        return made;
    };

    Button38 = button(tshAddSetup, "Button38", "Звуковой сигнал", &TfrmVexoTest::Button38Click);
    extras->addWidget(Button38, 0, 0);

    AddWide(GroupBox2, new QLabel(QStringLiteral("Только если не фискализирован."), GroupBox2));
    Button24 = button(GroupBox2, "Button24", "Установить", &TfrmVexoTest::Button24Click);
    Button24->setVisible(false);
    AddWide(GroupBox2, Button24);

    // Pairs each tax check box with its handler. The handlers are connected to toggled, which also
    // fires when code changes the box, so a settings load updates the rate edits too.
    const std::pair<QCheckBox*, void (TfrmVexoTest::*)()> taxGroups[] = {{cbTaxA, &TfrmVexoTest::cbTaxAClick},
                                                                         {cbTaxB, &TfrmVexoTest::cbTaxBClick},
                                                                         {cbTaxC, &TfrmVexoTest::cbTaxCClick},
                                                                         {cbTaxD, &TfrmVexoTest::cbTaxDClick}};
    for (const auto& [box, handler] : taxGroups) connect(box, &QCheckBox::toggled, this, handler);
    cbRoud = MakeList(GroupBox7, QStringLiteral("cbRoud"), RoundingItems(), false);
    AddRow(GroupBox7, QStringLiteral("Округление"), cbRoud);
    Button45 = button(GroupBox7, "Button45", "Установить налоговые ставки", &TfrmVexoTest::Button45Click);
    AddWide(GroupBox7, Button45);

    GroupBox8 = MakeGroup(tshAddSetup, QStringLiteral("GroupBox8"), QStringLiteral("Дисплей"));
    eText = MakeEdit(GroupBox8, QStringLiteral("eText"), QStringLiteral("Test text"));
    AddWide(GroupBox8, eText);
    AddWide(GroupBox8, button(GroupBox8, "Button40", "Очистка дисплея", &TfrmVexoTest::Button40Click));
    AddWide(GroupBox8, button(GroupBox8, "Button41", "Вывод на дисплей верхней строки", &TfrmVexoTest::Button41Click));
    AddWide(GroupBox8, button(GroupBox8, "Button42", "Вывод на дисплй нижней строки", &TfrmVexoTest::Button42Click));
    AddWide(GroupBox8,
            button(GroupBox8, "Button43", "Вывод на дисплей свободного текста", &TfrmVexoTest::Button43Click));
    extras->addWidget(GroupBox8, 0, 1);

    CheckBox12 =
        MakeCheckBox(GroupBox9, QStringLiteral("CheckBox12"), QStringLiteral("Использовать данные компьютера"));
    AddWide(GroupBox9, CheckBox12);
    AddWide(GroupBox9, button(GroupBox9, "Button37", "Установить", &TfrmVexoTest::Button37Click));
    connect(CheckBox12, &QCheckBox::toggled, this, &TfrmVexoTest::CheckBox12Click);
    // One tick per second. CheckBox12Click hands the timer to FollowClockBox.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmVexoTest::Timer1Timer);

    AddWide(GroupBox10, button(GroupBox10, "Button39", "Задать скорость порта", &TfrmVexoTest::Button39Click));
    AddWide(GroupBox11, button(GroupBox11, "Button44", "Записать изображение в ФР", &TfrmVexoTest::Button44Click));
    // A change by code runs the handler too; the settings-loaded guard keeps the load silent.
    connect(cbPrintLogo, &QCheckBox::toggled, this, &TfrmVexoTest::cbPrintLogoClick);

    // A margin-free container that stacks the later groups vertically, with a stretch below them.
    // It fills column 2 across four rows.
    auto* laterGroups = new QWidget(tshAddSetup);
    auto* column = new QVBoxLayout(laterGroups);
    column->setContentsMargins(0, 0, 0, 0);
    GroupBox14 = MakeGroup(laterGroups, QStringLiteral("GroupBox14"), QStringLiteral("Служебный приход или расход"));
    edtSumIn = MakeEdit(GroupBox14, QStringLiteral("edtSumIn"), QStringLiteral("0"));
    AddWide(GroupBox14, edtSumIn);
    AddWide(GroupBox14, button(GroupBox14, "Button35", "Внесение/Снятие", &TfrmVexoTest::Button35Click));

    GroupBox15 = MakeGroup(laterGroups, QStringLiteral("GroupBox15"), QStringLiteral("Установить зав. сер. Номер"));
    AddWide(GroupBox15, new QLabel(QStringLiteral("Только в сервисном режиме..."), GroupBox15));
    edtManufacturersSerialNumber = MakeEdit(GroupBox15, QStringLiteral("edtManufacturersSerialNumber"), QString());
    AddWide(GroupBox15, edtManufacturersSerialNumber);
    AddWide(GroupBox15, button(GroupBox15, "SetManufacturersSerialNumber", "Программирование зав.номера",
                               &TfrmVexoTest::SetManufacturersSerialNumberClick));

    GroupBox17 = MakeGroup(laterGroups, QStringLiteral("GroupBox17"), QStringLiteral("Дополнительный тип оплаты"));
    cbAddPT = MakeList(GroupBox17, QStringLiteral("cbAddPT"), PaymentTypeItems(), false);
    // Starts on type 1, so Read and Set work without a choice first.
    cbAddPT->setCurrentIndex(0);
    eAddPT = MakeEdit(GroupBox17, QStringLiteral("eAddPT"), QString());
    AddWide(GroupBox17, cbAddPT);
    AddWide(GroupBox17, eAddPT);
    AddWide(GroupBox17, button(GroupBox17, "btnAppPTRead", "Прочитать", &TfrmVexoTest::btnAppPTReadClick));
    AddWide(GroupBox17, button(GroupBox17, "btnAddPTWrite", "Установить", &TfrmVexoTest::btnAddPTWriteClick));

    GroupBox1 = MakeGroup(laterGroups, QStringLiteral("GroupBox1"), QStringLiteral("Сервис (только в серв. режиме)"));
    AddWide(GroupBox1, button(GroupBox1, "btnServiceClearEJ", "Серв. очистка контрольной ленты",
                              &TfrmVexoTest::btnServiceClearEJClick));
    AddWide(GroupBox1,
            button(GroupBox1, "btnServiceClearRAM", "Сервисное обнуление ОЗУ", &TfrmVexoTest::btnServiceClearRAMClick));
    for (QWidget* group : {GroupBox14, GroupBox15, GroupBox17, GroupBox1}) column->addWidget(group);
    column->addStretch();
    extras->addWidget(laterGroups, 0, 2, 4, 1);
}

// Like ReportWithErrorBox, but the status tab is not redrawn.
void TfrmVexoTest::ShowErrorBoxIfFailed(bool ok)
{
    if (!PrinterAccepted(ok, *device)) ShowDeviceError(this, *device);
}

void TfrmVexoTest::Button38Click()
{
    // The tune is not cut short by a failure. Each note's result goes to refusal, which reports
    // once after all six notes.
    FirstRefusal refusal;
    // The six notes last 125+250+250+250+125+1000 = 2000 ms in total.
    for (const auto& [hertz, milliseconds] : kTune) refusal.Note(device->Beep(hertz, milliseconds), *device);
    refusal.Show(this);
    btnRefreshStatusClick();
}

void TfrmVexoTest::Button24Click()
{
    // A warning only: the printer judges the numbers itself.
    if (edtRNN->text().size() < kRnnLength)
        ShowMessage(this, QStringLiteral("УНП:") + QStringLiteral(" меньше 9ти символов!"));
    // The numbers are sent even after the length warning.
    ReportWithErrorBox(device->SetRNNAndRNM(ToCp1251(edtRNN->text()), ToCp1251(edtRNM->text())));
}

// A group's rate can be typed only while the group is on.
void TfrmVexoTest::cbTaxAClick() { eTaxA->setEnabled(cbTaxA->isChecked()); }

void TfrmVexoTest::cbTaxBClick() { eTaxB->setEnabled(cbTaxB->isChecked()); }

void TfrmVexoTest::cbTaxCClick() { eTaxC->setEnabled(cbTaxC->isChecked()); }

void TfrmVexoTest::cbTaxDClick() { eTaxD->setEnabled(cbTaxD->isChecked()); }

void TfrmVexoTest::Button45Click()
{
    // Cancelling sends nothing.
    if (!Confirm(this, QStringLiteral("Внимание"),
                 QStringLiteral("Вы уверенны?\nЭтот параметр можно установить только 20 раз!")))
        return;
    // An empty rate switches its group off.
    const auto rate = [](const QCheckBox* box, const QLineEdit* edit) {
        return box->isChecked() ? ToCp1251(edit->text()) : std::string();
    };
    // The decimal flag becomes 2 when checked and 0 otherwise. The rounding item becomes its code:
    // the second item, "округ. до 5", sends "2". Each tax group's rate follows, or an empty string
    // for an unchecked group.
    ReportWithErrorBox(device->SetTaxRates(cbDecimal->isChecked() ? 2 : 0, std::to_string(cbRoud->currentIndex() + 1),
                                           rate(cbTaxA, eTaxA), rate(cbTaxB, eTaxB), rate(cbTaxC, eTaxC),
                                           rate(cbTaxD, eTaxD)));
}

void TfrmVexoTest::Button40Click()
{
    // Only a refusal is reported. A failed exchange shows no message here, unlike the other
    // display buttons. The status tab is redrawn either way.
    ShowIfRefused(device->DisplayClear());
    btnRefreshStatusClick();
}

void TfrmVexoTest::Button41Click()
{
    // A failed exchange shows the fixed text, and a refusal shows the error box. The status tab is
    // redrawn either way.
    ReportWithFixedText(device->DispalyUpper(ToCp1251(eText->text())), QStringLiteral("Error DispalyUpper!"), true);
}

void TfrmVexoTest::Button42Click()
{
    ReportWithFixedText(device->DispalyLower(ToCp1251(eText->text())), QStringLiteral("Error DispalyLower!"), true);
}

void TfrmVexoTest::Button43Click()
{
    ReportWithFixedText(device->DispalyFree(ToCp1251(eText->text())), QStringLiteral("Error DispalyFree!"), true);
}

void TfrmVexoTest::CheckBox12Click() { FollowClockBox(CheckBox12, Timer1); }

// Each one-second tick copies the computer's clock into the date and time pickers.
void TfrmVexoTest::Timer1Timer() { ShowCurrentTime(DateTimePicker3, DateTimePicker4); }

void TfrmVexoTest::Button37Click()
{
    // The date goes out as two-digit day, month and year separated by dashes. The time goes out as
    // 24-hour hours, minutes and seconds separated by colons.
    ReportWithFixedText(device->SetDateTime(ToCp1251(DateTimePicker3->date().toString(QStringLiteral("dd-MM-yy"))),
                                            ToCp1251(DateTimePicker4->time().toString(QStringLiteral("HH:mm:ss")))),
                        QStringLiteral("Error \"SetDateTime\"!"), true);
}

void TfrmVexoTest::Button39Click()
{
    int baud = 0;
    // A speed text that is not an integer returns here, before anything is sent.
    if (!TextToInt(this, ComboBox3->currentText(), baud)) return;
    const bool ok = device->SwitchesFromBaud(baud);
    // There are three outcomes. A failed exchange shows the fixed error, a refusal shows the error
    // box through ShowIfRefused, and an accepted speed asks the user to switch the printer off.
    if (!ok)
        ShowMessage(this, QStringLiteral("Error setComSpeed!"));
    else if (!ShowIfRefused(ok))
        ShowMessage(this,
                    QStringLiteral("Скорость ФР установлена, требуется перевключение ФР!\nПожалуйста, выключите ФР "
                                   "и нажмите OK!"));
    btnRefreshStatusClick();
}

void TfrmVexoTest::cbPrintLogoClick()
{
    // No command is sent until settings have been loaded. This also covers toggles made during the
    // load itself.
    if (!settingsLoaded) return;
    int height = 0;
    // A logo height that does not convert stops the click here, after a message.
    if (!IntOf(eLogHeight, height)) return;
    // The status tab is not redrawn for this option.
    ReportWithFixedText(device->SetLogoPrinting(cbPrintLogo->isChecked(), height),
                        QStringLiteral("Error \"PrintLogo\"!"), false);
}

void TfrmVexoTest::Button44Click()
{
    // The editor gets the form's device and this form as its parent.
    auto* editor = new TfrmImage(device.get(), this);
    // The logo width comes from the printer model text shown in lblPrinter.
    editor->SetLogoWidth(LogoWidthForModel(lblPrinter->text()));
    // The editor frees itself when it closes.
    editor->exec();
    // Runs once the modal editor has returned.
    btnRefreshStatusClick();
}

void TfrmVexoTest::Button35Click()
{
    double amount = 0;
    if (!FloatOf(edtSumIn, amount)) return;
    std::string exitCode;
    double cash = 0, cashIn = 0, cashOut = 0;
    // The operator code and password come from the operator group on the first tab. The call fills
    // the exit code and the three cash totals.
    const bool ok = device->ParishOrConsumption(ToCp1251(eOpCode->text()), ToCp1251(meOpPwd->text()), amount, u"", u"",
                                                exitCode, cash, cashIn, cashOut);
    // The totals are shown only when the exchange went through. ReportWithErrorBox then adds the
    // error box on a failure or refusal.
    if (ok)
        ShowMessage(this, QStringLiteral("P-OK F-Error= %1\nСумма наличности в кассе= %2\n"
                                         "Сумма всех команд  “Служебный приход” = %3\n"
                                         "Сумма всех команд  “Служебный расход” = %4\n")
                              .arg(FromCp1251(exitCode), FloatToStr(cash), FloatToStr(cashIn), FloatToStr(cashOut)));
    ReportWithErrorBox(ok);
}

void TfrmVexoTest::SetManufacturersSerialNumberClick()
{
    ReportWithErrorBox(device->SetManufacturersSerialNumber(ToCp1251(edtManufacturersSerialNumber->text())));
}

bool TfrmVexoTest::AdditionalPaymentType(uint8_t& type)
{
    const int index = cbAddPT->currentIndex();
    // The empty fifth item names no type: a request without a letter would mean nothing.
    if (index < 0 || index >= kAdditionalPaymentTypes) {
        ShowMessage(this, QStringLiteral("Выберите дополнительный тип оплаты 1..4!"));
        return false;
    }
    // Index 0 becomes type 1, and index 3 becomes type 4.
    type = static_cast<uint8_t>(index + 1);
    return true;
}

void TfrmVexoTest::btnAppPTReadClick()
{
    uint8_t type = 0;
    if (!AdditionalPaymentType(type)) return;
    std::u16string name;
    // Read and Set call the same device method. Read starts from an empty name, and whatever the
    // call leaves in name is copied into eAddPT, even after a failure.
    ShowErrorBoxIfFailed(device->SetAddTypesOfPayment(type, name));
    eAddPT->setText(QString::fromStdU16String(name));
}

void TfrmVexoTest::btnAddPTWriteClick()
{
    uint8_t type = 0;
    if (!AdditionalPaymentType(type)) return;
    // Set sends the text typed in eAddPT as the name for the chosen type.
    std::u16string name = eAddPT->text().toStdU16String();
    ShowErrorBoxIfFailed(device->SetAddTypesOfPayment(type, name));
}

// Service commands report only failures or refusals, without redrawing the status tab.
void TfrmVexoTest::btnServiceClearEJClick() { ShowErrorBoxIfFailed(device->ServiceClearEJ()); }

void TfrmVexoTest::btnServiceClearRAMClick() { ShowErrorBoxIfFailed(device->ServiceClearRAM()); }
