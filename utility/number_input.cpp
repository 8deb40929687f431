/*
 * Parses the forms' number texts. A failure shows a message through Refuse, which returns false so
 * it can follow || and end the call, and value is left unchanged.
 */
#include "number_input.h"

#include "dialog_seam.h"

#include <QLocale>
#include <cmath>

namespace {

QString WithoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace()) ++start;
    return text.mid(start);
}

bool Refuse(QWidget* parent, const QString& text, const char* kind)
{
    ShowMessage(parent, QStringLiteral("'%1' is not a valid %2 value").arg(text, QLatin1String(kind)));
    return false;
}

}  // namespace

bool TextToInt(QWidget* parent, const QString& text, int& value)
{
    bool ok = false;
    const int parsed = WithoutLeadingBlanks(text).toInt(&ok, 10);
    // The message shows the text as typed, leading blanks included.
    if (!ok) return Refuse(parent, text, "integer");
    value = parsed;
    return true;
}

bool TextToFloat(QWidget* parent, const QString& text, double& value)
{
    return ParseFloatText(text, value) || Refuse(parent, text, "floating point");
}

bool ParseFloatText(const QString& text, double& value)
{
    bool ok = false;
    // The C locale fixes '.' as the separator whatever the system settings; the isfinite check
    // turns away infinite and NaN results.
    const double parsed = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}
