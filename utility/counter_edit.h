#pragma once
// A number edit with its up-down arrows, kept within its limits (an edit and its up-down).
#include <QString>

class QSpinBox;
class QWidget;

QSpinBox* MakeCounter(QWidget* parent, const QString& name, int minimum, int maximum, int value);
