/*
 * Computes 10^decimals by repeated multiplication: decimals 2 gives 100.0f.
 */
#include "cprinter.h"

float CPrinter::DecimalMultiplier() const
{
    float multiplier = 1.0f;
    for (int i = 0; i < decimals; ++i) multiplier *= 10.0f;
    return multiplier;
}
