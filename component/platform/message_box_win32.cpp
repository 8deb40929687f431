/*
 * Shows the text in a modal message box with no owner window, one OK button and the information
 * icon.
 */
#include <windows.h>

#include "message_box.h"

void DefaultMessageBox(const std::u16string& text, const std::u16string& caption)
{
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.c_str()),
                reinterpret_cast<const wchar_t*>(caption.c_str()), MB_OK | MB_ICONINFORMATION);
}
