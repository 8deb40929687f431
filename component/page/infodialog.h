#pragma once

#include "ole/oleauto.h"

// The about box (111, "Dialog"): a picture and an OK button; OK or Cancel
// ends it.
class CInfoDialog {
public:
    // Modal, owned by `owner`; nothing is shown where there is no window system.
    void DoModal(HWND owner);
};
