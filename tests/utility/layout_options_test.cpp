// Header, footer and print options of the receipts tab, with the settings-loaded guard.
#include "connected_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

namespace {

// These are the command bytes the emulator records for a print-setup item and for a program-switch
// write. Every test in this file compares the recorded commands against them.
constexpr uint8_t kPrintSetupCommand = 0x2B;
constexpr uint8_t kSwitchCommand = 0x29;
// These boxes, per the last test, must send nothing before the settings are loaded. cbPrintLogo is
// toggled there separately.
const char* const kOptionBoxes[] = {"cbAutoCut", "CheckBox3", "CheckBox11", "cbSmallFont",
                                    "CheckBox9", "CheckBox2", "CheckBox4"};

using LayoutOptions = ConnectedForm;

// The header takes items 0 to 5 and the footer items 6 and 7, each sent as its index digit
// followed by its Cp1251 text. The three header lines fill items 0 to 2, and items 3 to 5 go as
// the bare digit. Only the first two of the five footer lines are sent. The empty items also clear
// old content, so header[4], set to "old" beforehand, ends empty.
TEST_F(LayoutOptions, HeaderAndFooterGoAsEightItemsTheMissingOnesEmpty)
{
    State([](emu::PrinterState& s) { s.layout.header[4] = "old"; });
    Get<QPlainTextEdit>("Memo1")->setPlainText("ТОО Ромашка\nг. Алматы\nБИН 123");
    Get<QPlainTextEdit>("Memo2")->setPlainText("Спасибо!\nЖдём снова\nтри\nчетыре\nпять");
    const size_t mark = Mark();
    Click("Button22");
    EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>(8, kPrintSetupCommand));
    EXPECT_EQ(DataSince(mark),
              (std::vector<std::string>{Cp1251("0ТОО Ромашка"), Cp1251("1г. Алматы"), Cp1251("2БИН 123"), "3", "4", "5",
                                        Cp1251("6Спасибо!"), Cp1251("7Ждём снова")}));
    State([](emu::PrinterState& s) {
        EXPECT_EQ(s.layout.header[2], Cp1251("БИН 123"));
        EXPECT_EQ(s.layout.header[4], "");
        EXPECT_EQ(s.layout.footer[1], Cp1251("Ждём снова"));
    });
    // A successful layout write shows no message box.
    EXPECT_TRUE(boxes.empty());
}

// The cases run in order, and each flips its box from the state the previous case left, so
// reordering them trips the ASSERT_NE below. cbAutoCut sends its item and then a switch command
// with empty data. CheckBox11 sends the inverse of its state, so unchecking it gives "X1".
TEST_F(LayoutOptions, EachOptionBoxSendsItsNewState)
{
    const struct {
        const char* box;
        bool checked;
        std::vector<std::string> data;
        std::vector<uint8_t> commands;
    } kCases[] = {
        {"cbAutoCut", false, {"C0", ""}, {kPrintSetupCommand, kSwitchCommand}},
        {"cbAutoCut", true, {"C1", ""}, {kPrintSetupCommand, kSwitchCommand}},
        {"CheckBox3", true, {"N1"}, {kPrintSetupCommand}},
        {"CheckBox3", false, {"N0"}, {kPrintSetupCommand}},
        {"CheckBox11", false, {"X1"}, {kPrintSetupCommand}},
        {"CheckBox11", true, {"X0"}, {kPrintSetupCommand}},
        {"cbSmallFont", true, {"F1"}, {kPrintSetupCommand}},
    };
    for (const auto& c : kCases) {
        auto* box = Get<QCheckBox>(c.box);
        // setChecked emits no change signal when the state stays the same. The box must therefore
        // start in the other state for the handler to run at all.
        ASSERT_NE(box->isChecked(), c.checked) << c.box;
        const size_t mark = Mark();
        box->setChecked(c.checked);
        EXPECT_EQ(DataSince(mark), c.data) << c.box;
        EXPECT_EQ(CommandsSince(mark), c.commands) << c.box;
    }
    // After the loop, cbAutoCut and cbSmallFont are both left checked, and the emulator's layout
    // flags must show it.
    State([](emu::PrinterState& s) {
        EXPECT_TRUE(s.layout.autoDrawer) << "checked: the drawer opens by itself";
        EXPECT_TRUE(s.layout.smallFont);
    });

    size_t mark = Mark();
    Get<QCheckBox>("CheckBox2")->setChecked(true);
    // CheckBox2 writes only the switches, with no print-setup item.
    EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>{kSwitchCommand});
    // Switch 6: the transparent display.
    State([](emu::PrinterState& s) { EXPECT_EQ(s.switches.text[5], '1'); });
    EXPECT_TRUE(boxes.empty());
    ScreenshotOfTab("tshChecks", "layout_options");
}

TEST_F(LayoutOptions, AFailedJournalSwitchSaysSoAndStillSendsTheSwitchCommand)
{
    // With the switch read made to fail, toggling CheckBox9 shows the "setSmallEJ" error box. It
    // still sends one switch command, with empty data.
    form->Device()->programSwitchesRead = false;
    const size_t mark = Mark();
    Get<QCheckBox>("CheckBox9")->setChecked(!Get<QCheckBox>("CheckBox9")->isChecked());
    EXPECT_EQ(Texts(), std::vector<QString>{"Error \"setSmallEJ\""});
    EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>{kSwitchCommand});
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{""});
}

using OptionsBeforeLoad = FormFixture;

// The form is built without ConnectedForm's setup, so its settings are never loaded. Toggling
// every option box and cbPrintLogo must then reach neither the printer nor a message box.
TEST_F(OptionsBeforeLoad, BoxesSendNothingUntilTheSettingsAreLoaded)
{
    emu::PrinterEmulator& emulator = LinkEmulator(3);
    TfrmVexoTest form;
    ASSERT_TRUE(form.Device()->OpenPort(3, 115200));
    for (const char* name : kOptionBoxes) Find<QCheckBox>(&form, name)->toggle();
    Find<QCheckBox>(&form, "cbPrintLogo")->toggle();
    EXPECT_TRUE(emulator.Requests().empty());
    EXPECT_TRUE(boxes.empty());

    form.btnLoadSetupClick();
    // The count is taken after loading, so the load's own requests are excluded and one toggle
    // must add exactly one request.
    const size_t loaded = emulator.Requests().size();
    Find<QCheckBox>(&form, "CheckBox3")->toggle();
    EXPECT_EQ(emulator.Requests().size(), loaded + 1);
}

}  // namespace
