/*
 * Converts between the driver's Windows-1251 byte strings and QString by way of UTF-16. Exception
 * texts are decoded as UTF-8, with Windows-1251 as the fallback.
 */
#include "qt_text.h"

#include "cp1251.h"

#include <QStringDecoder>

QString FromCp1251(const std::string& bytes)
{
    const std::u16string units = Cp1251ToUtf16(bytes);
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

std::string ToCp1251(const QString& text) { return Utf16ToCp1251(text.toStdU16String()); }

QString ExceptionText(const std::exception& error)
{
    const std::string what = error.what();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(QByteArrayView(what.data(), static_cast<qsizetype>(what.size())));
    // hasError is set by any invalid sequence anywhere in the text, and then the whole text is
    // decoded as Windows-1251.
    return utf8.hasError() ? FromCp1251(what) : text;
}
