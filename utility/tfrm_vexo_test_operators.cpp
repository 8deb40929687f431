// The main test form: the operator group GroupBox6 and the sections group GroupBox16 of TabSheet1.
#include "tfrm_vexo_test.h"

#include "counter_edit.h"
#include "dialog_seam.h"
#include "float_text.h"
#include "form_controls.h"
#include "printer_refusal.h"
#include "qt_text.h"
#include "tk530kz.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// Creates the operator and section controls, lays them out row by row in the order they are added,
// and connects their buttons. It must run before any handler in this file, because each handler
// dereferences the pointers set here.
void TfrmVexoTest::BuildOperatorsGroup()
{
    // The bounds 1 and 24 match the range in the caption added below. Operator handlers read this
    // counter as text, and the receipt handlers read it as an integer.
    eOpCode = MakeCounter(GroupBox6, QStringLiteral("eOpCode"), 1, 24, 1);
    // The last argument caps the field at eight characters. The same cap applies to the new
    // password and its repeat below.
    meOpPwd = MakeEdit(GroupBox6, QStringLiteral("meOpPwd"), QStringLiteral("6284"), 8);
    MaskEdit2 = MakeEdit(GroupBox6, QStringLiteral("MaskEdit2"), QString(), 8);
    MaskEdit3 = MakeEdit(GroupBox6, QStringLiteral("MaskEdit3"), QString(), 8);
    Edit4 = MakeEdit(GroupBox6, QStringLiteral("Edit4"), QString());
    Button25 = MakeButton(GroupBox6, QStringLiteral("Button25"), QStringLiteral("Изменить пароль оператора"));
    Button26 = MakeButton(GroupBox6, QStringLiteral("Button26"), QStringLiteral("Изменить наименование оператора"));
    AddRow(GroupBox6, QStringLiteral("Номер оператора (1..24):"), eOpCode);
    AddRow(GroupBox6, QStringLiteral("Пароль оператора"), meOpPwd);
    AddRow(GroupBox6, QStringLiteral("Новый пароль оператора"), MaskEdit2);
    AddRow(GroupBox6, QStringLiteral("Повтор пороля оператора:"), MaskEdit3);
    AddWide(GroupBox6, Button25);
    AddRow(GroupBox6, QStringLiteral("Наименование оператора"), Edit4);
    AddWide(GroupBox6, Button26);
    // Only the three password fields get the key filter. The operator name in Edit4 accepts any
    // text.
    for (QWidget* edit :
         {static_cast<QWidget*>(meOpPwd), static_cast<QWidget*>(MaskEdit2), static_cast<QWidget*>(MaskEdit3)})
        UseDigitKeyFilter(edit);
    connect(Button25, &QPushButton::clicked, this, &TfrmVexoTest::Button25Click);
    connect(Button26, &QPushButton::clicked, this, &TfrmVexoTest::Button26Click);

    // The section counter has the same bounds as the operator counter, 1..24, matching its
    // caption.
    edtDepotNum = MakeCounter(GroupBox16, QStringLiteral("edtDepotNum"), 1, 24, 1);
    edtDepName1 = MakeEdit(GroupBox16, QStringLiteral("edtDepName1"), QString());
    edtDepName2 = MakeEdit(GroupBox16, QStringLiteral("edtDepName2"), QString());
    Button52 = MakeButton(GroupBox16, QStringLiteral("Button52"), QStringLiteral("Изменить"));
    Button53 = MakeButton(GroupBox16, QStringLiteral("Button53"), QStringLiteral("Прочитать"));
    AddRow(GroupBox16, QStringLiteral("Секция, отдел (1..24)"), edtDepotNum);
    AddRow(GroupBox16, QStringLiteral("Наименование секции (36символов)"), edtDepName1);
    AddRow(GroupBox16, QStringLiteral("Доп наименование секции (46символов)"), edtDepName2);
    AddWide(GroupBox16, Button52);
    AddWide(GroupBox16, Button53);
    connect(Button52, &QPushButton::clicked, this, &TfrmVexoTest::Button52Click);
    connect(Button53, &QPushButton::clicked, this, &TfrmVexoTest::Button53Click);
}

// Nothing is sent unless the new password and its repeat are identical. On a mismatch the status
// tab is also left unrefreshed.
void TfrmVexoTest::Button25Click()
{
    if (MaskEdit3->text() != MaskEdit2->text()) {
        ShowMessage(this, QStringLiteral("Пароли не совпали"));
        return;
    }
    // A refusal is told; any other answer shows in the status tab only.
    ShowIfRefused(
        device->SetOperatorPassword(ToCp1251(eOpCode->text()), ToCp1251(meOpPwd->text()), ToCp1251(MaskEdit2->text())));
    // The refresh runs after the exchange, so the status tab shows the flags that this exchange
    // left.
    btnRefreshStatusClick();
}

// The name change is authorised by the current password in meOpPwd, not by the new one in
// MaskEdit2. The operator number goes as the counter's text in CP1251.
void TfrmVexoTest::Button26Click()
{
    ReportWithErrorBox(
        device->SetOperatorName(ToCp1251(eOpCode->text()), ToCp1251(meOpPwd->text()), ToCp1251(Edit4->text())));
}

// The section number goes as an integer value. Both names go as UTF-16 text, not converted to
// CP1251 as the operator calls are.
void TfrmVexoTest::Button52Click()
{
    ReportWithErrorBox(device->SetDepartmentName(edtDepotNum->value(), edtDepName1->text().toStdU16String(),
                                                 edtDepName2->text().toStdU16String()));
}

// The edit fields and the summary are updated only when the read is accepted. ReportWithErrorBox
// then gets the same flag, so a failure shows its error box and leaves the fields as they were.
void TfrmVexoTest::Button53Click()
{
    int sales = 0, totalSales = 0;
    float receiptSum = 0, unused = 0;
    std::u16string line1, line2;
    // The fifth output, receiptSum, totalSales and sales are all filled by the call. Only the two
    // lines also go back into the edit fields.
    const bool ok = PrinterAccepted(
        device->GetDepartmentInfo(edtDepotNum->value(), sales, receiptSum, totalSales, unused, line1, line2), *device);
    if (ok) {
        edtDepName1->setText(QString::fromStdU16String(line1));
        edtDepName2->setText(QString::fromStdU16String(line2));
        // The final arg call takes both lines at once, filling %4 and %5 in a single pass. Because
        // of this, a percent sign inside a section name is not taken for a marker.
        ShowMessage(this, QStringLiteral(
                              "Количество продаж в секции: %1\nRecSum: %2\nTotSales: %3\nСтрока 1: %4\nСтрока 2: %5\n")
                              .arg(sales)
                              .arg(FloatToStr(receiptSum))
                              .arg(totalSales)
                              .arg(QString::fromStdU16String(line1), QString::fromStdU16String(line2)));
    }
    ReportWithErrorBox(ok);
}
