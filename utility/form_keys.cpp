#include "form_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Sees the key presses that the form's controls left unhandled, before the form's own
// handling (a dialog would close on Escape and press only its default button on Enter).
class WindowsFormKeys : public QObject {
public:
    explicit WindowsFormKeys(QWidget* form) : QObject(form), form(form) { }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
            auto* button = qobject_cast<QPushButton*>(form->focusWidget());
            if (button && button->isEnabled() && button->isVisible()) {
                button->click();
                return true;
            }
        }
        return false;
    }

private:
    QWidget* form;
};

}  // namespace

void UseWindowsFormKeys(QWidget* form) { form->installEventFilter(new WindowsFormKeys(form)); }
