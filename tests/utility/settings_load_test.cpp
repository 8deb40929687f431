// Reading the printer's settings into the main test form, and the frame's own buttons.
#include "command_codes.h"
#include "cp1251.h"
#include "form_fixture.h"
#include "tfrm_vexo_test.h"
#include "tk530kz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

using SettingsLoad = FormFixture;

// Turns UTF-16 literals into the Windows-1251 bytes the emulator stores.
std::string Cp1251(const std::u16string& text) { return Utf16ToCp1251(text); }

// Sets a printer state whose every field the form loads has a known value: groups B and C on,
// rates in hundredths, and six header lines with two empty.
void SetUpPrinter(emu::PrinterEmulator& emulator)
{
    emulator.WithState([](emu::PrinterState& s) {
        s.identity.modelName = "TK530KZ";
        s.identity.firmwareVersion = "3.07KZ";
        s.registration.rnn = "600900112";
        s.registration.rnm = "40017755";
        s.taxRates.decimals = 2;
        s.taxRates.enabled = {false, true, true, false};
        s.taxRates.rates = {1500, 1200, 700, 300};
        // The printer keeps Windows-1251 text.
        s.layout.header = {Cp1251(u"ТОО Ромашка"), Cp1251(u"г. Алматы"), Cp1251(u"ул. Абая 10"), "", "",
                           Cp1251(u"Касса 1")};
        s.layout.footer = {Cp1251(u"Спасибо!"), Cp1251(u"Ждём снова")};
        s.layout.autoCut = true;
        s.layout.departmentNames = false;
        s.layout.autoDrawer = true;
        s.layout.smallFont = true;
        s.layout.logoPrinting = true;
        s.layout.logoHeight = 96;
        // Speed code 5 (38400), transparent display and short journal on, code page 1251 off.
        s.switches.text = "10100110";
    });
}

TEST_F(SettingsLoad, ConnectFillsTheControlsFromThePrinter)
{
    SetUpPrinter(LinkEmulator(2));
    TfrmVexoTest form;
    // Connecting at COM2 and 115200 loads every setting without any box.
    Connect(&form, "btnConnect", "COM2", "115200");
    ASSERT_TRUE(boxes.empty());

    EXPECT_EQ(Find<QLabel>(&form, "lblPrinter")->text(), QString("TK530KZ"));
    EXPECT_EQ(Find<QLabel>(&form, "Label26")->text(), QString("3.07KZ"));
    EXPECT_EQ(Find<QLineEdit>(&form, "edtRNN")->text(), QString("600900112"));
    EXPECT_EQ(Find<QLineEdit>(&form, "edtRNM")->text(), QString("40017755"));
    EXPECT_TRUE(Find<QCheckBox>(&form, "cbDecimal")->isChecked());
    const struct {
        const char* letter;
        bool on;
        const char* rate;
    } kGroups[] = {{"A", false, "15.00"}, {"B", true, "12.00"}, {"C", true, "7.00"}, {"D", false, "3.00"}};
    // Only groups that are on get an enabled rate field and radio button; the rate text is checked
    // only for those, and 1500 with two decimals shows as 15.00.
    for (const auto& group : kGroups) {
        const QByteArray letter(group.letter);
        EXPECT_EQ(Find<QCheckBox>(&form, "cbTax" + letter)->isChecked(), group.on) << group.letter;
        EXPECT_EQ(Find<QLineEdit>(&form, "eTax" + letter)->isEnabled(), group.on) << group.letter;
        EXPECT_EQ(Find<QRadioButton>(&form, "rbTax" + letter)->isEnabled(), group.on) << group.letter;
        if (group.on) {
            EXPECT_EQ(Find<QLineEdit>(&form, "eTax" + letter)->text(), QString(group.rate));
        }
    }
    // The first group that is on stays selected; E stays enabled.
    EXPECT_TRUE(Find<QRadioButton>(&form, "rbTaxB")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(&form, "rbTaxE")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox3")->currentText(), QString("38400"));
    EXPECT_EQ(MemoLines(&form, "Memo1"), (QStringList{"ТОО Ромашка", "г. Алматы", "ул. Абая 10", "", "", "Касса 1"}));
    EXPECT_EQ(MemoLines(&form, "Memo2"), (QStringList{"Спасибо!", "Ждём снова"}));
    EXPECT_TRUE(Find<QCheckBox>(&form, "cbAutoCut")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(&form, "CheckBox3")->isChecked());
    // Inverted: the printer's '0' means the drawer opens by itself.
    EXPECT_TRUE(Find<QCheckBox>(&form, "CheckBox11")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(&form, "cbSmallFont")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(&form, "cbPrintLogo")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(&form, "eLogHeight")->text(), QString("96"));
    EXPECT_TRUE(Find<QCheckBox>(&form, "CheckBox9")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(&form, "CheckBox2")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(&form, "CheckBox4")->isChecked());
    // The first date picker starts at today.
    EXPECT_EQ(Find<QDateTimeEdit>(&form, "DateTimePicker5")->date(), QDate::currentDate());
    EXPECT_TRUE(form.SettingsLoaded());
}

TEST_F(SettingsLoad, LoadingSendsOnlyReadsWhileTheOptionBoxesChange)
{
    auto& emulator = LinkEmulator(2);
    SetUpPrinter(emulator);
    TfrmVexoTest form;
    Connect(&form, "btnConnect", "COM2", "115200");
    // Every print-setup request reads an item back; no switch or logo setting is written.
    const auto commands = Commands(2);
    const auto data = RequestData(2);
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i] == emu::cmd::kPrintSetup) {
            EXPECT_EQ(data[i].substr(0, 1), "I") << data[i];
        }
        EXPECT_NE(commands[i], emu::cmd::kProgramSwitches) << i;
        EXPECT_NE(commands[i], emu::cmd::kSetTaxNumbers) << i;
    }
    emulator.WithState([](emu::PrinterState& s) {
        EXPECT_EQ(s.switches.text, "10100110");
        EXPECT_TRUE(s.layout.autoCut);
        EXPECT_TRUE(s.layout.autoDrawer);
    });
}

TEST_F(SettingsLoad, BeforeTheFirstLoadTheOptionBoxesSendNothing)
{
    auto& emulator = LinkEmulator(2);
    TfrmVexoTest form;
    // The port is opened without connecting, so settings were never loaded and the option boxes
    // must not send anything.
    form.Device()->OpenPort(2, 115200);
    for (const char* box :
         {"cbAutoCut", "CheckBox3", "CheckBox11", "cbSmallFont", "CheckBox2", "CheckBox4", "cbPrintLogo"})
        Find<QCheckBox>(&form, box)->click();
    EXPECT_TRUE(emulator.Requests().empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsLoad, TheDigitKeyFilterDropsLettersWithABeep)
{
    TfrmVexoTest form;
    form.show();
    // The extras tab opens with a connection; typing needs it enabled.
    Find<QTabWidget>(&form, "PageControl1")->setTabEnabled(3, true);
    auto* rnn = Find<QLineEdit>(&form, "edtRNN");
    // A letter is dropped with one beep; Backspace passes; "-" and "." are both dropped, bringing
    // the beeps to 3.
    QTest::keyClicks(rnn, "12a3");
    EXPECT_EQ(rnn->text(), QString("123"));
    EXPECT_EQ(beeps, 1);
    QTest::keyClick(rnn, Qt::Key_Backspace);
    EXPECT_EQ(rnn->text(), QString("12"));
    QTest::keyClicks(rnn, "-.");
    EXPECT_EQ(rnn->text(), QString("12"));
    EXPECT_EQ(beeps, 3);
}

TEST_F(SettingsLoad, BottomPanelButtonsRunTheirCommandOrShowTheirFixedText)
{
    auto& emulator = LinkEmulator(2);
    TfrmVexoTest form;
    Connect(&form, "btnConnect", "COM2", "115200");
    const size_t before = emulator.Requests().size();
    // Two feeds each send "5", then one cut; exactly three requests follow the connect.
    Find<QPushButton>(&form, "Button2")->click();
    Find<QPushButton>(&form, "Button2")->click();
    Find<QPushButton>(&form, "Button1")->click();
    const auto commands = Commands(2);
    const auto data = RequestData(2);
    ASSERT_EQ(commands.size(), before + 3);
    EXPECT_EQ(commands[before], emu::cmd::kFeedPaper);
    EXPECT_EQ(data[before], "5");
    EXPECT_EQ(data[before + 1], "5");
    EXPECT_EQ(commands[before + 2], emu::cmd::kCutPaper);
    EXPECT_TRUE(boxes.empty());

    // After Button36 is clicked, cut, feed and drawer show their fixed error texts, in click
    // order.
    Find<QPushButton>(&form, "Button36")->click();
    const char* kFailures[][2] = {{"Button1", "Error \"CutPaper\"!"},
                                  {"Button2", "Error \"FeedPaper\"!"},
                                  {"Button6", "Error \"OpenCashDrawer\"!"}};
    for (const auto& failure : kFailures) Find<QPushButton>(&form, failure[0])->click();
    EXPECT_EQ(Texts(),
              (std::vector<QString>{"Error \"CutPaper\"!", "Error \"FeedPaper\"!", "Error \"OpenCashDrawer\"!"}));
}

TEST_F(SettingsLoad, ConnectFailuresAreReported)
{
    LinkDeadPort(7);
    LinkEmulator(2, 1200);
    TfrmVexoTest form;
    // The port number is taken from "COM7" inside the name; the dead port cannot open. COM2
    // answers only at 1200, so at 115200 no answer comes, yet the port stays open.
    Connect(&form, "btnConnect", "USB-SERIAL CH340 (COM7)", "9600");
    Connect(&form, "btnConnect", "COM2", "115200");
    EXPECT_EQ(Texts(),
              (std::vector<QString>{"Не удалось открыть COM7 порт.", "Не удалось получить ответа от принтера."}));
    // No answer, but the port stays open and the tabs follow it.
    EXPECT_TRUE(form.Device()->port->open);
}

TEST_F(SettingsLoad, APortNameWithOtherDigitsOpensThePortAfterCom)
{
    LinkEmulator(4);
    TfrmVexoTest form;
    // Only the digits after "COM" count, so the 340 in the name is ignored and port 4 opens.
    Connect(&form, "btnConnect", "USB-SERIAL CH340 (COM4)", "115200");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form.Device()->port->portNumber, 4);
    EXPECT_TRUE(form.SettingsLoaded());
}

TEST_F(SettingsLoad, ClosingTheFormDeletesTheDeviceOnce)
{
    TfrmVexoTest form;
    form.show();
    // Button49 closes the form: the device is deleted and Device() returns null.
    Find<QPushButton>(&form, "Button49")->click();
    EXPECT_EQ(form.Device(), nullptr);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
