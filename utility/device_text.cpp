/*
 * Converts between the printer's Windows-1251 bytes and QString by way of UTF-16.
 */
#include "device_text.h"

#include "cp1251.h"

QString FromDeviceText(const std::string& cp1251) { return QString::fromStdU16String(Cp1251ToUtf16(cp1251)); }

std::string ToDeviceText(const QString& text) { return Utf16ToCp1251(text.toStdU16String()); }
