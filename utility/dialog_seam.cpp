/*
 * Routes every box and input request through a replaceable handler held in a function-local
 * static, falling back to real Qt dialogs when none is installed. The public helpers build a
 * request, pass it to Show or AskInput, and reduce the answer: Confirm to true only for Yes, and
 * InputBox to the entered text or the default. SetBoxHandler and SetInputHandler swap in a new
 * handler and return the previous one, so a test can put it back.
 */
#include "dialog_seam.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <utility>

namespace {

BoxAnswer ShowRealBox(QWidget* parent, const BoxRequest& request)
{
    // An empty caption falls back to the application name, which is how ShowMessage, passing no
    // caption, shows the program's title.
    const QString caption = request.caption.isEmpty() ? QApplication::applicationName() : request.caption;
    switch (request.kind) {
    case BoxKind::Confirmation:
        return QMessageBox::question(parent, caption, request.text, QMessageBox::Yes | QMessageBox::No) ==
                       QMessageBox::Yes
                   ? BoxAnswer::Yes
                   : BoxAnswer::No;
    case BoxKind::Error:
        QMessageBox::critical(parent, caption, request.text);
        return BoxAnswer::Ok;
    case BoxKind::Information:
        QMessageBox::information(parent, caption, request.text);
        return BoxAnswer::Ok;
    case BoxKind::Message:
        // Message leaves the switch for the plain information box below, which also takes any
        // value not listed.
        break;
    }
    QMessageBox::information(parent, caption, request.text);
    return BoxAnswer::Ok;
}

InputAnswer ShowRealInput(QWidget* parent, const InputRequest& request)
{
    InputAnswer answer;
    // getText writes whether OK was pressed straight into answer.accepted.
    answer.text = QInputDialog::getText(parent, request.caption, request.prompt, QLineEdit::Normal, request.defaultText,
                                        &answer.accepted);
    return answer;
}

BoxHandler& CurrentBoxHandler()
{
    // Built on first use, so the handler exists before any call whatever order static objects
    // start in.
    static BoxHandler handler;
    return handler;
}

InputHandler& CurrentInputHandler()
{
    static InputHandler handler;
    return handler;
}

BoxAnswer Show(QWidget* parent, BoxKind kind, const QString& caption, const QString& text)
{
    const BoxRequest request{kind, caption, text};
    const auto& handler = CurrentBoxHandler();
    // An empty std::function tests false, so no installed handler means the real dialog.
    return handler ? handler(parent, request) : ShowRealBox(parent, request);
}

}  // namespace

BoxHandler SetBoxHandler(BoxHandler handler) { return std::exchange(CurrentBoxHandler(), std::move(handler)); }

InputHandler SetInputHandler(InputHandler handler) { return std::exchange(CurrentInputHandler(), std::move(handler)); }

void ShowMessage(QWidget* parent, const QString& text) { Show(parent, BoxKind::Message, QString(), text); }

void ShowErrorBox(QWidget* parent, const QString& text, const QString& caption)
{
    Show(parent, BoxKind::Error, caption, text);
}

void ShowInformationBox(QWidget* parent, const QString& text, const QString& caption)
{
    Show(parent, BoxKind::Information, caption, text);
}

bool Confirm(QWidget* parent, const QString& caption, const QString& text)
{
    return Show(parent, BoxKind::Confirmation, caption, text) == BoxAnswer::Yes;
}

InputAnswer AskInput(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText)
{
    const InputRequest request{caption, prompt, defaultText};
    const auto& handler = CurrentInputHandler();
    return handler ? handler(parent, request) : ShowRealInput(parent, request);
}

QString InputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText)
{
    const InputAnswer answer = AskInput(parent, caption, prompt, defaultText);
    // On Cancel the caller gets defaultText back, not an empty string.
    return answer.accepted ? answer.text : defaultText;
}
