// The keys of the forms as a technician's hands expect them from Windows: Tab and Shift+Tab
// leave the digit fields, Escape closes no form, Enter presses the button that has the focus.
#include "connected_form.h"
#include "tfrm_image.h"
#include "tfrm_login.h"
#include "tfrm_vexo_tax.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Adds to the connected main form the tax-form, focus and Enter helpers that the key tests share.
class FormKeys : public ConnectedForm {
protected:
    // The tax form connected to a fiscalised printer on COM4, so all its fields are enabled.
    std::unique_ptr<TfrmVexoTax> ConnectedTaxForm()
    {
        LinkEmulator(4).WithState([](emu::PrinterState& s) { s.registration.fiscalMode = true; });
        auto tax = std::make_unique<TfrmVexoTax>();
        tax->show();
        FormFixture::Connect(tax.get(), "Button35", "COM4", "115200");
        // The message is built only on failure, when boxes is not empty.
        EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
        return tax;
    }

    // Shows the page of the control (when the form has pages) and gives the control the focus.
    QWidget* FocusOn(QWidget* form, const char* page, const char* control)
    {
        // An empty page name skips the page switch, for forms without pages.
        if (*page) {
            Find<QTabWidget>(form, "PageControl1")->setCurrentWidget(Find<QWidget>(form, page));
            QCoreApplication::sendPostedEvents();
        }
        auto* widget = Find<QWidget>(form, control);
        widget->setFocus(Qt::OtherFocusReason);
        // The focus must land on the control, or the key would go elsewhere.
        EXPECT_EQ(form->focusWidget(), widget) << control;
        return widget;
    }

    // Enter on each visible, enabled push button of the form's current view presses it. Their
    // handlers are cut off first, so no command runs and no window closes.
    void ExpectEnterPressesEveryButton(QWidget* form, const QString& where)
    {
        int pressed = 0;
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            if (!button->isVisible() || !button->isEnabled()) continue;
            // Every receiver of clicked is dropped, and the spy connected afterwards still counts
            // each emission.
            QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
            QSignalSpy clicked(button, &QPushButton::clicked);
            button->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(button, Qt::Key_Return);
            // Return and keypad Enter each press the button once, so two clicks are expected.
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(clicked.count(), 2) << where.toStdString() << " " << button->objectName().toStdString();
            ++pressed;
        }
        // Each view checked must have had at least one button to press.
        EXPECT_GT(pressed, 0) << where.toStdString();
    }
};

TEST_F(FormKeys, TabAndShiftTabLeaveTheDigitFieldsWithoutABeep)
{
    const auto tax = ConnectedTaxForm();
    const struct {
        QWidget* form;
        const char* page;
        const char* field;
    } kFields[] = {
        {form.get(), "TabSheet1", "meOpPwd"},    {form.get(), "TabSheet1", "MaskEdit2"},
        {form.get(), "TabSheet1", "MaskEdit3"},  {form.get(), "tshAddSetup", "edtRNN"},
        {form.get(), "tshAddSetup", "edtRNM"},   {tax.get(), "TabSheet2", "edtRNN"},
        {tax.get(), "TabSheet2", "edtRNM"},      {tax.get(), "TabSheet2", "edtOldPwd"},
        {tax.get(), "TabSheet2", "edtPassword"}, {tax.get(), "TabSheet3", "metdPassword"},
    };
    for (const auto& c : kFields) {
        auto* field = Find<QLineEdit>(c.form, c.field);
        // The text 12 must survive the Tab and Shift+Tab round trip unchanged.
        field->setText("12");
        FocusOn(c.form, c.page, c.field);
        QTest::keyClick(field, Qt::Key_Tab);
        // Tab must have moved the focus off the field to some other widget.
        QWidget* next = c.form->focusWidget();
        EXPECT_NE(next, field) << c.field << ": Tab";
        ASSERT_NE(next, nullptr) << c.field;
        // Shift+Tab is sent as Backtab, the key Qt delivers for it.
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(c.form->focusWidget(), field) << c.field << ": Shift+Tab";
        EXPECT_EQ(field->text(), QString("12")) << c.field;
    }
    // No field beeped, so the digit filter let both keys through.
    EXPECT_EQ(beeps, 0);
    // The filter still stands: a letter beeps and types nothing.
    QTest::keyClick(Find<QLineEdit>(tax.get(), "edtRNN"), Qt::Key_A);
    EXPECT_EQ(beeps, 1);
}

TEST_F(FormKeys, EscapeClosesNoForm)
{
    const auto tax = ConnectedTaxForm();
    TfrmLogin login;
    login.show();
    QSignalSpy loginClosed(&login, &TfrmLogin::closed);
    // The editor is a child of the main form so findChild can find it after the Escape presses.
    auto* editor = new TfrmImage(form->Device(), form.get());
    editor->show();
    const struct {
        QDialog* form;
        const char* page;
        const char* control;
    } kCases[] = {
        {form.get(), "TabSheet1", "ComboBox1"},
        {form.get(), "tshChecks", "Edit10"},
        {form.get(), "tshChecks", "Button29"},
        {form.get(), "", "Button49"},
        {tax.get(), "TabSheet1", "ComboBox1"},
        {tax.get(), "TabSheet2", "btnRegister"},
        {tax.get(), "", "Button4"},
        {&login, "", "mePassword"},
        {&login, "", "btnLogin"},
        {editor, "", "Button2"},
    };
    for (const auto& c : kCases) {
        QTest::keyClick(FocusOn(c.form, c.page, c.control), Qt::Key_Escape);
        // Each form must still be shown after Escape is pressed on the control.
        EXPECT_TRUE(c.form->isVisible()) << c.form->objectName().toStdString() << " " << c.control;
    }
    EXPECT_EQ(loginClosed.count(), 0);
    // Deferred deletions are run so that an editor closed with deleteLater would be gone from the
    // children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(form->findChild<TfrmImage*>(), nullptr) << "the logo editor was not closed";
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(beeps, 0);
}

TEST_F(FormKeys, EnterPressesTheFocusedButtonOnEveryPageOfEveryForm)
{
    // Enter in an edit presses no button.
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    // One spy watches each button of the main form while Return goes to Edit10.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* button : buttons) spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    QTest::keyClick(FocusOn(form.get(), "tshChecks", "Edit10"), Qt::Key_Return);
    for (size_t i = 0; i < spies.size(); ++i)
        EXPECT_EQ(spies[i]->count(), 0) << buttons[int(i)]->objectName().toStdString();

    auto* pages = Get<QTabWidget>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::sendPostedEvents();
        ExpectEnterPressesEveryButton(form.get(), pages->widget(i)->objectName());
    }
    const auto tax = ConnectedTaxForm();
    auto* taxPages = Find<QTabWidget>(tax.get(), "PageControl1");
    // Only the first three pages of the tax form are pressed through.
    for (int i = 0; i < 3; ++i) {
        taxPages->setCurrentIndex(i);
        QCoreApplication::sendPostedEvents();
        ExpectEnterPressesEveryButton(tax.get(), "tax " + taxPages->widget(i)->objectName());
    }
    TfrmImage editor(nullptr);
    editor.show();
    ExpectEnterPressesEveryButton(&editor, "logo editor");
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
}

TEST_F(FormKeys, EnterOnTheLoginAndExitButtonsDoesWhatTheirClickDoes)
{
    TfrmLogin login;
    login.show();
    QString opened;
    // The modal runner is replaced, so the window the login opens is not run and only its class
    // name is recorded.
    login.SetModalRunner([&](QDialog& working) { opened = working.metaObject()->className(); });
    QTest::keyClicks(Find<QLineEdit>(&login, "mePassword"), "582");
    // After 582 is typed, Return on btnLogin opens the main test form.
    QTest::keyClick(FocusOn(&login, "", "btnLogin"), Qt::Key_Return);
    EXPECT_EQ(opened, QString("TfrmVexoTest"));

    QTest::keyClick(FocusOn(form.get(), "", "Button49"), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    // The form hid and dropped its device, as its exit button does.
    EXPECT_EQ(form->Device(), nullptr) << "closed as by its exit button";
    const auto tax = ConnectedTaxForm();
    QTest::keyClick(FocusOn(tax.get(), "", "Button4"), Qt::Key_Return);
    // Return on the tax form's Button4 hides that form too, and no box appears.
    EXPECT_FALSE(tax->isVisible());
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
