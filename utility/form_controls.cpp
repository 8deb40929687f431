/*
 * Builds the forms' controls. Each Make function creates a widget parented to the given one, sets
 * its object name through Named and a few defaults, and returns it for the caller to place.
 * Controls are laid out by appending rows to a two-column grid that GridOf creates on first use.
 * ScrollPages must run after every page has its layout, because it moves each page's layout into a
 * scroll area. ShowCharacters and ShowLines set minimum sizes from font and style metrics.
 */
#include "form_controls.h"

#include "typing_limit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// Returns the control itself, so creating and naming fit in one expression.
template <class Control> Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

QDateTimeEdit* MakePicker(QWidget* parent, const QString& name, const QString& format)
{
    auto* picker = Named(new QDateTimeEdit(parent), name);
    picker->setDisplayFormat(format);
    // Starts at the current date and time; the display format decides which part is shown.
    picker->setDateTime(QDateTime::currentDateTime());
    return picker;
}

}  // namespace

QTabWidget* MakePageControl(QWidget* form)
{
    auto* column = new QVBoxLayout(form);
    // The page control fills the form's width, as the form's client area.
    column->setContentsMargins(0, 0, 0, 0);
    auto* pages = Named(new QTabWidget(form), QStringLiteral("PageControl1"));
    // Stretch factor 1 gives the tabs the height the column has to spare over widgets added later.
    column->addWidget(pages, 1);
    return pages;
}

QWidget* AddPage(QTabWidget* pages, const QString& name, const QString& caption)
{
    auto* page = Named(new QWidget(pages), name);
    pages->addTab(page, caption);
    return page;
}

void ScrollPages(QTabWidget* pages)
{
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        QLayout* controls = page->layout();
        // A page without a layout has nothing to move and gets no scroll area.
        if (!controls) continue;
        // A page named "PageSettings" gets an area named "PageSettingsScroll".
        auto* area = Named(new QScrollArea(page), page->objectName() + QStringLiteral("Scroll"));
        area->setFrameShape(QFrame::NoFrame);
        // The content is stretched to the viewport, so a small page still fills it, while a page
        // bigger than its content's minimum size scrolls.
        area->setWidgetResizable(true);
        // Not a stop of its own on the way of Tab; it scrolls to the control that gets the focus.
        area->setFocusPolicy(Qt::NoFocus);
        // Transparent, like the content below, so the page's own background still shows behind the
        // moved controls.
        area->viewport()->setAutoFillBackground(false);
        // Made inside the window, so moving the controls keeps their Tab order.
        auto* content = new QWidget(area->viewport());
        content->setAutoFillBackground(false);
        content->setLayout(controls);  // takes the layout off the page, with its controls
        area->setWidget(content);
        // Possible only because setLayout above took the old layout off the page; the new one just
        // holds the scroll area.
        auto* fill = new QVBoxLayout(page);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(area);
    }
}

QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& caption)
{
    return Named(new QGroupBox(caption, parent), name);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    // Qt's auto-default would make a focused button the default one of a dialog; it is turned off
    // here.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption)
{
    return Named(new QLabel(caption, parent), name);
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QString& text, int maxLength)
{
    auto* edit = Named(new QLineEdit(text, parent), name);
    // Zero or a negative length leaves QLineEdit's own maximum length untouched.
    if (maxLength > 0) LimitTyping(edit, maxLength);
    return edit;
}

void ShowCharacters(QLineEdit* edit, int count)
{
    // As the edit's own size hint measures its 17 characters: text, margins, then the frame.
    const QMargins margins = edit->textMargins();
    // The horizontal text margin on each side of the text. With an average width of 7 pixels,
    // count 17 and no text margins: 7 * 17 + 2 * 2 = 123 pixels before the frame is added.
    const int kTextMargin = 2;
    const int text =
        edit->fontMetrics().averageCharWidth() * count + 2 * kTextMargin + margins.left() + margins.right();
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    // The frame width must be set in the option before sizeFromContents, which adds the frame
    // around the text size.
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    // Only the minimum width changes; the height passed in is the edit's own size hint.
    edit->setMinimumWidth(
        edit->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(text, edit->sizeHint().height()), edit)
            .width());
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption)
{
    return Named(new QCheckBox(caption, parent), name);
}

QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption)
{
    return Named(new QRadioButton(caption, parent), name);
}

QComboBox* MakeList(QWidget* parent, const QString& name, const QStringList& items, bool editable)
{
    auto* list = Named(new QComboBox(parent), name);
    list->setEditable(editable);
    list->addItems(items);
    // addItems on an empty list selects the first item; -1 clears that, so both kinds start with
    // no item selected.
    list->setCurrentIndex(-1);
    return list;
}

QDateTimeEdit* MakeDatePicker(QWidget* parent, const QString& name)
{
    return MakePicker(parent, name, QStringLiteral("dd.MM.yyyy"));
}

QDateTimeEdit* MakeTimePicker(QWidget* parent, const QString& name)
{
    return MakePicker(parent, name, QStringLiteral("HH:mm:ss"));
}

QWidget* MakeUpDown(QWidget* parent, const QString& name, QLineEdit* associate, int minimum)
{
    auto* upDown = Named(new QWidget(parent), name);
    auto* column = new QVBoxLayout(upDown);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Up steps by 1 and down by -1; each button's lambda captures its own step.
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(upDown);
        button->setArrowType(arrow);
        // Fixed 16 x 11 with no spacing, so the two arrows stack 22 pixels tall.
        button->setFixedSize(16, 11);
        column->addWidget(button);
        // The edit is the connection's context, so the connection ends when the edit is destroyed.
        QObject::connect(button, &QToolButton::clicked, associate, [associate, minimum, step = step] {
            bool ok = false;
            const int value = associate->text().toInt(&ok);
            // Text that is not an integer resets to minimum; otherwise the stepped value is
            // clamped. With minimum 0, "0" stepped down gives max(0, -1) = 0, and "abc" gives 0.
            associate->setText(QString::number(std::max(minimum, ok ? value + step : minimum)));
        });
    }
    return upDown;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name)
{
    auto* memo = Named(new QPlainTextEdit(parent), name);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

void ShowLines(QPlainTextEdit* memo, int count)
{
    // documentMargin is a floating value; it is truncated to whole pixels.
    const int margin = static_cast<int>(memo->document()->documentMargin());
    // Lines times line spacing, the document margin above and below, the frame on both sides, then
    // the horizontal bar that is always shown. Spacing 16, 5 lines, margin 4, frame 1 and a bar 17
    // high give 80 + 8 + 2 + 17 = 107.
    memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * count + 2 * margin + 2 * memo->frameWidth() +
                           memo->horizontalScrollBar()->sizeHint().height());
}

QGridLayout* GridOf(QWidget* container)
{
    // Reuses the container's layout when it is a grid, so the successive rows of one container
    // share it.
    if (auto* grid = qobject_cast<QGridLayout*>(container->layout())) return grid;
    return new QGridLayout(container);
}

void AddRow(QWidget* container, const QString& caption, QWidget* control)
{
    QGridLayout* grid = GridOf(container);
    // The new row goes at rowCount, after the rows already in use.
    const int row = grid->rowCount();
    // With an empty caption, column 0 of this row stays empty.
    if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, container), row, 0);
    grid->addWidget(control, row, 1);
}

void AddWide(QWidget* container, QWidget* control)
{
    QGridLayout* grid = GridOf(container);
    // Row span 1 and column span 2, covering both the caption column and the control column.
    grid->addWidget(control, grid->rowCount(), 0, 1, 2);
}

QStringList BaudRateItems()
{
    return {QStringLiteral("1200"),  QStringLiteral("2400"),  QStringLiteral("4800"),  QStringLiteral("9600"),
            QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200")};
}
