/*
 * Converts the device's last error text from cp1251 to a QString and shows it in the shared error
 * box.
 */
#include "device_error_box.h"

#include "dialog_seam.h"
#include "qt_text.h"
#include "tk530kz.h"

QString DeviceErrorText(TK530KZ& device) { return FromCp1251(device.GetLastErrorText()); }

void ShowDeviceError(QWidget* parent, TK530KZ& device, const QString& suffix)
{
    ShowErrorBox(parent, DeviceErrorText(device) + suffix);
}
