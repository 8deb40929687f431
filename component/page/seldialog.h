#pragma once

#include <string>

#include "ole/oleauto.h"

// The name dialog (108, "Название"): asks for the name of a new logical
// device. Its name buffer holds 128 wide characters, so at most 127
// characters of the edit box are kept, however long its text is.
class CSelDialog {
public:
    static constexpr std::size_t kNameCapacity = 128;

    // Modal, owned by `owner`; afterwards Confirmed and Name tell the outcome.
    // Where there is no window system nothing is shown and nothing confirmed.
    void DoModal(HWND owner);

    // The dialog's handlers. Initialisation clears the flag; OK keeps the edit
    // box's text and sets it; Cancel clears it.
    void OnInitDialog() { confirmed_ = false; }
    void OnOK(const std::u16string& editText);
    void OnCancel() { confirmed_ = false; }

    bool Confirmed() const { return confirmed_; }
    std::u16string Name() const { return name_; }

private:
    char16_t name_[kNameCapacity] = {};
    bool confirmed_ = false;
};
