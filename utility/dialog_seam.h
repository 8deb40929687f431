#pragma once
// Every message box, input box and confirmation of the utility goes through here, so that
// tests answer them and no test ever blocks on a modal window.
#include <QString>
#include <functional>

class QWidget;

// What a box was answered with.
enum class BoxAnswer { Ok, Cancel, Yes, No };

// The kinds of box the forms show.
enum class BoxKind {
    Message,       // ShowMessage: text and an OK button
    Error,         // MessageBoxA(text, caption, MB_ICONERROR)
    Information,   // MessageBoxA with MB_ICONINFORMATION
    Confirmation,  // a question with Yes and No
};

struct BoxRequest {
    BoxKind kind = BoxKind::Message;
    QString caption;
    QString text;
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString defaultText;
};

struct InputAnswer {
    bool accepted = false;
    QString text;
};

// Replaceable answerers; the defaults show real Qt dialogs.
using BoxHandler = std::function<BoxAnswer(QWidget* parent, const BoxRequest& request)>;
using InputHandler = std::function<InputAnswer(QWidget* parent, const InputRequest& request)>;

// Installs a handler (an empty function restores the real dialogs); returns the one it replaces.
BoxHandler SetBoxHandler(BoxHandler handler);
InputHandler SetInputHandler(InputHandler handler);

// ShowMessage: the text in a box with OK; the caption is the program's title.
void ShowMessage(QWidget* parent, const QString& text);
// The error box of the handlers: text, caption and an error icon.
void ShowErrorBox(QWidget* parent, const QString& text, const QString& caption = QStringLiteral("Error"));
// A box with an information icon.
void ShowInformationBox(QWidget* parent, const QString& text, const QString& caption);
// A question with Yes and No; true only for Yes.
bool Confirm(QWidget* parent, const QString& caption, const QString& text);
// InputBox: the entered text when accepted, else the default text (as the framework's InputBox does).
QString InputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText);
// The same, telling whether it was accepted.
InputAnswer AskInput(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText);
