// The login: which code opens which form, and the program entry's handling of exceptions.
#include "form_fixture.h"
#include "program_entry.h"
#include "tfrm_login.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <stdexcept>

namespace {

class Login : public FormFixture {
protected:
    // Types the code, presses the button (or Enter) and tells which form the login opened.
    QString TryCode(const QString& code, bool enter)
    {
        TfrmLogin login;
        login.show();
        QString opened;
        // The modal runner stands in for running the opened form modally. It records the form's
        // class name and checks that the login window was hidden first. opened stays empty when no
        // form is opened, and that is how the caller tells a refusal.
        login.SetModalRunner([&](QDialog& form) {
            opened = form.metaObject()->className();
            EXPECT_FALSE(login.isVisible());
            // As the user sees it: shown, so that what the form hides on showing is hidden.
            form.show();
            auto* pages = Find<QTabWidget>(&form, "PageControl1");
            EXPECT_EQ(pages->currentIndex(), 0);
            if (opened == "TfrmVexoTax") {
                EXPECT_FALSE(pages->isTabVisible(4)) << "the status tab is never offered";
            }
            SaveScreenshot(&form, QString("Login_opens_") + opened);
            form.hide();
        });
        // closed must fire exactly once when a form opened and never on a refused code.
        QSignalSpy closed(&login, &TfrmLogin::closed);
        auto* password = Find<QLineEdit>(&login, "mePassword");
        QTest::keyClicks(password, code);
        if (enter)
            QTest::keyClick(password, Qt::Key_Return);
        else
            Find<QPushButton>(&login, "btnLogin")->click();
        EXPECT_EQ(closed.count(), opened.isEmpty() ? 0 : 1) << code.toStdString();
        // A refused code leaves the login window up with the typed text still in the field.
        if (opened.isEmpty()) {
            EXPECT_TRUE(login.isVisible());
            EXPECT_EQ(password->text(), code);
        }
        return opened;
    }
};

// Only the exact strings "582" and "9047" are accepted. A space at either end, an extra digit
// before or after, a dropped digit and the empty code are all refused.
TEST_F(Login, TheTwoCodesOpenTheirFormsAndNearMissesAreRefused)
{
    const struct {
        const char* code;
        const char* form;
    } kCases[] = {
        {"582", "TfrmVexoTest"}, {"9047", "TfrmVexoTax"}, {" 582", ""}, {"582 ", ""}, {"5820", ""}, {"0582", ""},
        {"9047 ", ""},           {"19047", ""},           {"904", ""},  {"", ""},
    };
    for (const auto& c : kCases) {
        // boxes is cleared for each case, so Texts() holds only this code's boxes: none for an
        // accepted code, one refusal box otherwise.
        boxes.clear();
        EXPECT_EQ(TryCode(c.code, false), QString(c.form)) << c.code;
        // *c.form is false for an empty form name, which marks a refused code.
        const std::vector<QString> expected =
            *c.form ? std::vector<QString>{} : std::vector<QString>{"Неверный пароль."};
        EXPECT_EQ(Texts(), expected) << c.code;
    }
}

// boxes is not cleared between the three tries, so a single refusal box proves the two accepted
// codes showed none.
TEST_F(Login, EnterInThePasswordFieldDoesWhatTheButtonDoes)
{
    EXPECT_EQ(TryCode("9047", true), QString("TfrmVexoTax"));
    EXPECT_EQ(TryCode("582", true), QString("TfrmVexoTest"));
    EXPECT_EQ(TryCode("581", true), QString());
    EXPECT_EQ(Texts(), std::vector<QString>{"Неверный пароль."});
}

TEST_F(Login, ThePasswordShowsStarsAndTheFormHasItsLook)
{
    TfrmLogin login;
    login.show();
    EXPECT_EQ(login.windowTitle(), QString("Логин"));
    auto* password = Find<QLineEdit>(&login, "mePassword");
    // Password echo mode shows one star per typed character, while text() keeps the digits.
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    QTest::keyClicks(password, "9047");
    EXPECT_EQ(password->displayText(), QString("****"));
    EXPECT_EQ(password->text(), QString("9047"));
    EXPECT_EQ(Find<QPushButton>(&login, "btnLogin")->text(), QString("Войти"));
    SaveScreenshot(&login, "TfrmLogin");
}

// RunGuarded catches both a std::exception and a thrown non-exception value, shows an error box
// and returns 0. A value with no message gives a box with empty text.
TEST_F(Login, AnExceptionAtTheEntryIsShownAndTheProgramEndsCleanly)
{
    EXPECT_EQ(RunGuarded([]() -> int { throw std::runtime_error("Переполнение"); }), 0);
    EXPECT_EQ(RunGuarded([]() -> int { throw 42; }), 0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].text, QString("Переполнение"));
    EXPECT_EQ(boxes[1].text, QString());
    // The driver's texts are Windows-1251.
    ShowUncaught(std::make_exception_ptr(std::runtime_error(
        "(ComPort::Read) \xCF\xE5\xF0\xE5\xEF\xEE\xEB\xED\xE5\xED\xE8\xE5 \xE1\xF3\xF4\xE5\xF0\xE0!")));
    EXPECT_EQ(boxes[2].text, QString("(ComPort::Read) Переполнение буфера!"));
}

}  // namespace
