/*
 * Makes a named QSpinBox owned by parent. The range is set first so that setValue clamps to it.
 */
#include "counter_edit.h"

#include <QSpinBox>

QSpinBox* MakeCounter(QWidget* parent, const QString& name, int minimum, int maximum, int value)
{
    auto* counter = new QSpinBox(parent);
    counter->setObjectName(name);
    counter->setRange(minimum, maximum);
    counter->setValue(value);
    return counter;
}
