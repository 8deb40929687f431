// The tax-inspector form against the emulator: connect, fiscalisation and re-registration,
// the input checks, the clock and the fiscal-memory reports.
#include "command_codes.h"
#include "form_fixture.h"
#include "tfrm_vexo_tax.h"
#include "tk530kz.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QComboBox>
#include <QTest>
#include <QTimer>

namespace {

// Fixture for the tax form. ConnectTo sets up an emulated printer on COM3 and connects, then
// records how many requests the connect used. NewCommands and NewData skip that prefix, so tests
// see only what they sent themselves.
class TaxForm : public FormFixture {
protected:
    // A printer on COM3 and the form connected to it.
    void ConnectTo(TfrmVexoTax& form, bool fiscalised)
    {
        auto& emulator = LinkEmulator(3);
        // A non-fiscalised printer gets empty RNN, RNM and inspector password, which sends the
        // form down the fiscalisation path instead of re-registration.
        emulator.WithState([&](emu::PrinterState& s) {
            s.identity.modelName = "TK530KZ";
            s.identity.firmwareVersion = "3.07KZ";
            s.identity.serialNumber = "ZK10000042";
            s.registration.fiscalMode = fiscalised;
            s.registration.rnn = fiscalised ? "600900112" : "";
            s.registration.rnm = fiscalised ? "40017755" : "";
            s.registration.inspectorPassword = fiscalised ? "135791" : "";
        });
        form.show();
        Connect(&form, "Button35", "COM3", "115200");
        // Stops the test if the connect raised any message box. The streamed text is only built
        // when the assertion fails, that is when boxes has an entry.
        ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
        // Count of requests after the connect. For example, if the connect made four requests,
        // NewCommands starts from the fifth.
        connected = emulator.Requests().size();
    }

    void Fill(TfrmVexoTax& form, const QString& rnn, const QString& rnm, const QString& oldPassword,
              const QString& newPassword)
    {
        Find<QLineEdit>(&form, "edtRNN")->setText(rnn);
        Find<QLineEdit>(&form, "edtRNM")->setText(rnm);
        Find<QLineEdit>(&form, "edtOldPwd")->setText(oldPassword);
        Find<QLineEdit>(&form, "edtPassword")->setText(newPassword);
    }

    // Commands sent since the connect.
    std::vector<uint8_t> NewCommands() const
    {
        const auto all = Commands(3);
        // Copies the tail of the command list from the recorded count onward.
        return {all.begin() + static_cast<long>(connected), all.end()};
    }
    std::vector<std::string> NewData() const
    {
        // Same slice for the request data, so index i here matches index i of NewCommands.
        const auto all = RequestData(3);
        return {all.begin() + static_cast<long>(connected), all.end()};
    }

    size_t connected = 0;
};

TEST_F(TaxForm, StartsWithItsTabsAndGrid)
{
    TfrmVexoTax form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QString("Программа налогового инспектора"));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(form.font().pixelSize(), 13);
    auto* pages = Find<QTabWidget>(&form, "PageControl1");
    const char* kCaptions[] = {"Настройки", "Фискализ./Перерег.", "Отчёты", "О программе", "Статус"};
    // Before a connect, only Settings, About and Status are enabled. Fiscalisation and Reports
    // wait for an open port.
    const bool kEnabled[] = {true, false, false, true, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pages->tabText(i), QString::fromUtf8(kCaptions[i]));
        EXPECT_EQ(pages->isTabEnabled(i), kEnabled[i]) << i;
    }
    // The disconnect button is off until a connect succeeds.
    EXPECT_FALSE(Find<QPushButton>(&form, "Button36")->isEnabled());
    auto* grid = Find<QTableWidget>(&form, "StringGrid1");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QString("Порт"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QString("Скорость"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QString("ККМ"));
    // Reports start from 1 January 2014 by default. The report test relies on this when it clicks
    // with untouched pickers.
    EXPECT_EQ(Find<QDateTimeEdit>(&form, "dtpRepFrom")->dateTime(), QDateTime(QDate(2014, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(Find<QRadioButton>(&form, "rbDate")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(&form, "RadioGroupFull1")->isChecked());
    // Screenshots cover the first four tabs only. Tab 4, the status tab, is never shown on this
    // form.
    for (int i = 0; i < 4; ++i) {
        pages->setCurrentIndex(i);
        SaveScreenshot(&form, "TfrmVexoTax_" + pages->widget(i)->objectName());
    }
}

TEST_F(TaxForm, FiscalisesAFreshPrinter)
{
    TfrmVexoTax form;
    ConnectTo(form, false);
    auto* pages = Find<QTabWidget>(&form, "PageControl1");
    EXPECT_TRUE(pages->isTabEnabled(1));
    EXPECT_TRUE(pages->isTabEnabled(2));
    // A fresh printer has no inspector password yet, so the button offers fiscalisation and the
    // old-password edit and its label are disabled.
    EXPECT_EQ(Find<QPushButton>(&form, "btnRegister")->text(), QString("Фискализация"));
    EXPECT_FALSE(Find<QLineEdit>(&form, "edtOldPwd")->isEnabled());
    EXPECT_FALSE(Find<QLabel>(&form, "lblOldPwd")->isEnabled());
    // The serial number reported by the printer appears on both tabs.
    EXPECT_EQ(Find<QLabel>(&form, "LabelNumber1")->text(), QString("ZK10000042"));
    EXPECT_EQ(Find<QLabel>(&form, "LabelNumber2")->text(), QString("ZK10000042"));
    EXPECT_EQ(Find<QLabel>(&form, "lblPrinter")->text(), QString("TK530KZ"));
    EXPECT_EQ(Find<QLabel>(&form, "Label26")->text(), QString("3.07KZ"));
    pages->setCurrentIndex(1);
    SaveScreenshot(&form, "TfrmVexoTax_TabSheet2_connected");

    // The old password stays empty because a fresh printer has none to check.
    Fill(form, "600900113", "40017757", "", "24680");
    Find<QPushButton>(&form, "btnRegister")->click();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    // Registration sends the tax numbers first and then the fiscalise command, nothing else.
    EXPECT_EQ(NewCommands(), (std::vector<uint8_t>{emu::cmd::kSetTaxNumbers, emu::cmd::kFiscalize}));
    emulators.at(3)->WithState([](emu::PrinterState& s) {
        EXPECT_TRUE(s.registration.fiscalMode);
        EXPECT_EQ(s.registration.rnn, "600900113");
        EXPECT_EQ(s.registration.inspectorPassword, "24680");
    });
    // The data of the fiscalise command carries the printer's serial number.
    EXPECT_NE(NewData()[1].find("ZK10000042"), std::string::npos) << NewData()[1];
}

TEST_F(TaxForm, ReRegistersAFiscalisedPrinter)
{
    TfrmVexoTax form;
    // A fiscalised printer fills the RNN and RNM edits from its stored registration and enables
    // the old-password edit.
    ConnectTo(form, true);
    EXPECT_EQ(Find<QPushButton>(&form, "btnRegister")->text(), QString("Перерегистрация"));
    EXPECT_TRUE(Find<QLineEdit>(&form, "edtOldPwd")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(&form, "edtRNN")->text(), QString("600900112"));
    EXPECT_EQ(Find<QLineEdit>(&form, "edtRNM")->text(), QString("40017755"));

    // The old password matches the one the printer stores, so the printer accepts the new numbers
    // and password.
    Fill(form, "600900114", "40017756", "135791", "975310");
    Find<QPushButton>(&form, "btnRegister")->click();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    EXPECT_EQ(NewCommands(), (std::vector<uint8_t>{emu::cmd::kSetTaxNumbers, emu::cmd::kFiscalize}));
    // The printer took the old password and stored the new one and the new numbers.
    emulators.at(3)->WithState([](emu::PrinterState& s) {
        EXPECT_EQ(s.registration.reRegistrations, 1);
        EXPECT_EQ(s.registration.inspectorPassword, "975310");
        EXPECT_EQ(s.registration.rnn, "600900114");
        EXPECT_EQ(s.registration.rnm, "40017756");
    });
}

TEST_F(TaxForm, RegistrationInputChecksSendNothing)
{
    TfrmVexoTax form;
    ConnectTo(form, false);
    const struct {
        const char* rnn;
        const char* password;
        const char* message;
    } kCases[] = {
        {"600900113", "1234", "Новый пароль меньше 5х символов!"},
        {"60090011", "12345", "УНП: меньше 9ти символов!"},
        {"", "123456", "УНП: меньше 9ти символов!"},
        {"000000000", "123456", "В РНН нули!"},
    };
    // Boxes are cleared per case so Texts() holds only that click's message. Each case breaks one
    // rule: a four-character password, an eight-digit RNN, an empty RNN, and an RNN of zeros.
    for (const auto& c : kCases) {
        boxes.clear();
        Fill(form, c.rnn, "40017755", "", c.password);
        Find<QPushButton>(&form, "btnRegister")->click();
        EXPECT_EQ(Texts(), std::vector<QString>{QString::fromUtf8(c.message)}) << c.rnn << " " << c.password;
    }
    // No rejected case reaches the printer.
    EXPECT_TRUE(NewCommands().empty());
}

TEST_F(TaxForm, AFailedFiscalisationShowsTheErrorTextWithABlank)
{
    TfrmVexoTax form;
    ConnectTo(form, false);
    // Button36 disconnects. The registration tab is disabled and the printer label goes back to
    // its blank underscores.
    Find<QPushButton>(&form, "Button36")->click();
    EXPECT_FALSE(Find<QTabWidget>(&form, "PageControl1")->isTabEnabled(1));
    EXPECT_EQ(Find<QLabel>(&form, "lblPrinter")->text(), QString("__________"));
    Fill(form, "600900113", "", "", "24680");
    // With its tab disabled the button would ignore click(), so the handler is called directly
    // against the closed port.
    form.btnRegisterClick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].caption, QString("Error"));
    // The error text ends in a space and carries at least one character before it.
    EXPECT_TRUE(boxes[0].text.endsWith(' ')) << boxes[0].text.toStdString();
    EXPECT_GT(boxes[0].text.size(), 1);
}

TEST_F(TaxForm, ReportsByDatesAndByShiftNumbers)
{
    TfrmVexoTax form;
    ConnectTo(form, true);
    // The inspector password that starts every report's data.
    Find<QLineEdit>(&form, "metdPassword")->setText("135791");
    // By dates with the pickers as the form starts: full, then short.
    Find<QRadioButton>(&form, "RadioGroupFull0")->setChecked(true);
    // The pickers are untouched, so both the first and the last day are 1 January 2014.
    Find<QPushButton>(&form, "Button1")->click();
    Find<QRadioButton>(&form, "RadioGroupFull1")->setChecked(true);
    Find<QDateTimeEdit>(&form, "dtpRepTo")->setDate(QDate(2014, 3, 31));
    Find<QPushButton>(&form, "Button1")->click();
    // Full again, from a later first day.
    Find<QRadioButton>(&form, "RadioGroupFull0")->setChecked(true);
    Find<QDateTimeEdit>(&form, "dtpRepFrom")->setDate(QDate(2014, 2, 15));
    Find<QPushButton>(&form, "Button1")->click();
    // By shift numbers, short, 1 to 25; then full, 3 to 7.
    Find<QRadioButton>(&form, "rbSmena")->setChecked(true);
    Find<QRadioButton>(&form, "RadioGroupFull1")->setChecked(true);
    Find<QLineEdit>(&form, "edtRepFrom")->setText("1");
    Find<QLineEdit>(&form, "edtRepTo")->setText("25");
    Find<QPushButton>(&form, "Button1")->click();
    Find<QRadioButton>(&form, "RadioGroupFull0")->setChecked(true);
    Find<QLineEdit>(&form, "edtRepFrom")->setText("3");
    Find<QLineEdit>(&form, "edtRepTo")->setText("7");
    Find<QPushButton>(&form, "Button1")->click();

    // Password, a comma, the empty extra text, first, a comma, last.
    EXPECT_EQ(NewCommands(), (std::vector<uint8_t>{0x5E, 0x4F, 0x5E, 0x5F, 0x49}));
    // Dates go as ddmmyy, so 31 March 2014 becomes 310314. Shift numbers go as typed. Each click
    // adds one command, the first four by dates and the last two by shift numbers.
    EXPECT_EQ(NewData(), (std::vector<std::string>{"135791,010114,010114", "135791,010114,310314",
                                                   "135791,150214,310314", "135791,1,25", "135791,3,7"}));
}

TEST_F(TaxForm, AConnectWhereNoPrinterAnswersSaysSoAndGoesOn)
{
    LinkEmulator(3, 1200);  // a printer set to 1200 bit/s hears nothing at 115200
    TfrmVexoTax form;
    form.show();
    Connect(&form, "Button35", "COM3", "115200");
    // One message only: the form reports the silent printer and carries on.
    EXPECT_EQ(Texts(), std::vector<QString>{"Не удалось получить ответа от принтера."});
    // The rest of the connect runs: the port is open, so its tabs open.
    EXPECT_TRUE(Find<QTabWidget>(&form, "PageControl1")->isTabEnabled(1));
    EXPECT_TRUE(Find<QPushButton>(&form, "Button36")->isEnabled());
}

TEST_F(TaxForm, AShiftNumberThatIsNoNumberSendsNothing)
{
    TfrmVexoTax form;
    ConnectTo(form, true);
    Find<QRadioButton>(&form, "rbSmena")->setChecked(true);
    Find<QLineEdit>(&form, "edtRepFrom")->setText("1a");
    Find<QPushButton>(&form, "Button1")->click();
    // The shift number is parsed before anything is sent. A parse failure shows the message and
    // sends no command.
    EXPECT_EQ(Texts(), std::vector<QString>{"'1a' is not a valid integer value"});
    EXPECT_TRUE(NewCommands().empty());
}

TEST_F(TaxForm, SetsThePrintersClockFromThePickers)
{
    TfrmVexoTax form;
    ConnectTo(form, false);
    Find<QDateTimeEdit>(&form, "DateTimePicker1")->setDate(QDate(2014, 3, 31));
    Find<QDateTimeEdit>(&form, "DateTimePicker2")->setTime(QTime(10, 20, 30));
    Find<QPushButton>(&form, "Button37")->click();
    // A single set-clock command. Its data holds the date as dd-mm-yy and the time as hh:mm:ss.
    ASSERT_EQ(NewCommands(), std::vector<uint8_t>{emu::cmd::kSetDateTime});
    EXPECT_NE(NewData()[0].find("31-03-14"), std::string::npos) << NewData()[0];
    EXPECT_NE(NewData()[0].find("10:20:30"), std::string::npos) << NewData()[0];
    EXPECT_TRUE(boxes.empty());

    // The computer's clock: the pickers follow it while the box is ticked.
    Find<QCheckBox>(&form, "CheckBox12")->click();
    form.Timer1Timer();
    EXPECT_EQ(Find<QDateTimeEdit>(&form, "DateTimePicker1")->date(), QDate::currentDate());
    Find<QCheckBox>(&form, "CheckBox12")->click();
    // Unticking stops the timer, so the pickers stop following the computer's clock.
    EXPECT_FALSE(form.findChild<QTimer*>("Timer1")->isActive());
}

TEST_F(TaxForm, AConnectThatCannotOpenKeepsThePickersAndAnEmptySpeedOpensNothing)
{
    // Port 4 is listed but cannot be opened.
    LinkDeadPort(4);
    TfrmVexoTax form;
    auto* date = Find<QDateTimeEdit>(&form, "DateTimePicker1");
    date->setDate(QDate(2015, 6, 7));
    Connect(&form, "Button35", "COM4", "9600");
    EXPECT_EQ(Texts(), std::vector<QString>{"Ошибка"});
    // A failed open leaves the date picker as the user set it.
    EXPECT_EQ(date->date(), QDate(2015, 6, 7));
    EXPECT_FALSE(Find<QTabWidget>(&form, "PageControl1")->isTabEnabled(1));

    boxes.clear();
    auto& emulator = LinkEmulator(5);
    // With no speed selected, the empty speed text fails the integer parse before the port is
    // opened.
    Find<QComboBox>(&form, "ComboBox2")->setCurrentIndex(-1);
    Find<QComboBox>(&form, "ComboBox1")->setEditText("COM5");
    Find<QPushButton>(&form, "Button35")->click();
    EXPECT_EQ(Texts(), std::vector<QString>{"'' is not a valid integer value"});
    EXPECT_TRUE(emulator.Requests().empty());
    // Neither a request nor an open port follows the failed parse.
    EXPECT_FALSE(form.Device()->port->open);
}

TEST_F(TaxForm, PasswordEditsTakeDigitsOnly)
{
    TfrmVexoTax form;
    form.show();
    // The tabs open with a connection; typing needs them enabled.
    for (int tab : {1, 2}) Find<QTabWidget>(&form, "PageControl1")->setTabEnabled(tab, true);
    for (const char* name : {"edtRNN", "edtRNM", "edtOldPwd", "edtPassword", "metdPassword"}) {
        auto* edit = Find<QLineEdit>(&form, name);
        QTest::keyClicks(edit, "1x2");
        EXPECT_EQ(edit->text(), QString("12")) << name;
    }
    // One beep for each refused x, one x per edit across five edits.
    EXPECT_EQ(beeps, 5);
}

}  // namespace
