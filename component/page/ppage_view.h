#pragma once

#include <optional>
#include <string>

// What the settings page's logic sees of its window: the four lists, the
// check box, the status line, and the boxes and dialogs it opens. The Win32
// dialog is one view; a view in memory serves where there is no window, and
// the tests.
class PPageView {
public:
    // Lists 207 (logical devices), 211 (COM ports), 212 (speeds), 213 (printer types).
    enum class List { Devices, Ports, Speeds, Types };

    virtual ~PPageView() = default;

    virtual void Centre() = 0;
    virtual void ClearList(List list) = 0;
    virtual void AddToList(List list, const std::u16string& text) = 0;
    // Nothing happens for a position that the list does not have.
    virtual void RemoveFromList(List list, int position) = 0;
    // -1 when nothing is selected.
    virtual int Selection(List list) const = 0;
    // -1, or a position the list does not have, clears the selection.
    virtual void Select(List list, int position) = 0;

    // Box 209, "Сделать активным и подключить устройство".
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool checked) = 0;
    // Line 218.
    virtual void SetStatus(const std::u16string& text) = 0;

    // A modal message box with the caption "Info" and the information icon.
    virtual void ShowInfo(const std::u16string& text) = 0;
    // The name dialog (108): the name, or nothing when it was cancelled.
    virtual std::optional<std::u16string> AskDeviceName() = 0;
    // The about box (111).
    virtual void ShowAbout() = 0;
};
