#pragma once
// The program's start: the login form as the main window, and the top-level handling of
// exceptions.
#include <QApplication>
#include <exception>
#include <functional>

// An application whose event handlers' exceptions are shown in a box, as the program's
// top-level handler; the program goes on.
class VexoApplication : public QApplication {
public:
    VexoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows what escaped: the exception's text, or an empty text for anything else.
void ShowUncaught(std::exception_ptr error);

// Runs body; an exception escaping it is shown and the result is 0, as after a normal end.
int RunGuarded(const std::function<int()>& body);

// The whole program: application, login form, message loop.
int ProgramEntry(int& argc, char** argv);
