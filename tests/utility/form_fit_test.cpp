// The forms fit their size: the main test form keeps its 792 x 566 client area and the tax form
// its 483 x 379, their pages scroll inside; the sale lines show their text; the tax form's grid
// shows four rows and its progress bar never turns into a busy bar.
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
    // Fills a frame option the way the edit would for painting, so the style reports the same
    // contents rectangle the edit draws in.
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    const QMargins margins = edit->textMargins();
    // For example, a 200-pixel contents rectangle with no text margins leaves 196 pixels for the
    // text.
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width() - 2 * 2 - margins.left() -
           margins.right();
}

QRect InForm(const QWidget* widget, const QWidget* form)
{
    // Gives the widget's rectangle in form coordinates, so it can be compared with the form's
    // rect() and with other controls.
    return QRect(widget->mapTo(form, QPoint(0, 0)), widget->size());
}

// A dialog border: the window keeps its client size.
void ExpectFixedSize(const QWidget* form, QSize size)
{
    EXPECT_EQ(form->size(), size);
    // With minimum and maximum both equal to the size, the window has no room to resize.
    EXPECT_EQ(form->minimumSize(), size) << "not resizable";
    EXPECT_EQ(form->maximumSize(), size);
}

// The shown page lies in a scroll area of its own, inside the form above the exit button, and
// needs no horizontal scrolling.
void ExpectPageScrollsInside(const QWidget* form, QWidget* page, const QRect& exit)
{
    // Posted layout events are flushed first so the scroll area has its final geometry.
    QCoreApplication::sendPostedEvents();
    // Each page's area is named after the page with Scroll appended, such as tshChecksScroll.
    auto* area = page->findChild<QScrollArea*>(page->objectName() + "Scroll");
    ASSERT_NE(area, nullptr) << page->objectName().toStdString();
    const QRect view = InForm(area, form);
    EXPECT_TRUE(form->rect().contains(view)) << page->objectName().toStdString();
    EXPECT_LE(view.bottom(), exit.top()) << page->objectName().toStdString();
    // A horizontal maximum of 0 means the page's contents fit the area's width.
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << page->objectName().toStdString() << ": fits the width";
}

TEST_F(FormFit, TheTestFormKeepsItsSizeAndEveryPageScrollsInsideAboveTheBottomPanel)
{
    ExpectFixedSize(form.get(), QSize(792, 566));
    auto* pages = Get<QTabWidget>("PageControl1");
    const QRect exit = InForm(Get<QPushButton>("Button49"), form.get());
    EXPECT_TRUE(form->rect().contains(exit)) << "Выход is on the form";
    // Every page of the main form is checked in turn and saved as a screenshot named after the
    // page.
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        ExpectPageScrollsInside(form.get(), pages->widget(i), exit);
        SaveScreenshot(form.get(), "TfrmVexoTest_fit_" + pages->widget(i)->objectName());
    }

    // "Чеки" is taller than its page: it scrolls, and Tab into a control below the visible
    // part brings that control into view.
    pages->setCurrentWidget(Get<QWidget>("tshChecks"));
    QCoreApplication::sendPostedEvents();
    auto* checks = Get<QScrollArea>("tshChecksScroll");
    // A positive maximum shows the page is taller than its view, and a value of 0 shows it opens
    // at the top.
    EXPECT_GT(checks->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(checks->verticalScrollBar()->value(), 0);
    auto* button34 = Get<QPushButton>("Button34");
    // The viewport keeps its size while scrolling, so the rectangle taken now still serves for the
    // check after the Tab presses.
    const QRect viewport = checks->viewport()->rect();
    // Button34 starts outside the visible part.
    EXPECT_FALSE(viewport.contains(QRect(button34->mapTo(checks->viewport(), QPoint(0, 0)), button34->size())));
    Get<QWidget>("Button30")->setFocus();
    QTest::keyClick(Get<QWidget>("Button30"), Qt::Key_Tab);  // "Оплата"
    QTest::keyClick(Get<QWidget>("Button32"), Qt::Key_Tab);  // "Печать свободного текста"
    // The two Tab presses lead from Button30 through Button32 to Button34.
    ASSERT_EQ(form->focusWidget(), button34);
    // Focusing Button34 moved the scroll bar and brought the whole button into view.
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
        // The text is retyped only when it differs, so an edit already showing it is measured as
        // it stands.
        if (edit->text() != QString::fromUtf8(c.text)) SetText(c.edit, QString::fromUtf8(c.text));
        // The text fits when its pixel advance is no wider than the edit's text room.
        EXPECT_GE(TextRoom(edit), edit->fontMetrics().horizontalAdvance(edit->text())) << c.text;
    }
    // Also at the narrowest the page's layout may make them.
    for (const auto& c : kCases) {
        auto* edit = Get<QLineEdit>(c.edit);
        SetText(c.edit, QString::fromUtf8(c.text));
        // Shrinks the edit to the wider of its minimum size hint and its minimum size, the least
        // width a layout gives it.
        edit->resize(edit->minimumSizeHint().expandedTo(edit->minimumSize()).width(), edit->height());
        EXPECT_GE(TextRoom(edit), edit->fontMetrics().horizontalAdvance(edit->text())) << c.text << " (narrowest)";
    }
}

using TaxFormFit = FormFixture;

TEST_F(TaxFormFit, TheTaxFormKeepsItsSizeAndItsShownPagesScrollInsideAboveTheBottomPanel)
{
    // The tax form is connected to its own emulator on COM5 before the checks.
    LinkEmulator(5);
    TfrmVexoTax form;
    form.show();
    Connect(&form, "Button35", "COM5", "115200");
    // The message is built only on failure, when boxes has an entry to show.
    ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    ExpectFixedSize(&form, QSize(483, 379));
    auto* pages = Find<QTabWidget>(&form, "PageControl1");
    const QRect exit = InForm(Find<QPushButton>(&form, "Button4"), &form);
    EXPECT_TRUE(form.rect().contains(exit)) << "Выход is on the form";
    const char* kShown[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"};
    for (const char* name : kShown) {
        auto* page = Find<QWidget>(&form, name);
        // Each of the four pages must be enabled before it is shown and measured.
        ASSERT_TRUE(pages->isTabEnabled(pages->indexOf(page))) << name;
        pages->setCurrentWidget(page);
        ExpectPageScrollsInside(&form, page, exit);
        SaveScreenshot(&form, QStringLiteral("TfrmVexoTax_fit_") + name);
    }
    // TabSheet5 stays out of the tab bar.
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(Find<QWidget>(&form, "TabSheet5")))) << "Статус stays hidden";
}

// Tab visits the controls of each page in their order (steps inside a control, such as the
// fields of a date, and the radio buttons left aside).
TEST_F(TaxFormFit, TabFollowsTheControlsOfEachPage)
{
    // Fiscal mode is set on the emulator before the connect so the form enables its registration
    // fields.
    LinkEmulator(6).WithState([](emu::PrinterState& s) { s.registration.fiscalMode = true; });
    TfrmVexoTax form;
    form.show();
    Connect(&form, "Button35", "COM6", "115200");
    ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    const struct {
        const char* page;
        QStringList order;
    } kPages[] = {
        {"TabSheet1", {"ComboBox1", "ComboBox2", "Button35", "Button36", "Button47"}},
        {"TabSheet2",
         {"edtRNN", "edtRNM", "edtOldPwd", "edtPassword", "btnRegister", "CheckBox12", "DateTimePicker1",
          "DateTimePicker2", "Button37"}},
        {"TabSheet3", {"dtpRepFrom", "dtpRepTo", "edtRepFrom", "edtRepTo", "metdPassword", "Button1"}},
    };
    auto* pages = Find<QTabWidget>(&form, "PageControl1");
    for (const auto& c : kPages) {
        pages->setCurrentWidget(Find<QWidget>(&form, c.page));
        QCoreApplication::sendPostedEvents();
        // Focus starts on the first control of the expected order, with the Tab reason the form
        // would see.
        Find<QWidget>(&form, c.order.front().toLatin1().constData())->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // Forty Tab presses go round each page more than once. Only first visits are recorded, so
        // wrapping back to the start adds nothing.
        for (int i = 0; i < 40; ++i) {
            // The named control that holds the focus, or holds the part of it that has it.
            for (QWidget* w = form.focusWidget(); w && w != &form; w = w->parentWidget()) {
                // A widget missing from the order list is passed over and its parent is tried. The
                // first listed widget counts and ends the walk.
                if (!c.order.contains(w->objectName())) continue;
                if (!visited.contains(w->objectName())) visited << w->objectName();
                break;
            }
            // Without a focus widget there is nothing to send Tab to, so the test stops.
            ASSERT_NE(form.focusWidget(), nullptr) << c.page;
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited.join(u' ').toStdString(), c.order.join(u' ').toStdString()) << c.page;
    }
}

TEST_F(TaxFormFit, TheGridShowsFourRowsAndTheSerialNumberLinesLieOnTheButtonShadow)
{
    LinkEmulator(2);
    TfrmVexoTax form;
    form.show();
    // Button47 runs the port search without a connect, and COM2 is the only linked port.
    Find<QPushButton>(&form, "Button47")->click();
    QCoreApplication::sendPostedEvents();
    auto* grid = Find<QTableWidget>(&form, "StringGrid1");
    ASSERT_EQ(grid->rowCount(), 9) << "eight speeds answer, then the empty row";
    // Rows are 20 pixels high, and the row at index 3, the fourth, must end inside the viewport.
    EXPECT_EQ(grid->rowHeight(3), 20);
    EXPECT_LE(grid->rowViewportPosition(3) + grid->rowHeight(3), grid->viewport()->height())
        << "row 4 is whole in view";
    // The column at index 2, the third and last, must end inside the viewport width left beside
    // the vertical scroll bar.
    EXPECT_LE(grid->columnViewportPosition(2) + grid->columnWidth(2), grid->viewport()->width())
        << "the three columns beside the grid's scroll bar";
    EXPECT_GT(grid->verticalScrollBar()->maximum(), 0) << "more rows than in view";
    EXPECT_EQ(Find<QScrollArea>(&form, "TabSheet1Scroll")->horizontalScrollBar()->maximum(), 0);
    SaveScreenshot(&form, "TfrmVexoTax_fit_TabSheet1_search");
    // The serial-number labels use the Dark role, the shade of the button shadow they lie on.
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
        // Links the dead ports COM11, COM12 and so on to a missing target.
        for (int i = 0; i < c.deadPorts; ++i) LinkDeadPort(11 + i);
        TfrmVexoTax form;
        form.show();
        // The port list holds just the linked ports.
        ASSERT_EQ(Find<QComboBox>(&form, "ComboBox1")->count(), c.deadPorts);
        Find<QPushButton>(&form, "Button47")->click();
        auto* progress = Find<QProgressBar>(&form, "ProgressBar1");
        EXPECT_EQ(progress->minimum(), 0) << c.deadPorts;
        EXPECT_EQ(progress->maximum(), c.maximum) << c.deadPorts;
        EXPECT_EQ(progress->value(), 0) << c.deadPorts;
        if (c.deadPorts == 0) SaveScreenshot(&form, "TfrmVexoTax_fit_search_without_ports");
        // The links are removed after each case because the next case links COM11 again, and
        // create_symlink fails on an existing link.
        for (int i = 0; i < c.deadPorts; ++i) std::filesystem::remove(ports / ("COM" + std::to_string(11 + i)));
    }
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
