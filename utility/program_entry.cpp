/*
 * Starts the program with the login form and catches exceptions at two levels.
 * VexoApplication::notify catches what escapes an event handler, and RunGuarded catches what
 * escapes the setup or the event loop. Both hand the exception to ShowUncaught, which shows one
 * error box titled with the application name.
 */
#include "program_entry.h"

#include "dialog_seam.h"
#include "qt_text.h"
#include "tfrm_login.h"

VexoApplication::VexoApplication(int& argc, char** argv) : QApplication(argc, argv) { }

bool VexoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowUncaught(std::current_exception());
        return false;
    }
}

void ShowUncaught(std::exception_ptr error)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = ExceptionText(e);
    } catch (...) {
    }
    ShowErrorBox(nullptr, text, QApplication::applicationName());
}

int RunGuarded(const std::function<int()>& body)
{
    try {
        body();
    } catch (...) {
        ShowUncaught(std::current_exception());
    }
    return 0;
}

int ProgramEntry(int& argc, char** argv)
{
    VexoApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Vexo"));
    return RunGuarded([] {
        TfrmLogin login;
        // The connection is queued, so quit runs after closeEvent has returned, not inside it.
        QObject::connect(&login, &TfrmLogin::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        login.show();
        return QApplication::exec();
    });
}
