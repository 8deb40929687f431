// Every handler of the forms is a slot under its design name, so it can be found and bound by name.
#include "tfrm_image.h"
#include "tfrm_login.h"
#include "tfrm_vexo_tax.h"
#include "tfrm_vexo_test.h"

#include <QMetaMethod>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Collects the names of the slots this class declares itself. Starting at methodOffset skips every
// method inherited from base classes such as QWidget, so a handler counts only if the form class
// makes it a slot. Overloads sharing one name fold into a single entry of the set.
QSet<QByteArray> SlotNames(const QMetaObject& form)
{
    QSet<QByteArray> names;
    for (int i = form.methodOffset(); i < form.methodCount(); ++i)
        if (form.method(i).methodType() == QMetaMethod::Slot) names.insert(form.method(i).name());
    return names;
}

// Each row of kForms pairs a form's static meta-object with the handler names its design refers
// to. A handler declared as a plain method, or misspelt, fails here with the class and the name in
// the message.
TEST(HandlerSlots, EachFormHasEveryHandlerAsASlot)
{
    // Adding a handler to a form's design means adding its name to that form's row. Names may
    // repeat across forms, such as FormCreate or Button1Click, since each form is checked on its
    // own.
    const struct {
        const QMetaObject* form;
        std::vector<const char*> handlers;
    } kForms[] = {
        {&TfrmLogin::staticMetaObject, {"btnLoginClick", "mePasswordKeyDown", "FormKeyDown"}},
        {&TfrmImage::staticMetaObject,
         {"FormCreate", "Button2Click", "Button1Click", "Button3Click", "Button4Click", "FormClose"}},
        {&TfrmVexoTax::staticMetaObject,
         {"FormCreate", "FormShow", "Button35Click", "btnRegisterClick", "Button37Click", "Timer1Timer",
          "CheckBox12Click", "Button1Click", "edtOldPwdKeyPress", "edtPasswordKeyPress", "Button4Click",
          "btnLoadSetupClick", "btnFindComPortsClickClick", "Image1Click", "Button47Click", "StringGrid1Click",
          "Button36Click", "btnRefreshStatusClickClick"}},
        {&TfrmVexoTest::staticMetaObject,
         {// The frame, the connection, status and log.
          "FormCreate", "FormShow", "FormClose", "Button49Click", "Button1Click", "Button2Click", "Button6Click",
          "btnLoadSetupClick", "meSWDIKeyPress", "btnFindComPortsClick", "Image1Click", "btnConnectClick",
          "Button36Click", "Button47Click", "btnRefreshStatusClick", "Button7Click", "PageControl1Change",
          // Receipts.
          "Button13Click", "Button14Click", "Button15Click", "Button16Click", "Button17Click", "Button18Click",
          "Button19Click", "Button20Click", "Button29Click", "Button31Click", "Button30Click", "Button32Click",
          "Button34Click", "Button33Click", "Edit6Change",
          // Reports.
          "Button4Click", "Button5Click", "Button8Click", "Button9Click", "Button11Click", "Button21Click",
          "Button3Click", "Button28Click", "Button51Click", "Button10Click", "Button23Click", "Button27Click",
          "btnFreeFieldsByFiscalMemoryClick", "Button46Click", "Button48Click", "Button50Click",
          // Header, footer and print options.
          "Button22Click", "cbAutoCutClick", "CheckBox3Click", "CheckBox11Click", "cbSmallFontClick", "CheckBox9Click",
          "CheckBox2Click", "CheckBox4Click",
          // Extras.
          "Button38Click", "Button24Click", "cbTaxAClick", "cbTaxBClick", "cbTaxCClick", "cbTaxDClick", "Button45Click",
          "Button40Click", "Button41Click", "Button42Click", "Button43Click", "CheckBox12Click", "Timer1Timer",
          "Button37Click", "Button39Click", "cbPrintLogoClick", "Button44Click", "Button35Click",
          "SetManufacturersSerialNumberClick", "btnAppPTReadClick", "btnAddPTWriteClick", "btnServiceClearEJClick",
          "btnServiceClearRAMClick",
          // Operators and sections.
          "Button25Click", "Button26Click", "Button52Click", "Button53Click"}},
    };
    // The slot set is built once per form and every listed handler is looked up in it. EXPECT_TRUE
    // does not stop on failure, so all the missing names of a form are reported, not just the
    // first.
    for (const auto& form : kForms) {
        const QSet<QByteArray> found = SlotNames(*form.form);
        for (const char* handler : form.handlers)
            EXPECT_TRUE(found.contains(handler)) << form.form->className() << "::" << handler;
    }
}

}  // namespace
