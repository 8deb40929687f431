#pragma once

#include "ole/oleauto.h"

// Moves `window` to the centre of `over`, or of the work area when there is
// no such window; a child window stays in its parent's coordinates.
void CentreIn(HWND window, HWND over);
