#include "form_controls.h"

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
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

template <class Control> Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

QDateTimeEdit* MakePicker(QWidget* parent, const QString& name, const QString& format)
{
    auto* picker = Named(new QDateTimeEdit(parent), name);
    picker->setDisplayFormat(format);
    picker->setDateTime(QDateTime::currentDateTime());
    return picker;
}

}  // namespace

QTabWidget* MakePageControl(QWidget* form)
{
    auto* column = new QVBoxLayout(form);
    auto* pages = Named(new QTabWidget(form), QStringLiteral("PageControl1"));
    column->addWidget(pages, 1);
    return pages;
}

QWidget* AddPage(QTabWidget* pages, const QString& name, const QString& caption)
{
    auto* page = Named(new QWidget(pages), name);
    pages->addTab(page, caption);
    return page;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& caption)
{
    return Named(new QGroupBox(caption, parent), name);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = Named(new QPushButton(caption, parent), name);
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
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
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
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(upDown);
        button->setArrowType(arrow);
        button->setFixedSize(16, 11);
        column->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, associate, [associate, minimum, step = step] {
            bool ok = false;
            const int value = associate->text().toInt(&ok);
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

QGridLayout* GridOf(QWidget* container)
{
    if (auto* grid = qobject_cast<QGridLayout*>(container->layout())) return grid;
    return new QGridLayout(container);
}

void AddRow(QWidget* container, const QString& caption, QWidget* control)
{
    QGridLayout* grid = GridOf(container);
    const int row = grid->rowCount();
    if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, container), row, 0);
    grid->addWidget(control, row, 1);
}

void AddWide(QWidget* container, QWidget* control)
{
    QGridLayout* grid = GridOf(container);
    grid->addWidget(control, grid->rowCount(), 0, 1, 2);
}

QStringList BaudRateItems()
{
    return {QStringLiteral("1200"),  QStringLiteral("2400"),  QStringLiteral("4800"),  QStringLiteral("9600"),
            QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200")};
}
