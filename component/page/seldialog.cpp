/*
 * Keeps the edit box text on OK, cut to fit the buffer and terminated, and sets the flag.
 */
#include "seldialog.h"

#include <algorithm>

void CSelDialog::OnOK(const std::u16string& editText)
{
    const std::size_t length = std::min(editText.size(), kNameCapacity - 1);
    std::copy_n(editText.data(), length, name_);
    name_[length] = u'\0';
    confirmed_ = true;
}
