#pragma once
// The first window: an access code opens the main test form or the tax-inspector form.
#include <QDialog>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmLogin : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLogin(QWidget* parent = nullptr);

    // Shows a working form modally and returns when it closed; replaceable for tests.
    using ModalRunner = std::function<void(QDialog& form)>;
    void SetModalRunner(ModalRunner runner);

public slots:
    void btnLoginClick();

signals:
    // The login form closed, also while hidden behind a working form: the program ends.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* key) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    // Enter runs the login; true when the key was taken.
    bool mePasswordKeyDown(QObject* sender, QKeyEvent* key);
    void FormKeyDown(QKeyEvent* key);

private:
    // Hides the login, runs the form modally, deletes it and closes the login.
    void RunWorkingForm(QDialog* form);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* mePassword = nullptr;
    QPushButton* btnLogin = nullptr;
    ModalRunner modalRunner;
};
