#pragma once
#include <QString>

class QWidget;
class TK530KZ;

// The text of the device's last result code.
QString DeviceErrorText(TK530KZ& device);

// The error box of the forms: the device's last error text (plus suffix), caption "Error".
void ShowDeviceError(QWidget* parent, TK530KZ& device, const QString& suffix = QString());
