/*
 * Places a window at the centre of another window, or of the desktop work area.
 */
#include "window_centre_win32.h"

void CentreIn(HWND window, HWND over)
{
    RECT own{}, outer{};
    GetWindowRect(window, &own);
    if (over == nullptr || !GetWindowRect(over, &outer)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &outer, 0);
    // Example: outer left 100, outer width 800 and window width 200 give x = 100 + (800 - 200) / 2
    // = 400.
    POINT corner{outer.left + ((outer.right - outer.left) - (own.right - own.left)) / 2,
                 outer.top + ((outer.bottom - outer.top) - (own.bottom - own.top)) / 2};
    if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ScreenToClient(GetParent(window), &corner);
    SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
