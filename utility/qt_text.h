#pragma once
// The driver speaks Windows-1251; the forms speak QString.
#include <QString>
#include <exception>
#include <string>

QString FromCp1251(const std::string& bytes);
std::string ToCp1251(const QString& text);
// The text of an exception: UTF-8 when it is valid UTF-8, else the driver's Windows-1251.
QString ExceptionText(const std::exception& error);
