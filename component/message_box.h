#pragma once

#include <string>

// Information boxes of the component go through one replaceable hook, so a
// test never waits on a box and a system without windows still shows the text.
using MessageBoxHook = void (*)(const std::u16string& text, const std::u16string& caption);

// Windows: a modal information box without an owner window. Elsewhere the
// library has no window system: the caption and text go to standard error.
void DefaultMessageBox(const std::u16string& text, const std::u16string& caption);

// Installs a hook (null restores the default) and returns the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

void ShowInfoMessage(const std::u16string& text, const std::u16string& caption);
