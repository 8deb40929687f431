/*
 * Keeps the one installed hook that every information box goes through; installing null restores
 * the default.
 */
#include "message_box.h"

namespace {

MessageBoxHook currentHook = &DefaultMessageBox;

}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    const MessageBoxHook previous = currentHook;
    currentHook = hook ? hook : &DefaultMessageBox;
    return previous;
}

void ShowInfoMessage(const std::u16string& text, const std::u16string& caption) { currentHook(text, caption); }
