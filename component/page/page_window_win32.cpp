// The settings page's Win32 window: dialog 103 as a thin view over the page's
// logic; the two modal dialogs it opens are CSelDialog and CInfoDialog.

#include <string>

#include "cppagevexo.h"
#include "infodialog.h"
#include "module_instance_win32.h"
#include "olvin_resources.h"
#include "seldialog.h"
#include "window_centre_win32.h"

namespace {

// Maps each logical list to its combo box id; 0 is returned for a value outside the enum.
int ControlOf(PPageView::List list)
{
    switch (list) {
    case PPageView::List::Devices:
        return IDC_DEVICES;
    case PPageView::List::Ports:
        return IDC_COMPORT;
    case PPageView::List::Speeds:
        return IDC_SPEED;
    case PPageView::List::Types:
        return IDC_FRTYPE;
    }
    return 0;
}

// Reinterprets the text as wchar_t, which is 16-bit on Windows. The pointer is valid only while
// the text lives.
const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// Handles no message, which is enough for a dialog that is only measured and then destroyed.
INT_PTR CALLBACK ProbeDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class Win32PageView final : public PPageView {
public:
    explicit Win32PageView(HWND dialog) : dialog_(dialog) { }

    void Centre() override { CentreIn(dialog_, GetParent(dialog_)); }
    void ClearList(List list) override { Send(list, CB_RESETCONTENT, 0, 0); }
    void AddToList(List list, const std::u16string& text) override
    {
        Send(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text)));
    }
    void RemoveFromList(List list, int position) override
    {
        // A negative position is not sent.
        if (position >= 0) Send(list, CB_DELETESTRING, static_cast<WPARAM>(position), 0);
    }
    int Selection(List list) const override
    {
        const LRESULT selected = Send(list, CB_GETCURSEL, 0, 0);
        // CB_ERR, which means nothing is selected, becomes -1, matching MemoryPageView.
        return selected == CB_ERR ? -1 : static_cast<int>(selected);
    }
    // A position of -1 clears the combo's selection.
    void Select(List list, int position) override { Send(list, CB_SETCURSEL, static_cast<WPARAM>(position), 0); }
    bool Checked() const override { return IsDlgButtonChecked(dialog_, IDC_ACTIVATE) == BST_CHECKED; }
    void SetChecked(bool checked) override
    {
        CheckDlgButton(dialog_, IDC_ACTIVATE, checked ? BST_CHECKED : BST_UNCHECKED);
    }
    void SetStatus(const std::u16string& text) override { SetDlgItemTextW(dialog_, IDC_STATUS, Wide(text)); }
    void ShowInfo(const std::u16string& text) override
    {
        MessageBoxW(dialog_, Wide(text), L"Info", MB_OK | MB_ICONINFORMATION);
    }
    std::optional<std::u16string> AskDeviceName() override
    {
        CSelDialog dialog;
        dialog.DoModal(GetActiveWindow());
        // If the dialog was not confirmed, the add is treated as cancelled.
        if (!dialog.Confirmed()) return std::nullopt;
        return dialog.Name();
    }
    void ShowAbout() override { CInfoDialog().DoModal(GetActiveWindow()); }

private:
    LRESULT Send(List list, UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return SendDlgItemMessageW(dialog_, ControlOf(list), message, wParam, lParam);
    }
    HWND dialog_;
};

void OnCommand(PPageVexoLogic& logic, int control, int code)
{
    // Only selection changes in the device, port and speed combos reach the logic.
    if (code == CBN_SELCHANGE) {
        switch (control) {
        case IDC_DEVICES:
            logic.OnDeviceChosen();
            break;
        case IDC_COMPORT:
            logic.OnPortChosen();
            break;
        case IDC_SPEED:
            logic.OnSpeedChosen();
            break;
        default:
            break;  // 213 chooses nothing
        }
        return;
    }
    // Any notification other than a button click is ignored.
    if (code != BN_CLICKED) return;
    switch (control) {
    case IDC_ACTIVATE:
        logic.OnActivateChanged();
        break;
    case IDC_TEST:
        logic.OnTest();
        break;
    case IDC_ADD:
        logic.OnAdd();
        break;
    case IDC_DELETE:
        logic.OnDelete();
        break;
    case IDC_SEARCH:
        logic.OnSearch();
        break;
    case IDC_ABOUT:
        logic.OnAbout();
        break;
    default:
        break;
    }
}

INT_PTR CALLBACK PageDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // For messages before WM_INITDIALOG the user data is unset, so page is null; WM_COMMAND checks
    // for that.
    auto* page = reinterpret_cast<CPPageVexo*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        page = reinterpret_cast<CPPageVexo*>(lParam);
        // The view is given to the page before OnInitDialog, because the logic does nothing
        // without a view.
        page->SetView(std::make_unique<Win32PageView>(dialog));
        page->Logic().OnInitDialog();
        return TRUE;
    case WM_COMMAND:
        if (page != nullptr) OnCommand(page->Logic(), LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

HRESULT CreatePageWindow(CPPageVexo& page, HWND parent, HWND& window)
{
    // The page is passed to WM_INITDIALOG as lParam. The dialog is modeless, so the call returns
    // at once with the window.
    window = CreateDialogParamW(ModuleInstance(), MAKEINTRESOURCEW(IDD_PPAGEVEXO), parent, &PageDialogProc,
                                reinterpret_cast<LPARAM>(&page));
    return window != nullptr ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

void DestroyPageWindow(HWND window) { DestroyWindow(window); }

void ShowPageWindow(HWND window, UINT command) { ShowWindow(window, static_cast<int>(command)); }

void MovePageWindow(HWND window, LPCRECT rect)
{
    // The rectangle becomes position plus size. For example, left 10 and right 110 give a width of
    // 100.
    MoveWindow(window, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
}

bool PageDialogMessage(HWND window, MSG* message) { return IsDialogMessageW(window, message) != FALSE; }

SIZE PageSize(HWND)
{
    RECT units{0, 0, 334, 249};
    // Dialog units of the dialog's font, measured on a hidden instance.
    HWND probe =
        CreateDialogParamW(ModuleInstance(), MAKEINTRESOURCEW(IDD_PPAGEVEXO), GetDesktopWindow(), &ProbeDialogProc, 0);
    // If the probe cannot be created, the raw dialog units are returned as pixels.
    if (probe != nullptr) {
        MapDialogRect(probe, &units);
        DestroyWindow(probe);
    }
    return SIZE{units.right, units.bottom};
}
