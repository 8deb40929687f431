#pragma once

#include <string>

// The name buffer of the name dialog: 128 wide characters, so at most 127
// characters of the edit box are kept, however long its text is.
class SelDialogName {
public:
    static constexpr std::size_t kCapacity = 128;

    void Confirm(const std::u16string& editText);
    void Cancel() { confirmed_ = false; }

    bool Confirmed() const { return confirmed_; }
    std::u16string Name() const { return name_; }

private:
    char16_t name_[kCapacity] = {};
    bool confirmed_ = false;
};
