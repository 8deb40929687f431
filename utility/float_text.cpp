/*
 * QString::number ignores the locale, so the separator is '.' in both conversions.
 */
#include "float_text.h"

QString FloatToStr(double value, int significantDigits) { return QString::number(value, 'g', significantDigits); }

QString FloatToStrF(double value, int decimals) { return QString::number(value, 'f', decimals); }
