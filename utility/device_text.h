#pragma once
// The printer's texts are Windows-1251 bytes; the forms hold QString.
#include <QString>
#include <string>

QString FromDeviceText(const std::string& cp1251);
// A character the code page lacks becomes '?'.
std::string ToDeviceText(const QString& text);
