#pragma once
// Builders of the forms' controls. Each control carries its name from the form's design as its
// object name, so the code and the tests find it by that name.
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

// The form's page control, filling the form's column above what follows.
QTabWidget* MakePageControl(QWidget* form);
// Appends a page with its tab caption.
QWidget* AddPage(QTabWidget* pages, const QString& name, const QString& caption);
// Once the pages are built: each page's controls go into a scroll area that fills the page, so
// a page taller or wider than the form scrolls inside the page and the form keeps its size.
void ScrollPages(QTabWidget* pages);
QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& caption);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption);
// maxLength 0 leaves the edit's own limit; a limit holds typing only (typing_limit.h).
QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QString& text, int maxLength = 0);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption);
// An editable drop-down or a drop-down list, no item selected.
QComboBox* MakeList(QWidget* parent, const QString& name, const QStringList& items, bool editable);
QDateTimeEdit* MakeDatePicker(QWidget* parent, const QString& name);
QDateTimeEdit* MakeTimePicker(QWidget* parent, const QString& name);
// Up and down arrows beside a number edit: they step its number, never below minimum.
QWidget* MakeUpDown(QWidget* parent, const QString& name, QLineEdit* associate, int minimum);
// A multi-line text with both scroll bars and no wrapping.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name);

// Makes the edit wide enough for `count` characters of its font's average width.
void ShowCharacters(QLineEdit* edit, int count);

// Makes the memo tall enough for `count` lines above its horizontal scroll bar.
void ShowLines(QPlainTextEdit* memo, int count);

// The two-column grid of a page or group: captions left, controls right (made on first use).
QGridLayout* GridOf(QWidget* container);
// Appends a row: the caption (a plain label, when not empty) and the control.
void AddRow(QWidget* container, const QString& caption, QWidget* control);
// Appends a control across both columns.
void AddWide(QWidget* container, QWidget* control);

// The eight line speeds of the speed lists.
QStringList BaudRateItems();
