/*
 * Without a window system, writes "caption: text" as UTF-8 to standard error.
 */
#include <cstdio>

#include "message_box.h"
#include "utf8_text.h"

void DefaultMessageBox(const std::u16string& text, const std::u16string& caption)
{
    std::fprintf(stderr, "%s: %s\n", Utf16ToUtf8(caption).c_str(), Utf16ToUtf8(text).c_str());
}
