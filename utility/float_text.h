#pragma once
// Numbers shown by the forms, '.' as the decimal separator whatever the machine's settings.
#include <QString>

// The shortest text of the value: 60 gives "60", 1.5 "1.5". Values the printer sends in single
// precision are shown with its 7 digits, so 12.3 does not turn into 12.3000001907349.
QString FloatToStr(double value, int significantDigits = 15);
inline QString FloatToStr(float value) { return FloatToStr(value, 7); }
// Fixed with the given decimals: 1.5 with 2 gives "1.50".
QString FloatToStrF(double value, int decimals);
