#pragma once
// The key filter of the number and password edits: backspace and the digits pass, any other
// typed character is dropped with a beep.
#include <QObject>
#include <functional>

class QKeyEvent;

// True when the key was dropped (the caller then eats the event).
bool DropNonDigitKey(const QKeyEvent& key);
// The beep of a dropped key; replaceable so tests can count it (an empty function restores it).
std::function<void()> SetKeyBeep(std::function<void()> beep);

// Routes the key presses of one edit to a form's key handler, which returns true to drop a key.
class KeyPressHandler : public QObject {
public:
    using Handler = std::function<bool(QObject* sender, QKeyEvent* key)>;
    // Owned by the edit and installed on it.
    static void Install(QObject* edit, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyPressHandler(QObject* edit, Handler handler);
    Handler handler;
};
