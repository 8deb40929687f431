#pragma once
// The key filter of the number and password edits: backspace and the digits pass, any other
// typed character is dropped with a beep.
#include <functional>

class QKeyEvent;

// True when the key was dropped (the caller then eats the event).
bool DropNonDigitKey(const QKeyEvent& key);
// The beep of a dropped key; replaceable so tests can count it (an empty function restores it).
std::function<void()> SetKeyBeep(std::function<void()> beep);
