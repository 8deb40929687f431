// The main test form: the receipt header and footer and the print options (LayoutGroup of
// tshChecks, whose memos and boxes are built with the loaded controls).
#include "tfrm_vexo_test.h"

#include "form_controls.h"
#include "printer_refusal.h"
#include "qt_text.h"
#include "tk530kz.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Line n of the memo; empty beyond its last line.
std::string MemoLine(const QPlainTextEdit* memo, int n)
{
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    return n < lines.size() ? ToCp1251(lines[n]) : std::string();
}

}  // namespace

void TfrmVexoTest::BuildLayoutOptions()
{
    Button22 = MakeButton(LayoutGroup, QStringLiteral("Button22"), QStringLiteral("Записать"));
    AddWide(LayoutGroup, Button22);
    connect(Button22, &QPushButton::clicked, this, &TfrmVexoTest::Button22Click);
    // A change by code runs the handler too; the settings-loaded guard keeps the load silent.
    const std::pair<QCheckBox*, void (TfrmVexoTest::*)()> kOptions[] = {
        {cbAutoCut, &TfrmVexoTest::cbAutoCutClick},   {CheckBox3, &TfrmVexoTest::CheckBox3Click},
        {CheckBox11, &TfrmVexoTest::CheckBox11Click}, {cbSmallFont, &TfrmVexoTest::cbSmallFontClick},
        {CheckBox9, &TfrmVexoTest::CheckBox9Click},   {CheckBox2, &TfrmVexoTest::CheckBox2Click},
        {CheckBox4, &TfrmVexoTest::CheckBox4Click},
    };
    for (const auto& [box, handler] : kOptions) connect(box, &QCheckBox::toggled, this, handler);
}

void TfrmVexoTest::Button22Click()
{
    // Eight items every time: a shorter memo clears the items after its last line.
    std::string reply;
    FirstRefusal refusal;
    for (int n = 0; n < 6; ++n) refusal.Note(device->PrintSetup(std::to_string(n), MemoLine(Memo1, n), reply), *device);
    for (int j = 0; j < 2; ++j)
        refusal.Note(device->PrintSetup(std::to_string(6 + j), MemoLine(Memo2, j), reply), *device);
    refusal.Show(this);
    btnRefreshStatusClick();
}

bool TfrmVexoTest::SendPrintOption(const char* item, bool sendOne)
{
    std::string reply;
    return device->PrintSetup(item, sendOne ? "1" : "0", reply);
}

void TfrmVexoTest::cbAutoCutClick()
{
    if (!settingsLoaded) return;
    // A failed exchange is not reported; a refused option is, and is not committed.
    const bool exchanged = SendPrintOption("C", cbAutoCut->isChecked());
    if (PrinterAccepted(exchanged, *device))
        device->SwitchPrg(false);
    else
        ShowIfRefused(exchanged);
    btnRefreshStatusClick();
}

void TfrmVexoTest::CheckBox3Click()
{
    if (!settingsLoaded) return;
    ReportWithFixedText(SendPrintOption("N", CheckBox3->isChecked()), QStringLiteral("Error!"), true);
}

void TfrmVexoTest::CheckBox11Click()
{
    if (!settingsLoaded) return;
    // Inverted: '0' opens the drawer by itself.
    ReportWithFixedText(SendPrintOption("X", !CheckBox11->isChecked()), QStringLiteral("Error!"), true);
}

void TfrmVexoTest::cbSmallFontClick()
{
    if (!settingsLoaded) return;
    ReportWithFixedText(SendPrintOption("F", cbSmallFont->isChecked()), QStringLiteral("Error \"PrintSetup\"!"), true);
}

void TfrmVexoTest::CheckBox9Click()
{
    if (!settingsLoaded) return;
    ReportWithFixedText(device->SetEJShortInfo(CheckBox9->isChecked()), QStringLiteral("Error \"setSmallEJ\""), false);
    device->SwitchPrg(false);
    btnRefreshStatusClick();
}

void TfrmVexoTest::CheckBox2Click()
{
    if (!settingsLoaded) return;
    ReportWithFixedText(device->SetTransparentDisplay(CheckBox2->isChecked()),
                        QStringLiteral("Error \"setDisplayTransparent\""), true);
}

void TfrmVexoTest::CheckBox4Click()
{
    if (!settingsLoaded) return;
    ReportWithFixedText(device->SetDisplayCP1251(CheckBox4->isChecked()), QStringLiteral("Error \"setDisplayWin1251\""),
                        true);
}
