#include "digit_key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

namespace {

std::function<void()>& CurrentBeep()
{
    static std::function<void()> beep;
    return beep;
}

}  // namespace

std::function<void()> SetKeyBeep(std::function<void()> beep) { return std::exchange(CurrentBeep(), std::move(beep)); }

bool DropNonDigitKey(const QKeyEvent& key)
{
    // Keys that type nothing (arrows, Delete, Home...) never reach a key-press filter of a
    // character: they pass, and so do Tab and Shift+Tab, which move the focus before any edit
    // sees them. Control characters other than backspace are dropped.
    const QString text = key.text();
    if (text.isEmpty() || key.key() == Qt::Key_Delete || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return false;
    if (text.size() == 1 && (text.at(0) == QChar(8) || (text.at(0) >= u'0' && text.at(0) <= u'9'))) return false;
    if (CurrentBeep())
        CurrentBeep()();
    else
        QApplication::beep();
    return true;
}

KeyPressHandler::KeyPressHandler(QObject* edit, Handler handler) : QObject(edit), handler(std::move(handler)) { }

void KeyPressHandler::Install(QObject* edit, Handler handler)
{
    edit->installEventFilter(new KeyPressHandler(edit, std::move(handler)));
}

bool KeyPressHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) return handler(watched, static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}
