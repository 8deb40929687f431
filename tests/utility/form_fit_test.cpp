// The forms fit their size: the main test form keeps its 792 x 566 client area and its pages
// scroll inside; the sale lines show their text; the tax form's grid shows four rows and its
// progress bar never turns into a busy bar.
#include "connected_form.h"
#include "tfrm_vexo_tax.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

using FormFit = ConnectedForm;

// The width in which a line edit draws its text: the contents less the 2-pixel text margins.
int TextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    const QMargins margins = edit->textMargins();
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width() - 2 * 2 - margins.left() -
           margins.right();
}

QRect InForm(const QWidget* widget, const QWidget* form)
{
    return QRect(widget->mapTo(form, QPoint(0, 0)), widget->size());
}

TEST_F(FormFit, TheTestFormKeepsItsSizeAndEveryPageScrollsInsideAboveTheBottomPanel)
{
    EXPECT_EQ(form->size(), QSize(792, 566));
    EXPECT_EQ(form->minimumSize(), QSize(792, 566)) << "a dialog border: not resizable";
    EXPECT_EQ(form->maximumSize(), QSize(792, 566));
    auto* pages = Get<QTabWidget>("PageControl1");
    const QRect exit = InForm(Get<QPushButton>("Button49"), form.get());
    EXPECT_TRUE(form->rect().contains(exit)) << "Выход is on the form";
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        pages->setCurrentIndex(i);
        QCoreApplication::sendPostedEvents();
        auto* area = page->findChild<QScrollArea*>(page->objectName() + "Scroll");
        ASSERT_NE(area, nullptr) << page->objectName().toStdString();
        const QRect view = InForm(area, form.get());
        EXPECT_TRUE(form->rect().contains(view)) << page->objectName().toStdString();
        EXPECT_LE(view.bottom(), exit.top()) << page->objectName().toStdString();
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << page->objectName().toStdString() << ": fits the width";
        SaveScreenshot(form.get(), "TfrmVexoTest_fit_" + page->objectName());
    }

    // "Чеки" is taller than its page: it scrolls, and Tab into a control below the visible
    // part brings that control into view.
    pages->setCurrentWidget(Get<QWidget>("tshChecks"));
    QCoreApplication::sendPostedEvents();
    auto* checks = Get<QScrollArea>("tshChecksScroll");
    EXPECT_GT(checks->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(checks->verticalScrollBar()->value(), 0);
    auto* button34 = Get<QPushButton>("Button34");
    const QRect viewport = checks->viewport()->rect();
    EXPECT_FALSE(viewport.contains(QRect(button34->mapTo(checks->viewport(), QPoint(0, 0)), button34->size())));
    Get<QWidget>("Button30")->setFocus();
    QTest::keyClick(Get<QWidget>("Button30"), Qt::Key_Tab);  // "Оплата"
    QTest::keyClick(Get<QWidget>("Button32"), Qt::Key_Tab);  // "Печать свободного текста"
    ASSERT_EQ(form->focusWidget(), button34);
    EXPECT_GT(checks->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(viewport.contains(QRect(button34->mapTo(checks->viewport(), QPoint(0, 0)), button34->size())));
    SaveScreenshot(form.get(), "TfrmVexoTest_fit_tshChecks_scrolled");
}

TEST_F(FormFit, TheSaleLinesShowTheirText)
{
    Get<QTabWidget>("PageControl1")->setCurrentWidget(Get<QWidget>("tshChecks"));
    QCoreApplication::sendPostedEvents();
    const struct {
        const char* edit;
        const char* text;
    } kCases[] = {
        {"Edit10", "Текст Строка 1"},
        {"Edit11", "Текст Строка 2"},
        {"Edit10", "Хлеб пшеничный нарезной 500 г, упак."},
        {"Edit11", "Молоко пастеризованное 3,2%, 1 литр."},
    };
    for (const auto& c : kCases) {
        auto* edit = Get<QLineEdit>(c.edit);
        if (edit->text() != QString::fromUtf8(c.text)) SetText(c.edit, QString::fromUtf8(c.text));
        EXPECT_GE(TextRoom(edit), edit->fontMetrics().horizontalAdvance(edit->text())) << c.text;
    }
    // Also at the narrowest the page's layout may make them.
    for (const auto& c : kCases) {
        auto* edit = Get<QLineEdit>(c.edit);
        SetText(c.edit, QString::fromUtf8(c.text));
        edit->resize(edit->minimumSizeHint().expandedTo(edit->minimumSize()).width(), edit->height());
        EXPECT_GE(TextRoom(edit), edit->fontMetrics().horizontalAdvance(edit->text())) << c.text << " (narrowest)";
    }
}

using TaxFormFit = FormFixture;

TEST_F(TaxFormFit, TheGridShowsFourRowsAndTheSerialNumberLinesLieOnTheButtonShadow)
{
    LinkEmulator(2);
    TfrmVexoTax form;
    form.show();
    Find<QPushButton>(&form, "Button47")->click();
    QCoreApplication::sendPostedEvents();
    auto* grid = Find<QTableWidget>(&form, "StringGrid1");
    ASSERT_EQ(grid->rowCount(), 9) << "eight speeds answer, then the empty row";
    EXPECT_EQ(grid->rowHeight(3), 20);
    EXPECT_LE(grid->rowViewportPosition(3) + grid->rowHeight(3), grid->viewport()->height())
        << "row 4 is whole in view";
    SaveScreenshot(&form, "TfrmVexoTax_fit_TabSheet1_search");
    for (const char* line : {"LabelNumber1", "LabelNumber2"})
        EXPECT_EQ(Find<QLabel>(&form, line)->backgroundRole(), QPalette::Dark) << line;
}

TEST_F(TaxFormFit, TheSearchProgressRangeIsNeverEmpty)
{
    const struct {
        int deadPorts;
        int maximum;
    } kCases[] = {{0, 1}, {1, 8}, {2, 16}};
    for (const auto& c : kCases) {
        for (int i = 0; i < c.deadPorts; ++i) LinkDeadPort(11 + i);
        TfrmVexoTax form;
        form.show();
        ASSERT_EQ(Find<QComboBox>(&form, "ComboBox1")->count(), c.deadPorts);
        Find<QPushButton>(&form, "Button47")->click();
        auto* progress = Find<QProgressBar>(&form, "ProgressBar1");
        EXPECT_EQ(progress->minimum(), 0) << c.deadPorts;
        EXPECT_EQ(progress->maximum(), c.maximum) << c.deadPorts;
        EXPECT_EQ(progress->value(), 0) << c.deadPorts;
        if (c.deadPorts == 0) SaveScreenshot(&form, "TfrmVexoTax_fit_search_without_ports");
        for (int i = 0; i < c.deadPorts; ++i) std::filesystem::remove(ports / ("COM" + std::to_string(11 + i)));
    }
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
