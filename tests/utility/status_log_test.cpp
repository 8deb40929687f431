// The status labels of both forms and the log view of the main test form.
#include "date_stamps.h"
#include "form_fixture.h"
#include "tfrm_vexo_tax.h"
#include "tfrm_vexo_test.h"
#include "tk530kz.h"

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextCursor>

#include <filesystem>
#include <fstream>

namespace {

using StatusAndLog = FormFixture;

// The labels in screen order, top to bottom.
QList<QLabel*> StatusLabels(QWidget* form)
{
    // Walks the column layout inside the scroll box rather than using findChildren, so the list
    // follows screen order. If the box has no inner widget yet, the list comes back empty.
    QList<QLabel*> labels;
    auto* box = form->findChild<QScrollArea*>("ScrollBox1");
    if (!box->widget()) return labels;
    QLayout* column = box->widget()->layout();
    for (int i = 0; i < column->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(column->itemAt(i)->widget())) labels << label;
    // Fails the test if any label under the inner widget is not a top-level item of the column
    // layout. Such a label would be missing from the screen-order list.
    EXPECT_EQ(labels.size(), box->widget()->findChildren<QLabel*>().size());
    return labels;
}

// Texts of the enabled labels, in screen order.
QStringList EnabledTexts(QWidget* form)
{
    QStringList texts;
    // Disabled labels drop out, so the result holds only the texts of the flags that are set, in
    // screen order.
    for (QLabel* label : StatusLabels(form))
        if (label->isEnabled()) texts << label->text();
    return texts;
}

TEST_F(StatusAndLog, TheTestFormEnablesExactlyTheLabelsOfTheSetFlags)
{
    // The emulator is linked before the form is built, so the connect finds a printer on COM2.
    auto& emulator = LinkEmulator(2);
    TfrmVexoTest form;
    Connect(&form, "btnConnect", "COM2", "115200");
    // Fiscal mode is off and tax rates are unprogrammed so that the printer raises no flags of its
    // own. The first refresh must then show exactly flags 0 and 5.
    emulator.WithState([](emu::PrinterState& s) {
        s.registration.fiscalMode = false;
        s.taxRates.programmed = false;
    });
    auto* pages = Find<QTabWidget>(&form, "PageControl1");
    pages->setCurrentWidget(Find<QWidget>(&form, "tshStatus"));
    // A picture of the status tab before the refresh. It is compared with the later screenshot, so
    // the enabled labels have to change what is drawn.
    const QImage loaded = form.grab().toImage();
    // The flags apply only to the next reply, which the Button7 click consumes. The second click
    // therefore sees the new set, flag 43 alone.
    emulator.SetFlagsOnNextReply({0, 5});
    Find<QPushButton>(&form, "Button7")->click();
    EXPECT_EQ(EnabledTexts(&form), (QStringList{"# Синтаксическая ошибка в полученных данных.",
                                                "Общая ошибка. ИЛИ всех ошибок с символом #."}));
    EXPECT_NE(SaveScreenshot(&form, "TfrmVexoTest_tshStatus_flags"), loaded) << "flags 0 and 5 show enabled";

    emulator.SetFlagsOnNextReply({43});
    Find<QPushButton>(&form, "Button7")->click();
    // Only membership is checked here: the label of flag 43 must be among the enabled ones.
    EXPECT_TRUE(EnabledTexts(&form).contains("Фискальный режим включен."));
}

TEST_F(StatusAndLog, TenRebuildsLeaveFortyEightLabelsAllGreyOnANewDevice)
{
    TfrmVexoTest form;
    // Ten rebuilds with no device attached must not stack labels. The count stays at 48, one per
    // flag from 0 to 47.
    for (int i = 0; i < 10; ++i) form.btnRefreshStatusClick();
    const QList<QLabel*> labels = StatusLabels(&form);
    ASSERT_EQ(labels.size(), 48);
    for (QLabel* label : labels) EXPECT_FALSE(label->isEnabled()) << label->text().toStdString();
    // On screen from flag 0 down to flag 47.
    EXPECT_EQ(labels.front()->text(), QString("# Синтаксическая ошибка в полученных данных."));
    EXPECT_EQ(labels.back()->text(), QString("Резерв."));
    // Since the first label is flag 0 and the last is flag 47, the label at index 43 is flag 43.
    EXPECT_EQ(labels.at(43)->text(), QString("Фискальный режим включен."));
}

TEST_F(StatusAndLog, TheTaxFormUsesItsOwnTextsAndNeverShowsItsStatusTab)
{
    auto& emulator = LinkEmulator(2);
    emulator.WithState([](emu::PrinterState& s) {
        s.registration.fiscalMode = false;
        s.taxRates.programmed = false;
    });
    // The emulator state is set before the form exists, so the connect already sees a non-fiscal
    // printer.
    TfrmVexoTax form;
    form.show();
    Connect(&form, "Button35", "COM2", "115200");
    emulator.SetFlagsOnNextReply({21, 43});
    // Reads the status first so the reply carrying flags 21 and 43 reaches the device. The refresh
    // then builds the labels from that status.
    form.Device()->GetStatusFP();
    form.btnRefreshStatusClickClick();
    const QStringList texts = EnabledTexts(&form);
    EXPECT_TRUE(texts.contains("Открыт служебный чек.")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("Фискальный режим включен."));
    EXPECT_EQ(StatusLabels(&form).size(), 48);
    auto* pages = Find<QTabWidget>(&form, "PageControl1");
    // Tab 4 is the status tab. It stays hidden even though its labels were just filled.
    EXPECT_FALSE(pages->isTabVisible(4));
    form.hide();
    form.show();
    // Hiding and showing the form again must not reveal the tab, and the current page goes back to
    // the first one.
    EXPECT_FALSE(pages->isTabVisible(4));
    EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(StatusAndLog, TheLogTabShowsTheDaysLogScrolledToItsEnd)
{
    TfrmVexoTest form;
    form.show();
    // Before the printer named itself: model "none", no serial number.
    const auto logs = folder / "logs";
    std::filesystem::create_directories(logs);
    {
        std::ofstream log(logs / ("none__" + DateStamp() + ".log"), std::ios::binary);
        // Each line ends in CRLF. The expected 501 pieces, with an empty last one and no trailing
        // CR on the lines, show that the memo drops the CRs.
        for (int i = 1; i <= 500; ++i)
            log << "[01.01.2026 10:00:00] line " << i << " \xCF\xF0\xEE\xE1\xE0; //OK=0 OK\r\n";
    }
    auto* memo = Find<QPlainTextEdit>(&form, "MemoLog");
    // A marker text, so the test can tell whether switching tabs reloaded the memo.
    memo->setPlainText("Open't 9");
    auto* pages = Find<QTabWidget>(&form, "PageControl1");
    // Another tab never touches the memo.
    pages->setCurrentIndex(0);
    EXPECT_EQ(memo->toPlainText(), QString("Open't 9"));

    // Index 5 is the log tab. Switching to it loads today's file into the memo.
    pages->setCurrentIndex(5);
    const QStringList lines = memo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 501);
    EXPECT_EQ(lines[0], QString("[01.01.2026 10:00:00] line 1 Проба; //OK=0 OK"));
    EXPECT_EQ(lines[499], QString("[01.01.2026 10:00:00] line 500 Проба; //OK=0 OK"));
    EXPECT_EQ(lines[500], QString());
    // The caret after the last line, and the view at the end.
    EXPECT_EQ(memo->textCursor().blockNumber(), 500);
    EXPECT_TRUE(memo->textCursor().atEnd());
    SaveScreenshot(&form, "TfrmVexoTest_TabSheet6_log");
}

TEST_F(StatusAndLog, AMissingLogLeavesTheMemoAsItWas)
{
    TfrmVexoTest form;
    auto* memo = Find<QPlainTextEdit>(&form, "MemoLog");
    memo->setPlainText("Open't 3");
    // No log file exists in the folder, so selecting the log tab keeps the marker text.
    Find<QTabWidget>(&form, "PageControl1")->setCurrentIndex(5);
    EXPECT_EQ(memo->toPlainText(), QString("Open't 3"));
}

}  // namespace
