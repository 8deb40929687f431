/*
 * The tax inspector's dialog. It inherits the shared port controls and drives a TK530KZ device
 * that FormCreate makes. The settings page connects to a chosen port and speed, or searches every
 * port and speed pair for an answering printer and lists each one in a grid; clicking a grid row
 * chooses that pair. Connecting reads the clock, serial number, taxpayer numbers, fiscal flag,
 * model and firmware into the other pages. The registration page fiscalises or re-registers
 * according to the fiscal flag and sets the clock, and the reports page prints a fiscal report by
 * dates or by shift numbers. EnableByPortState allows the disconnect button and the registration
 * and reports pages only while the port is open.
 */
#include "tfrm_vexo_tax.h"

#include "clickable_image.h"
#include "clock_pickers.h"
#include "device_error_box.h"
#include "dialog_seam.h"
#include "digit_key_filter.h"
#include "form_controls.h"
#include "form_keys.h"
#include "number_input.h"
#include "port_controls.h"
#include "qt_text.h"
#include "status_view.h"
#include "tk530kz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// The status flag FiscalMode reads. When it is set, the registration button re-registers; when it
// is clear, the button fiscalises.
constexpr int kFiscalModeFlag = 43;
// The text the printer and firmware labels get after a disconnect.
const QString kNoPrinter = QStringLiteral("__________");

QLabel* MakeSerialNumberLine(QWidget* tab, const QString& name)
{
    // A centred bold line on the shadow colour. Both the registration and the reports pages use
    // one to show the serial number.
    auto* line = MakeLabel(tab, name, QString());
    line->setAlignment(Qt::AlignCenter);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(QPalette::Dark);  // the system's button shadow
    QFont bold = line->font();
    bold.setBold(true);
    line->setFont(bold);
    return line;
}

// The column of a working page. Narrow margins: the window is small, and the grid's columns
// take nearly the page's whole width.
QVBoxLayout* PageColumn(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 4, 4, 4);
    return column;
}

// A grid row whose three cells hold the texts.
void SetGridRow(QTableWidget* grid, int row, const QStringList& cells)
{
    // cells.value gives an empty text past the list's end, so an empty list blanks all three
    // cells.
    for (int column = 0; column < 3; ++column) grid->setItem(row, column, new QTableWidgetItem(cells.value(column)));
}

void SelectItemWithText(QComboBox* list, const QString& text)
{
    // When no item matches, the current selection stays as it was.
    const int index = list->findText(text, Qt::MatchExactly);
    if (index >= 0) list->setCurrentIndex(index);
}

}  // namespace

TfrmVexoTax::TfrmVexoTax(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVexoTax"));
    UseWindowsFormKeys(this);
    setWindowTitle(QStringLiteral("Программа налогового инспектора"));
    // A dialog border: the size is fixed, and pages that need more room scroll inside.
    setFixedSize(483, 379);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    setFont(font);
    // Later code finds the pages by widget through indexOf, not by a fixed index.
    PageControl1 = MakePageControl(this);
    TabSheet1 = AddPage(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Настройки"));
    TabSheet2 = AddPage(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Фискализ./Перерег."));
    TabSheet3 = AddPage(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Отчёты"));
    TabSheet4 = AddPage(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("О программе"));
    TabSheet5 = AddPage(PageControl1, QStringLiteral("TabSheet5"), QStringLiteral("Статус"));
    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panelRow = new QHBoxLayout(Panel1);
    Button4 = MakeButton(Panel1, QStringLiteral("Button4"), QStringLiteral("Выход"));
    panelRow->addStretch();
    panelRow->addWidget(Button4);
    // The exit panel and the status bar go below the page control in the dialog's layout.
    layout()->addWidget(Panel1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    layout()->addWidget(StatusBar1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer ticks once a second while it runs. CheckBox12Click hands it to FollowClockBox,
    // which starts and stops it.
    Timer1->setInterval(1000);
    connect(Button4, &QPushButton::clicked, this, &TfrmVexoTax::Button4Click);
    connect(Timer1, &QTimer::timeout, this, &TfrmVexoTax::Timer1Timer);

    // The pages must exist before ScrollPages and EnableByPortState run. EnableByPortState runs
    // while device is still null, so it sees a closed port and disables the disconnect button and
    // pages 2 and 3. FormCreate comes last because it fills controls that the builders made.
    BuildSettingsTab();
    BuildRegistrationTab();
    BuildReportsTab();
    BuildAboutTab();
    BuildStatusTab();
    ScrollPages(PageControl1);
    EnableByPortState();
    FormCreate();
}

TfrmVexoTax::~TfrmVexoTax() = default;

void TfrmVexoTax::BuildSettingsTab()
{
    auto* group = new QWidget(TabSheet1);
    // Buttons beside the lists, so the grid below keeps its four rows in the low window.
    BuildPortControls(group, QStringLiteral("Button35"), *this, PortButtons::Beside);
    GridOf(group)->setContentsMargins(0, 0, 0, 0);
    // connectButton is the shared controls' name for this button; Button35 is this form's name for
    // it.
    Button35 = connectButton;
    StringGrid1 = new QTableWidget(1, 3, TabSheet1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // The headers start blank; FormCreate sets the real captions.
    StringGrid1->setHorizontalHeaderLabels({QString(), QString(), QString()});
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The port, speed and model column widths. The minimum width below adds them up: 252 + 71 +
    // 128 = 451, plus the scroll bar and the frame.
    const int widths[] = {252, 71, 128};
    for (int i = 0; i < 3; ++i) StringGrid1->setColumnWidth(i, widths[i]);
    // The grid always ends with one blank row, which is the row the search fills next.
    SetGridRow(StringGrid1, 0, {});
    // The header and four rows in view, so several answering ports show without scrolling.
    StringGrid1->setMinimumHeight(StringGrid1->horizontalHeader()->sizeHint().height() +
                                  4 * StringGrid1->verticalHeader()->defaultSectionSize() +
                                  2 * StringGrid1->frameWidth());
    // All three columns beside the grid's own vertical scroll bar.
    StringGrid1->setMinimumWidth(std::accumulate(std::begin(widths), std::end(widths), 0) +
                                 StringGrid1->verticalScrollBar()->sizeHint().width() + 2 * StringGrid1->frameWidth());
    ProgressBar1 = new QProgressBar(TabSheet1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto* findPorts =
        MakeButton(TabSheet1, QStringLiteral("btnFindComPortsClick"), QStringLiteral("btnFindComPortsClick"));
    auto* loadSetup = MakeButton(TabSheet1, QStringLiteral("btnLoadSetup"), QStringLiteral("btnLoadSetup"));
    // These buttons are hidden, so their handlers run only when called from code, as FormCreate
    // and Image1Click do for the port refill.
    findPorts->setVisible(false);
    loadSetup->setVisible(false);
    auto* column = PageColumn(TabSheet1);
    column->addWidget(group);
    column->addWidget(StringGrid1, 1);
    column->addWidget(ProgressBar1);
    connect(Image1, &ClickableImage::clicked, this, &TfrmVexoTax::Image1Click);
    connect(Button35, &QPushButton::clicked, this, &TfrmVexoTax::Button35Click);
    connect(Button36, &QPushButton::clicked, this, &TfrmVexoTax::Button36Click);
    connect(Button47, &QPushButton::clicked, this, &TfrmVexoTax::Button47Click);
    connect(findPorts, &QPushButton::clicked, this, &TfrmVexoTax::btnFindComPortsClickClick);
    connect(loadSetup, &QPushButton::clicked, this, &TfrmVexoTax::btnLoadSetupClick);
    // cellClicked passes a row and a column that the slot does not take; StringGrid1Click reads
    // currentRow instead.
    connect(StringGrid1, &QTableWidget::cellClicked, this, &TfrmVexoTax::StringGrid1Click);
}

void TfrmVexoTax::BuildRegistrationTab()
{
    LabelNumber1 = MakeSerialNumberLine(TabSheet2, QStringLiteral("LabelNumber1"));
    auto* GroupBox1 = MakeGroup(TabSheet2, QStringLiteral("GroupBox1"), QStringLiteral("УНП и РН"));
    Label8 = MakeLabel(GroupBox1, QStringLiteral("Label8"), QStringLiteral("УНП:"));
    edtRNN = MakeEdit(GroupBox1, QStringLiteral("edtRNN"), QString(), 9);
    auto* Label9 = MakeLabel(GroupBox1, QStringLiteral("Label9"), QStringLiteral("РН:"));
    edtRNM = MakeEdit(GroupBox1, QStringLiteral("edtRNM"), QString(), 8);
    lblOldPwd = MakeLabel(GroupBox1, QStringLiteral("lblOldPwd"), QStringLiteral("Старый пароль"));
    edtOldPwd = MakeEdit(GroupBox1, QStringLiteral("edtOldPwd"), QString(), 6);
    auto* Label11 = MakeLabel(GroupBox1, QStringLiteral("Label11"), QStringLiteral("Новый пароль"));
    edtPassword = MakeEdit(GroupBox1, QStringLiteral("edtPassword"), QString(), 6);
    btnRegister = MakeButton(GroupBox1, QStringLiteral("btnRegister"), QStringLiteral("Перерегистрация"));
    // Two fields a row, in their Tab order, so the group and the clock fit the low page together.
    QGridLayout* grid = GridOf(GroupBox1);
    const std::pair<QLabel*, QLineEdit*> fields[] = {
        {Label8, edtRNN}, {Label9, edtRNM}, {lblOldPwd, edtOldPwd}, {Label11, edtPassword}};
    for (int i = 0; i < 4; ++i) {
        // Field i goes to row i/2 and to column pair 2*(i%2). RNN takes row 0, columns 0 and 1;
        // RNM takes row 0, columns 2 and 3; the old password takes row 1, columns 0 and 1; the new
        // password takes row 1, columns 2 and 3.
        grid->addWidget(fields[i].first, i / 2, 2 * (i % 2));
        grid->addWidget(fields[i].second, i / 2, 2 * (i % 2) + 1);
    }
    // The button sits in row 2, under the new password field.
    grid->addWidget(btnRegister, 2, 3);
    // These three fields share one digits-only filter. The new password has its own filter, which
    // does the same.
    for (QLineEdit* edit : {edtRNN, edtRNM, edtOldPwd})
        KeyPressHandler::Install(edit,
                                 [this](QObject* sender, QKeyEvent* key) { return edtOldPwdKeyPress(sender, key); });
    KeyPressHandler::Install(edtPassword,
                             [this](QObject* sender, QKeyEvent* key) { return edtPasswordKeyPress(sender, key); });

    auto* GroupBox9 = MakeGroup(TabSheet2, QStringLiteral("GroupBox9"), QStringLiteral("Время"));
    CheckBox12 =
        MakeCheckBox(GroupBox9, QStringLiteral("CheckBox12"), QStringLiteral("Использовать данные компьютера"));
    DateTimePicker1 = MakeDatePicker(GroupBox9, QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = MakeTimePicker(GroupBox9, QStringLiteral("DateTimePicker2"));
    Button37 = MakeButton(GroupBox9, QStringLiteral("Button37"), QStringLiteral("Установить"));
    QGridLayout* clock = GridOf(GroupBox9);
    clock->addWidget(CheckBox12, 0, 0, 1, 3);
    clock->addWidget(DateTimePicker1, 1, 0);
    clock->addWidget(DateTimePicker2, 1, 1);
    clock->addWidget(Button37, 1, 2);
    auto* column = PageColumn(TabSheet2);
    for (QWidget* part : std::initializer_list<QWidget*>{LabelNumber1, GroupBox1, GroupBox9}) column->addWidget(part);
    column->addStretch();
    connect(btnRegister, &QPushButton::clicked, this, &TfrmVexoTax::btnRegisterClick);
    connect(CheckBox12, &QCheckBox::clicked, this, &TfrmVexoTax::CheckBox12Click);
    connect(Button37, &QPushButton::clicked, this, &TfrmVexoTax::Button37Click);
}

void TfrmVexoTax::BuildReportsTab()
{
    LabelNumber2 = MakeSerialNumberLine(TabSheet3, QStringLiteral("LabelNumber2"));
    auto* GroupBox2 = MakeGroup(TabSheet3, QStringLiteral("GroupBox2"), QStringLiteral("Фискальный отчёт"));
    rbDate = MakeRadio(GroupBox2, QStringLiteral("rbDate"), QStringLiteral("По дате"));
    rbSmena = MakeRadio(GroupBox2, QStringLiteral("rbSmena"), QStringLiteral("По номерам смен"));
    rbDate->setChecked(true);
    dtpRepFrom = MakeDatePicker(GroupBox2, QStringLiteral("dtpRepFrom"));
    dtpRepTo = MakeDatePicker(GroupBox2, QStringLiteral("dtpRepTo"));
    edtRepFrom = MakeEdit(GroupBox2, QStringLiteral("edtRepFrom"), QStringLiteral("0"));
    edtRepTo = MakeEdit(GroupBox2, QStringLiteral("edtRepTo"), QStringLiteral("0"));
    QGridLayout* grid = GridOf(GroupBox2);
    grid->addWidget(rbDate, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("С"), GroupBox2), 1, 0);
    grid->addWidget(dtpRepFrom, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("По"), GroupBox2), 2, 0);
    grid->addWidget(dtpRepTo, 2, 1);
    grid->addWidget(rbSmena, 3, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("С"), GroupBox2), 4, 0);
    grid->addWidget(edtRepFrom, 4, 1);
    grid->addWidget(MakeUpDown(GroupBox2, QStringLiteral("UpDown1"), edtRepFrom, 0), 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("По"), GroupBox2), 5, 0);
    grid->addWidget(edtRepTo, 5, 1);
    grid->addWidget(MakeUpDown(GroupBox2, QStringLiteral("UpDown2"), edtRepTo, 0), 5, 2);
    auto* RadioGroupFull = MakeGroup(GroupBox2, QStringLiteral("RadioGroupFull"), QStringLiteral("Тип отчёта"));
    reportFull = MakeRadio(RadioGroupFull, QStringLiteral("RadioGroupFull0"), QStringLiteral("Полный"));
    reportShort = MakeRadio(RadioGroupFull, QStringLiteral("RadioGroupFull1"), QStringLiteral("Сокращённый"));
    reportShort->setChecked(true);
    AddWide(RadioGroupFull, reportFull);
    AddWide(RadioGroupFull, reportShort);
    // The report type box spans rows 0 to 3 in column 3, beside the date range.
    grid->addWidget(RadioGroupFull, 0, 3, 4, 1);
    metdPassword = MakeEdit(GroupBox2, QStringLiteral("metdPassword"), QString(), 6);
    // The report password also accepts digits only, through the same filter as the registration
    // fields.
    KeyPressHandler::Install(metdPassword,
                             [this](QObject* sender, QKeyEvent* key) { return edtOldPwdKeyPress(sender, key); });
    grid->addWidget(MakeLabel(GroupBox2, QStringLiteral("Label7"), QStringLiteral("Пароль:")), 6, 0);
    grid->addWidget(metdPassword, 6, 1);
    Button1 = MakeButton(GroupBox2, QStringLiteral("Button1"), QStringLiteral("Фискальный отчет"));
    grid->addWidget(Button1, 6, 3);
    auto* column = PageColumn(TabSheet3);
    column->addWidget(LabelNumber2);
    column->addWidget(GroupBox2);
    column->addStretch();
    connect(Button1, &QPushButton::clicked, this, &TfrmVexoTax::Button1Click);
}

void TfrmVexoTax::BuildAboutTab()
{
    auto* Image2 = MakeLabel(TabSheet4, QStringLiteral("Image2"), QString());
    Image2->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(128, 128));
    Image2->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(TabSheet4);
    column->addWidget(Image2);
}

void TfrmVexoTax::BuildStatusTab()
{
    ScrollBox1 = new QScrollArea(TabSheet5);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    auto* Panel2 = new QWidget(TabSheet5);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* refresh =
        MakeButton(Panel2, QStringLiteral("btnRefreshStatusClick"), QStringLiteral("btnRefreshStatusClick"));
    auto* row = new QHBoxLayout(Panel2);
    row->addWidget(refresh);
    row->addStretch();
    auto* column = new QVBoxLayout(TabSheet5);
    column->addWidget(ScrollBox1, 1);
    column->addWidget(Panel2);
    connect(refresh, &QPushButton::clicked, this, &TfrmVexoTax::btnRefreshStatusClickClick);
}

void TfrmVexoTax::FormCreate()
{
    // Every call makes a new device object and replaces the previous one.
    device = std::make_unique<TK530KZ>(DriverBuild::Utility);
    // The port list is filled once here; Image1 refills it on demand.
    btnFindComPortsClickClick();
    ShowCurrentTime(DateTimePicker1, DateTimePicker2);
    // Both report pickers start on the same fixed day.
    const QDateTime reportStart(QDate(2014, 1, 1), QTime(0, 0));
    dtpRepFrom->setDateTime(reportStart);
    dtpRepTo->setDateTime(reportStart);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Порт"), QStringLiteral("Скорость"), QStringLiteral("ККМ")});
}

void TfrmVexoTax::showEvent(QShowEvent* event)
{
    // FormShow runs before the base event, so each time the dialog is shown the first page is
    // current and the status page is hidden.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmVexoTax::FormShow()
{
    PageControl1->setCurrentIndex(0);
    // The status page stays hidden, but registration still rebuilds its labels through
    // btnRefreshStatusClickClick.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet5), false);
}

void TfrmVexoTax::EnableByPortState()
{
    // device is null until FormCreate has run, and a null device counts as a closed port.
    const bool open = device && device->port->open;
    Button36->setEnabled(open);
    PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet2), open);
    PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet3), open);
}

// Reads the flag from whatever statusBits holds from the device's last reply.
bool TfrmVexoTax::FiscalMode() const { return (*device->statusBits)[kFiscalModeFlag] != 0; }

void TfrmVexoTax::Button35Click()
{
    // The hourglass lasts until this handler returns, including the early return below.
    BusyCursor cursor;
    // A speed that is not a number stops here, after TakePortChoice's message, and the port is
    // left untouched.
    if (!TakePortChoice(this, *device->port, ComboBox1, ComboBox2)) return;
    // A failed open shows a plain error message. A port that opens but gets no answer from the
    // printer shows ShowNoPrinterAnswer's message instead.
    if (!device->OpenPort(-1, -1))
        ShowMessage(this, QStringLiteral("Ошибка"));
    else if (!device->CheckPrinter())  // loads the model, firmware and serial number
        ShowNoPrinterAnswer(this);

    int16_t day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    // A failed read leaves the pickers as they were: it has no date to show.
    if (device->GetDateTime(day, month, year, hour, minute, second)) {
        // The device's year is an offset that is added to 2000.
        DateTimePicker1->setDate(QDate(2000 + year, month, day));
        DateTimePicker2->setTime(QTime(hour, minute, second));
    }
    const QString serial = FromCp1251(device->serialNumber);
    LabelNumber1->setText(serial);
    LabelNumber2->setText(serial);
    // The pages are enabled only if OpenPort left the port open.
    EnableByPortState();

    std::string rnn, rnm;
    device->GetRNNAndRNM(rnn, rnm);
    edtRNN->setText(FromCp1251(rnn));
    edtRNM->setText(FromCp1251(rnm));
    // The fiscal flag from the replies just exchanged chooses the button's caption. It also
    // decides whether the old password is needed: only re-registration asks for it.
    const bool fiscal = FiscalMode();
    btnRegister->setText(fiscal ? QStringLiteral("Перерегистрация") : QStringLiteral("Фискализация"));
    lblOldPwd->setEnabled(fiscal);
    edtOldPwd->setEnabled(fiscal);
    lblPrinter->setText(FromCp1251(device->modelName));
    Label26->setText(FromCp1251(device->firmwareVersion));
}

void TfrmVexoTax::btnRegisterClick()
{
    // The checks run in this order and stop at the first failure: the new password has at least 5
    // characters, the RNN has 9 characters, and the RNN is not all zeros.
    if (edtPassword->text().size() < 5) {
        ShowMessage(this, QStringLiteral("Новый пароль меньше 5х символов!"));
        return;
    }
    if (edtRNN->text().size() < 9) {
        // The message begins with Label8's caption, so it names the field the way the page shows
        // it.
        ShowMessage(this, Label8->text() + QStringLiteral(" меньше 9ти символов!"));
        return;
    }
    // The field holds nine digits: an RNN of nine zeros is no taxpayer's number.
    if (edtRNN->text() == QStringLiteral("000000000")) {
        ShowMessage(this, QStringLiteral("В РНН нули!"));
        return;
    }
    const std::string rnn = ToCp1251(edtRNN->text());
    const std::string rnm = ToCp1251(edtRNM->text());
    const std::string password = ToCp1251(edtPassword->text());
    // SetRNNAndRNM runs before the fiscal command in both branches.
    device->SetRNNAndRNM(rnn, rnm);
    std::string reply;
    // The reply just read decides, not the button's caption.
    if (FiscalMode()) {
        if (!device->reFiscalization(ToCp1251(edtOldPwd->text()), password, rnn, rnm, reply))
            ShowDeviceError(this, *device, QStringLiteral(" "));
        // After re-registration the status labels are rebuilt whether it succeeded or not; after
        // fiscalisation they are rebuilt only when it succeeds.
        btnRefreshStatusClickClick();
    } else if (device->Fiscalization(password, ToCp1251(LabelNumber1->text()), reply)) {
        btnRefreshStatusClickClick();
    } else {
        ShowDeviceError(this, *device, QStringLiteral(" "));
    }
}

void TfrmVexoTax::Button37Click()
{
    // The date is sent as day, month and two-digit year separated by dashes, and the time as
    // hours, minutes and seconds separated by colons.
    const std::string date = ToCp1251(DateTimePicker1->date().toString(QStringLiteral("dd-MM-yy")));
    const std::string time = ToCp1251(DateTimePicker2->time().toString(QStringLiteral("HH:mm:ss")));
    if (!device->SetDateTime(date, time)) ShowDeviceError(this, *device);
}

void TfrmVexoTax::CheckBox12Click() { FollowClockBox(CheckBox12, Timer1); }

void TfrmVexoTax::Timer1Timer() { ShowCurrentTime(DateTimePicker1, DateTimePicker2); }

void TfrmVexoTax::Button1Click()
{
    const std::string password = ToCp1251(metdPassword->text());
    // The report commands' extra text is always empty here.
    const std::string extra;
    const bool full = reportFull->isChecked();
    bool ok = false;
    if (rbSmena->isChecked()) {
        int from = 0, to = 0;
        // The upper shift number is parsed before the lower. The first one that is not a number
        // shows TextToInt's message, and nothing is sent.
        if (!TextToInt(this, edtRepTo->text(), to) || !TextToInt(this, edtRepFrom->text(), from)) return;
        ok = full ? device->FullFiscalReportByNumber(password, extra, from, to)
                  : device->ReduceFiscalReportByNumber(password, extra, from, to);
    } else {
        // ddMMyy has no separators, so each date is six digits.
        const QString format = QStringLiteral("ddMMyy");
        const std::string from = ToCp1251(dtpRepFrom->date().toString(format));
        const std::string to = ToCp1251(dtpRepTo->date().toString(format));
        ok = full ? device->FullFiscalReportByDate(password, extra, from, to)
                  : device->ReduceFiscalReportByDate(password, extra, from, to);
    }
    if (!ok) ShowDeviceError(this, *device);
}

bool TfrmVexoTax::edtOldPwdKeyPress(QObject*, QKeyEvent* key) { return DropNonDigitKey(*key); }

bool TfrmVexoTax::edtPasswordKeyPress(QObject*, QKeyEvent* key) { return DropNonDigitKey(*key); }

void TfrmVexoTax::Button4Click() { close(); }

void TfrmVexoTax::btnLoadSetupClick() { }

// onlyCom is false, so the list keeps every port name, not only the names that contain COM.
void TfrmVexoTax::btnFindComPortsClickClick() { FillPortList(ComboBox1, false); }

void TfrmVexoTax::Image1Click() { btnFindComPortsClickClick(); }

void TfrmVexoTax::Button47Click()
{
    // Never an empty range: the bar would run as a busy indicator with no port to try.
    ProgressBar1->setMaximum(std::max(1, 8 * ComboBox1->count()));
    // The grid goes back to one blank row, dropping any earlier results.
    StringGrid1->setRowCount(1);
    SetGridRow(StringGrid1, 0, {});
    // The search allows eight progress steps per port. With 5 ports the maximum is 40, and
    // SearchPorts sets 8*i+j+1, so port index 2 with speed index 3 shows 20.
    SearchPorts();
    // Every answering pair is listed; the inspector picks a row and connects.
    device->port->Close();
}

void TfrmVexoTax::SearchPorts()
{
    // The port list is a drop-down and the hourglass shows until this function returns.
    SearchScope scope(ComboBox1);
    ComPort& port = *device->port;
    for (int i = 0; i < ComboBox1->count(); ++i) {
        // Selecting the item puts its text into the list, where PortNumberOf reads it. repaint
        // shows the choice at once, because events are processed only once per port.
        ComboBox1->setCurrentIndex(i);
        repaint();
        port.portNumber = PortNumberOf(ComboBox1);
        // The port opens at the first listed speed; each speed in turn is then applied by
        // Configure.
        port.baudRate = ComboBox2->itemText(0).toInt();
        // A port that fails to open gets no grid row, and its speeds are not tried.
        if (device->OpenPort(-1, -1)) {
            for (int j = 0; j < ComboBox2->count(); ++j) {
                ProgressBar1->setValue(8 * i + j + 1);
                SelectSpeed(port, ComboBox2, j);
                // A row is added only when the speed configures and DiagnosticInfo succeeds. The
                // model column takes modelName as it stands after that call.
                if (port.Configure() && device->DiagnosticInfo()) {
                    // The last row is always the blank one: it is filled in, and a new blank row
                    // is appended after it.
                    const int last = StringGrid1->rowCount() - 1;
                    SetGridRow(StringGrid1, last,
                               {ComboBox1->currentText(), ComboBox2->currentText(), FromCp1251(device->modelName)});
                    StringGrid1->setRowCount(last + 2);
                    SetGridRow(StringGrid1, last + 1, {});
                }
            }
        }
        // Events run once per port, so the window answers between ports but not while one port's
        // speeds are being tried.
        QCoreApplication::processEvents();
    }
}

void TfrmVexoTax::StringGrid1Click()
{
    const int row = StringGrid1->currentRow();
    // currentRow is negative when no row is current.
    if (row < 0) return;
    const auto text = [this, row](int column) {
        const QTableWidgetItem* item = StringGrid1->item(row, column);
        // Cells that were never set have no item and read as empty text.
        return item ? item->text() : QString();
    };
    // An empty or unmatched text leaves the list's selection unchanged, so clicking the blank last
    // row changes nothing.
    SelectItemWithText(ComboBox1, text(0));
    SelectItemWithText(ComboBox2, text(1));
}

void TfrmVexoTax::Button36Click()
{
    device->port->Close();
    // The port is already closed here, so the disconnect button and pages 2 and 3 are disabled.
    EnableByPortState();
    lblPrinter->setText(kNoPrinter);
    Label26->setText(kNoPrinter);
}

void TfrmVexoTax::btnRefreshStatusClickClick()
{
    // Rebuilds the whole status column from the last reply's flags, using the tax form's flag
    // texts.
    BuildStatusLabels(ScrollBox1, *device->statusBits, StatusTextSet::TaxForm);
}
