/*
 * Copies the edit box text into the fixed buffer, cut and terminated, then marks the name
 * confirmed.
 */
#include "sel_dialog_name.h"

#include <algorithm>

void SelDialogName::Confirm(const std::u16string& editText)
{
    const std::size_t length = std::min(editText.size(), kCapacity - 1);
    std::copy_n(editText.data(), length, name_);
    name_[length] = u'\0';
    confirmed_ = true;
}
