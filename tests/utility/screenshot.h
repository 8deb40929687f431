#pragma once
// Screenshots of the forms as test artefacts, to be looked at by eye.
#include <QString>

class QWidget;

// Saves the widget as <build>/screenshots/<name>.png; false when it could not be written.
bool SaveScreenshot(QWidget& widget, const QString& name);
