// Commands that succeed on any reply: the main test form tells when the printer refused one
// (its reply carries the error sign), and says nothing for a state such as the clock not set.
#include "connected_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

constexpr uint8_t kPrintSetupCommand = 0x2B;
constexpr uint8_t kSwitchCommand = 0x29;
constexpr int kClockNotSetFlag = 2;
constexpr int kNotAllowedFlag = 9;
const QString kNotAllowed = QStringLiteral("Команда не может быть выполнена в данном фискальном режиме!");
const QString kSpeedSet = QStringLiteral("Скорость ФР установлена, требуется перевключение ФР!\n"
                                         "Пожалуйста, выключите ФР и нажмите OK!");

using RefusedCommands = ConnectedForm;

// A receipt the printer keeps open, so that it refuses every setup command.
void OpenReceipt(TK530KZ& device) { ASSERT_TRUE(device.OpenFiscalInv(1, "6284", 1)); }

TEST_F(RefusedCommands, EveryHandlerShowsTheRefusalAndNothingForAState)
{
    // The operator's password is written as it is, so the next commands still know it.
    SetText("MaskEdit2", "6284");
    SetText("MaskEdit3", "6284");
    SetText("Edit4", "Иванов");
    SetText("edtDepName1", "Бакалея");
    SetText("eLogHeight", "40");
    Get<QComboBox>("ComboBox3")->setCurrentText("115200");
    // Each control and what it shows when the printer takes its command.
    const struct {
        const char* control;
        std::vector<QString> accepted;
    } kCases[] = {
        {"Button22", {}},     // header and footer
        {"Button1", {}},      // cut
        {"Button2", {}},      // feed
        {"Button6", {}},      // drawer
        {"Button38", {}},     // beep tune
        {"Button40", {}},     // display clear
        {"Button41", {}},     // display upper line
        {"Button42", {}},     // display lower line
        {"Button43", {}},     // display free text
        {"Button25", {}},     // operator password
        {"Button26", {}},     // operator name
        {"Button52", {}},     // department name
        {"cbAutoCut", {}},    // print options
        {"CheckBox3", {}},    //
        {"CheckBox11", {}},   //
        {"cbSmallFont", {}},  //
        {"cbPrintLogo", {}},  // logo printing
        {"CheckBox2", {}},    // program switches
        {"CheckBox4", {}},    //
        {"Button39", {kSpeedSet}},
    };
    for (const auto& c : kCases) {
        boxes.clear();
        emulator->SetFlagsOnNextReply({kClockNotSetFlag});
        Click(c.control);
        EXPECT_EQ(Texts(), c.accepted) << c.control << ": a state is no refusal";

        boxes.clear();
        emulator->SetFlagsOnNextReply({kNotAllowedFlag});
        Click(c.control);
        ASSERT_EQ(Texts(), std::vector<QString>{kNotAllowed}) << c.control;
        EXPECT_EQ(boxes[0].kind, BoxKind::Error) << c.control;
        EXPECT_EQ(boxes[0].caption, QString("Error")) << c.control;
    }
}

TEST_F(RefusedCommands, HeaderAndFooterWithAReceiptOpenGoAllEightAndTellTheRefusalOnce)
{
    OpenReceipt(*form->Device());
    Get<QPlainTextEdit>("Memo1")->setPlainText("ТОО Ромашка\nг. Алматы");
    const size_t mark = Mark();
    Click("Button22");
    EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>(8, kPrintSetupCommand));
    EXPECT_EQ(Texts(), std::vector<QString>{kNotAllowed});
    State([](emu::PrinterState& s) { EXPECT_NE(s.layout.header[0], Cp1251("ТОО Ромашка")); });
}

TEST_F(RefusedCommands, ARefusedAutoCutIsToldAndNotCommitted)
{
    OpenReceipt(*form->Device());
    auto* box = Get<QCheckBox>("cbAutoCut");
    const size_t mark = Mark();
    box->click();
    EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>{kPrintSetupCommand}) << "no switch command after a refusal";
    EXPECT_EQ(Texts(), std::vector<QString>{kNotAllowed});
}

TEST_F(RefusedCommands, ARefusedDepartmentReadShowsNoFigures)
{
    Get<QSpinBox>("edtDepotNum")->setValue(2);
    SetText("edtDepName1", "как было");
    emulator->SetFlagsOnNextReply({kNotAllowedFlag});
    Click("Button53");
    EXPECT_EQ(Texts(), std::vector<QString>{kNotAllowed});
    EXPECT_EQ(Get<QLineEdit>("edtDepName1")->text(), QString("как было"));
}

}  // namespace
