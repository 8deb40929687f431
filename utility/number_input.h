#pragma once
// Numbers typed into the forms. A text that does not convert is reported in a message box and
// the caller sends nothing, instead of an exception escaping the click.
#include <QString>

class QWidget;

// Decimal integer with an optional sign after leading blanks; false (after the message
// "'<text>' is not a valid integer value") otherwise.
bool TextToInt(QWidget* parent, const QString& text, int& value);
// A number with '.' as the decimal separator; false (after the message
// "'<text>' is not a valid floating point value") otherwise.
bool TextToFloat(QWidget* parent, const QString& text, double& value);
// The same conversion without a message: false when the text does not convert.
bool ParseFloatText(const QString& text, double& value);
