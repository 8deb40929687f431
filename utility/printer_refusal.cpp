/*
 * Turns the error sign in the reply's status into refusal checks, and holds the first refusal of a
 * run of commands so that one error box can report it after the run.
 */
#include "printer_refusal.h"

#include "device_error_box.h"
#include "dialog_seam.h"
#include "error_sign.h"
#include "tk530kz.h"

bool PrinterRefused(const TK530KZ& device) { return HasErrorSign(*device.statusBits); }

bool PrinterAccepted(bool exchanged, const TK530KZ& device) { return exchanged && !PrinterRefused(device); }

void FirstRefusal::Note(bool exchanged, TK530KZ& device)
{
    if (text.isEmpty() && exchanged && PrinterRefused(device)) text = DeviceErrorText(device);
}

void FirstRefusal::Show(QWidget* parent) const
{
    if (!text.isEmpty()) ShowErrorBox(parent, text);
}
