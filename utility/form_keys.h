#pragma once
// The keys every form of the program treats as a Windows window does: Enter presses the button
// that has the focus, and Escape closes nothing (a form closes by its exit button or its close
// box only).
class QWidget;

// Installs the key handling on the form (owned by it); its children need nothing of their own.
void UseWindowsFormKeys(QWidget* form);
