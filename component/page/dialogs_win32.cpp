// The page's two modal dialogs as Win32 dialogs on their resources; the
// dialog object rides in the window's user data.

#include <string>

#include "infodialog.h"
#include "module_instance_win32.h"
#include "olvin_resources.h"
#include "seldialog.h"
#include "window_centre_win32.h"

namespace {

std::u16string WindowText(HWND window)
{
    // The buffer has room for the terminator, and the resize then trims it. For example, a length
    // of 5 gives a buffer of 6 that ends as 5 characters.
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    // The UTF-16 text is copied one element at a time into a char16_t string.
    return std::u16string(text.begin(), text.end());
}

INT_PTR CALLBACK SelDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Before WM_INITDIALOG the user data is still unset, so the init case reads the object from
    // lParam instead of self.
    auto* self = reinterpret_cast<CSelDialog*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        CentreIn(dialog, GetWindow(dialog, GW_OWNER));
        reinterpret_cast<CSelDialog*>(lParam)->OnInitDialog();
        return TRUE;
    case WM_COMMAND:
        // The name control's text is handed to the dialog object before the dialog closes, while
        // the control still exists.
        if (LOWORD(wParam) == IDOK) {
            self->OnOK(WindowText(GetDlgItem(dialog, IDC_NAME)));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            self->OnCancel();
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK InfoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // The dialog's result is the id of the button that closed it.
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void CSelDialog::DoModal(HWND owner)
{
    // The dialog object is passed as lParam. It outlives the dialog because DialogBoxParamW
    // returns only after EndDialog.
    DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(IDD_SELDIALOG), owner, &SelDialogProc,
                    reinterpret_cast<LPARAM>(this));
}

void CInfoDialog::DoModal(HWND owner)
{
    DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(IDD_INFODIALOG), owner, &InfoDialogProc, 0);
}
