// No window system here: the dialogs are never shown, so the name dialog
// ends as cancelled.

#include "infodialog.h"
#include "seldialog.h"

void CSelDialog::DoModal(HWND) { OnInitDialog(); }

void CInfoDialog::DoModal(HWND) { }
