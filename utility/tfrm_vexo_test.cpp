/*
 * Builds the test dialog for a TK530KZ printer: six tab pages, a bottom row for cutting, feeding,
 * opening the drawer and leaving, and the controls on the settings, reports, receipts and extras
 * pages. The constructor builds every widget first and only then calls FormCreate, which creates
 * the driver object and starts a port search, so `device` is null while the widgets are built.
 * Every button handler talks to the printer through that one `device`, which FormClose releases.
 * Results are reported through helpers that tell a failed exchange apart from a command the
 * printer refused. btnLoadSetupClick reads the printer's settings back into the controls.
 */
#include "tfrm_vexo_test.h"

#include "device_error_box.h"
#include "dialog_seam.h"
#include "digit_key_filter.h"
#include "form_controls.h"
#include "form_keys.h"
#include "number_input.h"
#include "printer_refusal.h"
#include "program_version.h"
#include "qt_text.h"
#include "tk530kz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TfrmVexoTest::TfrmVexoTest(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVexoTest"));
    UseWindowsFormKeys(this);
    setWindowTitle(QStringLiteral("Vexo Test"));
    setFont(QFont(QStringLiteral("Arial")));
    // A dialog border: the size is fixed, and pages that need more room scroll inside.
    setFixedSize(792, 566);
    BuildTabs();
    BuildBottomPanel();
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    layout()->addWidget(StatusBar1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    BuildSettingsTab();
    // The tabs and the operator group that talk to the printer open with a connection.
    EnableByPortState();
    BuildLoadedControls();
    BuildStatusTab();
    BuildLogTab();
    BuildOperatorsGroup();
    BuildReportsTab();
    BuildReceiptsTab();
    BuildLayoutOptions();
    BuildExtrasTab();
    ScrollPages(PageControl1);
    // Runs last, once every control exists, because the port search it starts may fill in or
    // enable controls built above.
    FormCreate();
}

TfrmVexoTest::~TfrmVexoTest() = default;

void TfrmVexoTest::BuildTabs()
{
    PageControl1 = MakePageControl(this);
    TabSheet1 = AddPage(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Основные настройки"));
    tshReports = AddPage(PageControl1, QStringLiteral("tshReports"), QStringLiteral("Отчёты"));
    tshChecks = AddPage(PageControl1, QStringLiteral("tshChecks"), QStringLiteral("Чеки"));
    tshAddSetup = AddPage(PageControl1, QStringLiteral("tshAddSetup"), QStringLiteral("Дополнительно"));
    tshStatus = AddPage(PageControl1, QStringLiteral("tshStatus"), QStringLiteral("Статус"));
    TabSheet6 = AddPage(PageControl1, QStringLiteral("TabSheet6"), QStringLiteral("Лог"));
    // The Settings page and the log page are not touched by EnableByPortState, so they stay usable
    // with no connection.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmVexoTest::PageControl1Change);
}

void TfrmVexoTest::BuildBottomPanel()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* row = new QHBoxLayout(Panel2);
    Button1 = MakeButton(Panel2, QStringLiteral("Button1"), QStringLiteral("Обрезка"));
    Button2 = MakeButton(Panel2, QStringLiteral("Button2"), QStringLiteral("Протяжка"));
    Button6 = MakeButton(Panel2, QStringLiteral("Button6"), QStringLiteral("Открытие денежного ящика"));
    Button49 = MakeButton(Panel2, QStringLiteral("Button49"), QStringLiteral("Выход"));
    // The three action buttons sit on the left and the stretch pushes the exit button to the right
    // edge.
    for (QPushButton* button : {Button1, Button2, Button6}) row->addWidget(button);
    row->addStretch();
    row->addWidget(Button49);
    layout()->addWidget(Panel2);
    connect(Button1, &QPushButton::clicked, this, &TfrmVexoTest::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmVexoTest::Button2Click);
    connect(Button6, &QPushButton::clicked, this, &TfrmVexoTest::Button6Click);
    connect(Button49, &QPushButton::clicked, this, &TfrmVexoTest::Button49Click);
}

void TfrmVexoTest::BuildSettingsTab()
{
    // Fills ConnectionGroup, which is placed just below.
    BuildConnectionControls();
    QGridLayout* grid = GridOf(TabSheet1);
    grid->addWidget(ConnectionGroup, 0, 0);
    GroupBox6 = MakeGroup(TabSheet1, QStringLiteral("GroupBox6"), QString());
    grid->addWidget(GroupBox6, 1, 0);
    GroupBox16 = MakeGroup(TabSheet1, QStringLiteral("GroupBox16"), QStringLiteral("Секции (Отделы)"));
    // GroupBox16 spans rows 0 and 1 beside the other two groups. The stretch on row 2 keeps all
    // three at the top of the page.
    grid->addWidget(GroupBox16, 0, 1, 2, 1);
    grid->setRowStretch(2, 1);
}

void TfrmVexoTest::BuildLoadedControls()
{
    // Reports tab: the dates of the tax report.
    GroupBox13 = MakeGroup(tshReports, QStringLiteral("GroupBox13"), QStringLiteral("Налоги"));
    DateTimePicker5 = MakeDatePicker(GroupBox13, QStringLiteral("DateTimePicker5"));
    DateTimePicker6 = MakeDatePicker(GroupBox13, QStringLiteral("DateTimePicker6"));
    AddRow(GroupBox13, QStringLiteral("С"), DateTimePicker5);
    AddRow(GroupBox13, QStringLiteral("По"), DateTimePicker6);
    GridOf(tshReports)->addWidget(GroupBox13, 0, 0);

    // Receipts tab: the tax group of a sale; the header, footer and print options.
    GroupBox3 = MakeGroup(tshChecks, QStringLiteral("GroupBox3"), QStringLiteral("Формирование чека"));
    GroupBox4 = MakeGroup(GroupBox3, QStringLiteral("GroupBox4"), QStringLiteral("НДС"));
    const QString taxCaptions[] = {QStringLiteral("НДС А"), QStringLiteral("НДС Б"), QStringLiteral("НДС В"),
                                   QStringLiteral("НДС Г"), QStringLiteral("НДС Д")};
    QRadioButton** taxRadios[] = {&rbTaxA, &rbTaxB, &rbTaxC, &rbTaxD, &rbTaxE};
    for (int i = 0; i < 5; ++i) {
        *taxRadios[i] = MakeRadio(GroupBox4, QStringLiteral("rbTax") + QChar(u'A' + i), taxCaptions[i]);
        AddWide(GroupBox4, *taxRadios[i]);
    }
    // One group is always selected at start. btnLoadSetupClick later picks the group from the
    // printer.
    rbTaxA->setChecked(true);
    LayoutGroup = MakeGroup(tshChecks, QStringLiteral("LayoutGroup"), QString());
    Memo1 = MakeMemo(LayoutGroup, QStringLiteral("Memo1"));
    Memo2 = MakeMemo(LayoutGroup, QStringLiteral("Memo2"));
    // The six header lines and the two footer lines in view.
    ShowLines(Memo1, 6);
    ShowLines(Memo2, 2);
    AddWide(LayoutGroup, new QLabel(QStringLiteral("Заголовок чека"), LayoutGroup));
    AddWide(LayoutGroup, Memo1);
    AddWide(LayoutGroup, new QLabel(QStringLiteral("Окончание"), LayoutGroup));
    AddWide(LayoutGroup, Memo2);
    const struct {
        QCheckBox** box;
        const char* name;
        QString caption;
    } kOptions[] = {
        {&cbAutoCut, "cbAutoCut", QStringLiteral("Автоматическая обрезка ленты")},
        {&CheckBox3, "CheckBox3", QStringLiteral("Печатать наименования отделов")},
        {&CheckBox11, "CheckBox11", QStringLiteral("Автоматическое открывание денежного ящика")},
        {&cbSmallFont, "cbSmallFont", QStringLiteral("Печать чеков мелким шрифтом")},
        {&CheckBox9, "CheckBox9", QStringLiteral("Сохранение сокращённой информации в ЭКЛ")},
        {&CheckBox2, "CheckBox2", QStringLiteral("Режим прозрачного дисплея")},
        {&CheckBox4, "CheckBox4", QStringLiteral("Работа дисплея с кодовой таблицей Windows 1251")},
    };
    for (const auto& option : kOptions) {
        *option.box = MakeCheckBox(LayoutGroup, QLatin1String(option.name), option.caption);
        AddWide(LayoutGroup, *option.box);
    }
    // It is still filled in by btnLoadSetupClick while hidden.
    CheckBox9->setVisible(false);
    // The receipt buttons go above the layout group (tfrm_vexo_test_receipts.cpp).
    GridOf(tshChecks)->addWidget(GroupBox3, 0, 0, 2, 1);
    GridOf(tshChecks)->addWidget(LayoutGroup, 1, 1);

    // Extras tab: taxpayer numbers, tax rates, clock, speed (hidden), logo.
    GroupBox2 = MakeGroup(tshAddSetup, QStringLiteral("GroupBox2"), QStringLiteral("УНП и РН"));
    edtRNN = MakeEdit(GroupBox2, QStringLiteral("edtRNN"), QString(), 9);
    edtRNM = MakeEdit(GroupBox2, QStringLiteral("edtRNM"), QString(), 8);
    AddRow(GroupBox2, QStringLiteral("УНП:"), edtRNN);
    AddRow(GroupBox2, QStringLiteral("РН:"), edtRNM);
    UseDigitKeyFilter(edtRNN);
    UseDigitKeyFilter(edtRNM);
    GroupBox7 = MakeGroup(tshAddSetup, QStringLiteral("GroupBox7"), QStringLiteral("НДС"));
    QCheckBox** taxBoxes[] = {&cbTaxA, &cbTaxB, &cbTaxC, &cbTaxD};
    QLineEdit** taxEdits[] = {&eTaxA, &eTaxB, &eTaxC, &eTaxD};
    for (int i = 0; i < 4; ++i) {
        const QString letter = QChar(u'A' + i);
        *taxBoxes[i] = MakeCheckBox(GroupBox7, QStringLiteral("cbTax") + letter, taxCaptions[i]);
        *taxEdits[i] = MakeEdit(GroupBox7, QStringLiteral("eTax") + letter, QStringLiteral("eTax") + letter);
        const int row = GridOf(GroupBox7)->rowCount();
        GridOf(GroupBox7)->addWidget(*taxBoxes[i], row, 0);
        GridOf(GroupBox7)->addWidget(*taxEdits[i], row, 1);
    }
    cbDecimal = MakeCheckBox(GroupBox7, QStringLiteral("cbDecimal"), QStringLiteral("Использовать десятичную точку"));
    AddWide(GroupBox7, cbDecimal);
    GroupBox9 = MakeGroup(tshAddSetup, QStringLiteral("GroupBox9"), QStringLiteral("Время"));
    DateTimePicker3 = MakeDatePicker(GroupBox9, QStringLiteral("DateTimePicker3"));
    DateTimePicker4 = MakeTimePicker(GroupBox9, QStringLiteral("DateTimePicker4"));
    AddWide(GroupBox9, DateTimePicker3);
    AddWide(GroupBox9, DateTimePicker4);
    GroupBox10 = MakeGroup(tshAddSetup, QStringLiteral("GroupBox10"), QStringLiteral("Скорость"));
    ComboBox3 = MakeList(GroupBox10, QStringLiteral("ComboBox3"), BaudRateItems(), false);
    AddRow(GroupBox10, QStringLiteral("Скорость bps:"), ComboBox3);
    // The speed list is still built and set by btnLoadSetupClick, only not shown.
    GroupBox10->setVisible(false);
    GroupBox11 = MakeGroup(tshAddSetup, QStringLiteral("GroupBox11"), QStringLiteral("Логотип"));
    cbPrintLogo = MakeCheckBox(GroupBox11, QStringLiteral("cbPrintLogo"), QStringLiteral("Печать логотипа"));
    eLogHeight = MakeEdit(GroupBox11, QStringLiteral("eLogHeight"), QStringLiteral("0"));
    AddWide(GroupBox11, cbPrintLogo);
    AddRow(GroupBox11, QStringLiteral("Высота логотипа px"), eLogHeight);
    // Column 0: Button38 above, then these two; column 1: GroupBox8 above, then these three;
    // column 2 for the groups that follow on the tab.
    QGridLayout* extras = GridOf(tshAddSetup);
    extras->addWidget(GroupBox2, 1, 0);
    extras->addWidget(GroupBox7, 2, 0);
    extras->addWidget(GroupBox9, 1, 1);
    extras->addWidget(GroupBox10, 2, 1);
    extras->addWidget(GroupBox11, 3, 1);
}

void TfrmVexoTest::FormCreate()
{
    // Numbers are read and written with '.' whatever the machine's settings (number_input.h).
    setWindowTitle(windowTitle() + QStringLiteral(" [") + ProgramFileVersion() + QStringLiteral("]"));
    device = std::make_unique<TK530KZ>(DriverBuild::Utility);
    // The search runs from inside the constructor, before the dialog is first shown.
    btnFindComPortsClick();
}

void TfrmVexoTest::showEvent(QShowEvent* event)
{
    // The first page is selected on every show, not only the first one.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmVexoTest::FormShow() { PageControl1->setCurrentIndex(0); }

void TfrmVexoTest::done(int result)
{
    // While a port search runs, a close request is only recorded and the dialog stays open.
    // Without this, FormClose would reset `device` while the search still uses it.
    if (searching) {
        closePending = true;
        return;
    }
    FormClose();
    QDialog::done(result);
}

void TfrmVexoTest::FormClose()
{
    Timer1->stop();
    // After this, `device` is null, so EnableByPortState would report the port as closed.
    device.reset();
}

// `close()` on a visible QDialog goes through reject() and done(), so this button is also held
// back while a search runs.
void TfrmVexoTest::Button49Click() { close(); }

void TfrmVexoTest::Button1Click()
{
    ReportWithFixedText(device->CutPaper(), QStringLiteral("Error \"CutPaper\"!"), false);
}

void TfrmVexoTest::Button2Click()
{
    ReportWithFixedText(device->FeedPaper(5), QStringLiteral("Error \"FeedPaper\"!"), false);
}

void TfrmVexoTest::Button6Click()
{
    ReportWithFixedText(device->OpenCashDrawer(0), QStringLiteral("Error \"OpenCashDrawer\"!"), false);
}

void TfrmVexoTest::ReportWithErrorBox(bool ok)
{
    // PrinterAccepted decides whether to show the driver's own error box. The status is refreshed
    // in either case.
    if (!PrinterAccepted(ok, *device)) ShowDeviceError(this, *device);
    btnRefreshStatusClick();
}

void TfrmVexoTest::ReportWithFixedText(bool ok, const QString& text, bool refreshStatus)
{
    // A failed exchange shows the fixed text. An exchange that went through but was refused shows
    // the driver's error box instead, through ShowIfRefused.
    if (!ok) ShowMessage(this, text);
    ShowIfRefused(ok);
    if (refreshStatus) btnRefreshStatusClick();
}

bool TfrmVexoTest::ShowIfRefused(bool exchanged)
{
    // Returns true only when the exchange succeeded and the printer refused. A failed exchange
    // returns false here, because the caller has already reported it.
    if (!exchanged || !PrinterRefused(*device)) return false;
    ShowDeviceError(this, *device);
    return true;
}

bool TfrmVexoTest::IntOf(const QLineEdit* edit, int& value) { return TextToInt(this, edit->text(), value); }

bool TfrmVexoTest::FloatOf(const QLineEdit* edit, double& value) { return TextToFloat(this, edit->text(), value); }

void TfrmVexoTest::UseDigitKeyFilter(QWidget* edit)
{
    // The handler returns true when the key should be dropped, so only digit keys reach edtRNN and
    // edtRNM.
    KeyPressHandler::Install(edit, [this](QObject* sender, QKeyEvent* key) { return meSWDIKeyPress(sender, key); });
}

bool TfrmVexoTest::meSWDIKeyPress(QObject*, QKeyEvent* key) { return DropNonDigitKey(*key); }

void TfrmVexoTest::EnableByPortState()
{
    // The `device` check matters here, because the constructor calls this before FormCreate
    // creates the driver.
    const bool open = device && device->port->open;
    for (QWidget* page : {tshReports, tshChecks, tshAddSetup, tshStatus})
        PageControl1->setTabEnabled(PageControl1->indexOf(page), open);
    GroupBox6->setEnabled(open);
}

void TfrmVexoTest::btnLoadSetupClick()
{
    // The status is refreshed first. Model name and firmware are then shown, and the repaint makes
    // them visible before the slower reads below.
    btnRefreshStatusClick();
    lblPrinter->setText(FromCp1251(device->modelName));
    Label26->setText(FromCp1251(device->firmwareVersion));
    repaint();

    std::string rnn, rnm;
    device->GetRNNAndRNM(rnn, rnm);
    edtRNN->setText(FromCp1251(rnn));
    edtRNM->setText(FromCp1251(rnm));

    std::string decimalsText, unused, rates[4];
    bool flags[4] = {};
    device->GetTaxRates(decimalsText, unused, flags[0], flags[1], flags[2], flags[3], rates[0], rates[1], rates[2],
                        rates[3]);
    // Any decimals text other than exactly "0" counts as on, including an empty answer.
    cbDecimal->setChecked(decimalsText != "0");
    // E is selected first as the fallback. Checking a radio in an exclusive group unchecks the
    // others, while unchecking the selected radio is ignored.
    rbTaxE->setChecked(true);
    QLineEdit* const edits[] = {eTaxA, eTaxB, eTaxC, eTaxD};
    QCheckBox* const boxes[] = {cbTaxA, cbTaxB, cbTaxC, cbTaxD};
    QRadioButton* const radios[] = {rbTaxA, rbTaxB, rbTaxC, rbTaxD};
    // D first and A last: the group left selected is the first of A..D that is on, else E.
    for (int group = 3; group >= 0; --group) {
        edits[group]->setText(FromCp1251(rates[group]));
        boxes[group]->setChecked(flags[group]);
        // Each rate edit can be changed only when its tax group is on.
        edits[group]->setEnabled(boxes[group]->isChecked());
        radios[group]->setEnabled(flags[group]);
        radios[group]->setChecked(flags[group]);
    }

    const QDateTime now = QDateTime::currentDateTime();
    for (QDateTimeEdit* picker : {DateTimePicker3, DateTimePicker4, DateTimePicker5, DateTimePicker6})
        picker->setDateTime(now);

    const int baud = device->BaudFromSwitches();
    // If no item matches the baud, for example when the reply is 0, the current index is left as
    // it was.
    for (int i = 0; i < ComboBox3->count(); ++i)
        if (ComboBox3->itemText(i).toInt() == baud) {
            ComboBox3->setCurrentIndex(i);
            break;
        }

    const auto readLines = [this](QPlainTextEdit* memo, int first, int last) {
        memo->clear();
        for (int n = first; n <= last; ++n) {
            std::string line;
            // Each index adds one line, whatever comes back, so Memo1 always gets six lines (0 to
            // 5) and Memo2 gets two (6 and 7).
            device->PrintSetup("I", std::to_string(n), line);
            memo->appendPlainText(FromCp1251(line));
        }
    };
    readLines(Memo1, 0, 5);
    readLines(Memo2, 6, 7);

    // `settingsLoaded` is false for the whole time the option boxes are being set from the
    // printer, and true again only after the last one.
    settingsLoaded = false;
    device->GetStatusFP();
    const auto readOption = [this](const char* letter, QCheckBox* box, char checkedWhen) {
        std::string answer;
        // A box changes only when the read succeeds. An empty answer unchecks it, and otherwise
        // its first character decides. Example: an answer of "1" for "C" checks cbAutoCut.
        if (device->PrintSetup("I", letter, answer)) box->setChecked(!answer.empty() && answer[0] == checkedWhen);
    };
    readOption("C", cbAutoCut, '1');
    readOption("N", CheckBox3, '1');
    // Inverted: '0' means the drawer opens by itself.
    readOption("X", CheckBox11, '0');
    bool logo = false;
    int logoHeight = 0;
    // On a failed read, the logo controls keep their previous values.
    if (device->GetLogoPrinting(logo, logoHeight)) {
        cbPrintLogo->setChecked(logo);
        eLogHeight->setText(QString::number(logoHeight));
    }
    bool on = false;
    // `on` is reused for the three reads, but each box takes it only when its own read returned
    // true.
    if (device->GetEJShortInfo(on)) CheckBox9->setChecked(on);
    if (device->GetTransparentDisplay(on)) CheckBox2->setChecked(on);
    if (device->GetDisplayCP1251(on)) CheckBox4->setChecked(on);
    readOption("F", cbSmallFont, '1');
    settingsLoaded = true;
}
