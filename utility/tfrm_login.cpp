/*
 * The login dialog compares the typed code with two fixed codes. Each code opens its own working
 * form, and anything else shows a message. RunWorkingForm hides the login, runs the form through
 * modalRunner, deletes the form when that returns and closes the login. The login's closed signal
 * then ends the program through the queued quit set up at start. Enter in the password field runs
 * the same check as the button.
 */
#include "tfrm_login.h"

#include "dialog_seam.h"
#include "digit_key_filter.h"
#include "form_controls.h"
#include "form_keys.h"
#include "tfrm_vexo_tax.h"
#include "tfrm_vexo_test.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <memory>

namespace {

const QString kTestFormCode = QStringLiteral("582");
const QString kTaxFormCode = QStringLiteral("9047");

QPixmap Background(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0x2b, 0x4d, 0x7a));
    gradient.setColorAt(1, QColor(0x8f, 0xb3, 0xd9));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

}  // namespace

TfrmLogin::TfrmLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    UseWindowsFormKeys(this);
    setWindowTitle(QStringLiteral("Логин"));
    setFont(QFont(QStringLiteral("Arial")));
    setFixedSize(369, 195);
    Image1 = MakeLabel(this, QStringLiteral("Image1"), QString());
    // The background label covers the whole fixed-size window. It is made first, so the widgets
    // made later lie above it.
    Image1->setGeometry(rect());
    Image1->setPixmap(Background(size()));
    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Пароль:"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: white"));
    Label1->setGeometry(40, 80, 80, 24);
    mePassword = MakeEdit(this, QStringLiteral("mePassword"), QString());
    mePassword->setEchoMode(QLineEdit::Password);
    // Each typed character shows as '*', whatever the style's own mask character is.
    mePassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    mePassword->setGeometry(120, 80, 130, 24);
    btnLogin = MakeButton(this, QStringLiteral("btnLogin"), QStringLiteral("Войти"));
    btnLogin->setGeometry(260, 79, 80, 26);
    setTabOrder(mePassword, btnLogin);
    mePassword->setFocus();
    // Enter in the field runs the login and is taken; every other key is passed on.
    KeyPressHandler::Install(mePassword,
                             [this](QObject* sender, QKeyEvent* key) { return mePasswordKeyDown(sender, key); });
    connect(btnLogin, &QPushButton::clicked, this, &TfrmLogin::btnLoginClick);
    // By default exec blocks until the working form closes. SetModalRunner replaces this step, for
    // example in tests.
    modalRunner = [](QDialog& form) { form.exec(); };
}

void TfrmLogin::SetModalRunner(ModalRunner runner) { modalRunner = std::move(runner); }

bool TfrmLogin::mePasswordKeyDown(QObject*, QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    btnLoginClick();
    return true;
}

// The base dialog's key handling, Esc included, is not called, so keys that reach the form itself
// do nothing.
void TfrmLogin::keyPressEvent(QKeyEvent* key) { FormKeyDown(key); }

void TfrmLogin::FormKeyDown(QKeyEvent*) { }

void TfrmLogin::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // Emitted after every close event, including the close that RunWorkingForm makes once a
    // working form has ended.
    emit closed();
}

void TfrmLogin::btnLoginClick()
{
    if (mePassword->text() == kTestFormCode) {
        RunWorkingForm(new TfrmVexoTest(this));
    } else if (mePassword->text() == kTaxFormCode) {
        RunWorkingForm(new TfrmVexoTax(this));
    } else {
        ShowMessage(this, QStringLiteral("Неверный пароль."));
    }
}

void TfrmLogin::RunWorkingForm(QDialog* form)
{
    hide();
    // The working form is owned here and deleted on every way out of this function, even if the
    // runner throws.
    const std::unique_ptr<QDialog> working(form);
    modalRunner(*working);
    // The login is closed even though it is hidden, so closed is emitted and the program quits.
    close();
}
