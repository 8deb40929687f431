// The main test form: the receipts group GroupBox3 of tshChecks (GroupBox4 with rbTaxA..E is in it),
// the receipt buttons and the bar-code group GroupBox12 beside it.
#include "tfrm_vexo_test.h"

#include "counter_edit.h"
#include "dialog_seam.h"
#include "float_text.h"
#include "form_controls.h"
#include "number_input.h"
#include "qt_text.h"
#include "tk530kz.h"
#include "typing_limit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Flag 19: a fiscal or return receipt is open.
constexpr int kFiscalReceiptOpenFlag = 19;

// The letter of the first checked button; empty when none is.
std::string LetterOf(const QList<QRadioButton*>& buttons, const char* const letters[])
{
    // Buttons and letters are paired by index, so letters must have at least as many entries as
    // buttons. Only the first checked button counts.
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) return ToCp1251(QString::fromUtf8(letters[i]));
    // An empty letter is passed on to the device call as it is.
    return std::string();
}

// Counts lines holding any character at all, so a line of spaces counts. For example, "A\n\nB\n"
// splits into "A", "", "B" and "", giving 2.
int NonEmptyLines(const QPlainTextEdit* memo)
{
    int count = 0;
    for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
        if (!line.isEmpty()) ++count;
    return count;
}

}  // namespace

// Fills GroupBox3 with the payment radios, the tax and payment grid, the sale fields and the sale
// buttons. It then builds a second panel holding the receipt buttons and the bar-code group, and
// puts it in column 1 of tshChecks. GroupBox4 and rbTaxA..E must already exist, because GroupBox4
// is placed here.
void TfrmVexoTest::BuildReceiptsTab()
{
    GroupBox5 = MakeGroup(GroupBox3, QStringLiteral("GroupBox5"), QStringLiteral("Тип оплаты"));
    const char* paymentCaptions[] = {"НАЛИЧНЫМИ", "КРЕДИТ", "ПЛАТ. КАРТОЙ", "ДОП. ОПЛАТА"};
    QRadioButton** paymentRadios[] = {&RadioButton8, &RadioButton9, &RadioButton10, &RadioButton11};
    // The names RadioButton8..11 come from 8 + i. The order of these four radios is the order
    // PaymentTypeLetter pairs with its letters.
    for (int i = 0; i < 4; ++i) {
        *paymentRadios[i] =
            MakeRadio(GroupBox5, QStringLiteral("RadioButton%1").arg(8 + i), QString::fromUtf8(paymentCaptions[i]));
        AddWide(GroupBox5, *paymentRadios[i]);
    }
    // Cash is checked from the start, so PaymentTypeLetter returns a letter before the user picks
    // one.
    RadioButton8->setChecked(true);
    // The tax groups and the payment types side by side, so the page stays short.
    GridOf(GroupBox3)->addWidget(GroupBox4, 0, 0, Qt::AlignTop);
    // Both groups are top-aligned in row 0, so the shorter group does not stretch to the height of
    // the taller one.
    GridOf(GroupBox3)->addWidget(GroupBox5, 0, 1, Qt::AlignTop);
    eTillNmb = MakeCounter(GroupBox3, QStringLiteral("eTillNmb"), 1, 16, 1);
    AddRow(GroupBox3, QStringLiteral("Номер кассового места"), eTillNmb);

    // The table order is the order of the rows on the page. Edit8 must come before the sale lines,
    // because cbAbs is created right after it.
    const struct {
        QLineEdit** edit;
        const char* name;
        const char* caption;
        const char* text;
        int maxLength;
    } kEdits[] = {
        {&Edit6, "Edit6", "Цена:", "2", 9},
        {&Edit7, "Edit7", "Количество:", "1.000", 0},
        {&Edit8, "Edit8", "Надбавка:", "50.00", 0},
        {&Edit9, "Edit9", "Опллата:", "1", 11},
        {&Edit10, "Edit10", "Продажа стр. 1:", "Текст Строка 1", 36},
        {&Edit11, "Edit11", "Продажа стр. 2:", "Текст Строка 2", 36},
    };
    for (const auto& edit : kEdits) {
        *edit.edit = MakeEdit(GroupBox3, QLatin1String(edit.name), QString::fromUtf8(edit.text), edit.maxLength);
        // Both sale-line fields hold 36 characters. Each gets its caption as a separate label
        // above it, instead of a row caption beside it.
        if (edit.edit == &Edit10 || edit.edit == &Edit11) {
            // A sale line is as wide as the group, its caption above it, to show a whole line.
            ShowCharacters(*edit.edit, edit.maxLength);
            AddWide(GroupBox3, new QLabel(QString::fromUtf8(edit.caption), GroupBox3));
            AddWide(GroupBox3, *edit.edit);
            continue;
        }
        AddRow(GroupBox3, QString::fromUtf8(edit.caption), *edit.edit);
        // cbAbs is created inside this loop, under the surcharge field with an empty caption.
        // Every handler that reads cbAbs relies on this loop having run.
        if (edit.edit == &Edit8) {
            cbAbs = MakeCheckBox(GroupBox3, QStringLiteral("cbAbs"), QStringLiteral("Abs"));
            AddRow(GroupBox3, QString(), cbAbs);
        }
    }
    edtDep = MakeCounter(GroupBox3, QStringLiteral("edtDep"), 1, 16, 1);
    AddRow(GroupBox3, QStringLiteral("Секция, отдел (1..16)"), edtDep);
    // Changing price, quantity or surcharge recomputes the payment field Edit9 on every keystroke.
    for (QLineEdit* edit : {Edit6, Edit7, Edit8})
        connect(edit, &QLineEdit::textChanged, this, &TfrmVexoTest::Edit6Change);

    // Both tables share one unnamed struct type. The sale buttons go into GroupBox3 one per row,
    // and the receipt buttons go into a two-column grid.
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        void (TfrmVexoTest::*handler)();
    } kSaleButtons[] =
        {
            {&Button29, "Button29", "Регистрация продажи/возврата", &TfrmVexoTest::Button29Click},
            {&Button31, "Button31", "Регистрация продажи(Дисплей)", &TfrmVexoTest::Button31Click},
            {&Button30, "Button30", "Подитог", &TfrmVexoTest::Button30Click},
            {&Button32, "Button32", "Оплата", &TfrmVexoTest::Button32Click},
            {&Button34, "Button34", "Печать свободного текста", &TfrmVexoTest::Button34Click},
        },
      kReceiptButtons[] = {
          {&Button13, "Button13", "Открыть служебный чек", &TfrmVexoTest::Button13Click},
          {&Button14, "Button14", "Закрыть служебный чек", &TfrmVexoTest::Button14Click},
          {&Button15, "Button15", "Открыть фискальный чек", &TfrmVexoTest::Button15Click},
          {&Button16, "Button16", "Закрыть фискальный чек", &TfrmVexoTest::Button16Click},
          {&Button17, "Button17", "Открыть чек возврата", &TfrmVexoTest::Button17Click},
          {&Button18, "Button18", "Закрыть чек возврата", &TfrmVexoTest::Button18Click},
          {&Button19, "Button19", "Отмена чека", &TfrmVexoTest::Button19Click},
          {&Button20, "Button20", "Печать дубликата чека", &TfrmVexoTest::Button20Click},
      };
    for (const auto& button : kSaleButtons) {
        *button.button = MakeButton(GroupBox3, QLatin1String(button.name), QString::fromUtf8(button.caption));
        AddWide(GroupBox3, *button.button);
        connect(*button.button, &QPushButton::clicked, this, button.handler);
    }

    auto* receiptColumn = new QWidget(tshChecks);
    auto* column = new QVBoxLayout(receiptColumn);
    column->setContentsMargins(0, 0, 0, 0);
    // Each opening button beside its closing one.
    auto* pairs = new QGridLayout;
    column->addLayout(pairs);
    // The count 8 is the size of kReceiptButtons. Each button goes to row i / 2 and column i % 2.
    // For example, i = 5 (Button18) lands at row 2, column 1, beside Button17 at row 2, column 0,
    // so each opening button must stay directly before its closing one in the table.
    for (int i = 0; i < 8; ++i) {
        const auto& button = kReceiptButtons[i];
        *button.button = MakeButton(receiptColumn, QLatin1String(button.name), QString::fromUtf8(button.caption));
        pairs->addWidget(*button.button, i / 2, i % 2);
        connect(*button.button, &QPushButton::clicked, this, button.handler);
    }
    GroupBox12 = MakeGroup(receiptColumn, QStringLiteral("GroupBox12"), QStringLiteral("Штрих-код"));
    // The position in this list is the type number that Button33 sends. Reordering the entries
    // changes which bar-code type is printed.
    cbBarCode = MakeList(GroupBox12, QStringLiteral("cbBarCode"),
                         {QStringLiteral("EAN8 (7 цифр)"), QStringLiteral("EAN13 (12 цифр)"),
                          QStringLiteral("Code 128 (От 22 до 42 символов)"), QStringLiteral("ITF (Interleaved 2 of 5)"),
                          QStringLiteral("ITF (Interleaved 2 of 5) + Конт. сум")},
                         false);
    edtBarCode = MakeEdit(GroupBox12, QStringLiteral("edtBarCode"), QStringLiteral("482012345678"));
    Button33 = MakeButton(GroupBox12, QStringLiteral("Button33"), QStringLiteral("Печать"));
    AddWide(GroupBox12, cbBarCode);
    AddRow(GroupBox12, QStringLiteral("Значение"), edtBarCode);
    AddWide(GroupBox12, Button33);
    connect(Button33, &QPushButton::clicked, this, &TfrmVexoTest::Button33Click);
    column->addWidget(GroupBox12);
    // The receipt panel sits in row 0, column 1 of the tab's grid.
    GridOf(tshChecks)->addWidget(receiptColumn, 0, 1);
}

std::string TfrmVexoTest::TaxGroupLetter() const
{
    // The tax letters are Cyrillic in UTF-8. LetterOf converts the chosen one to CP1251.
    static const char* const kLetters[] = {"А", "Б", "В", "Г", "Д"};
    return LetterOf({rbTaxA, rbTaxB, rbTaxC, rbTaxD, rbTaxE}, kLetters);
}

std::string TfrmVexoTest::PaymentTypeLetter() const
{
    // The payment letters are Latin, in the same order as RadioButton8..11.
    static const char* const kLetters[] = {"P", "N", "C", "D"};
    return LetterOf({RadioButton8, RadioButton9, RadioButton10, RadioButton11}, kLetters);
}

void TfrmVexoTest::Button13Click() { ReportWithErrorBox(device->OpenServiceInv()); }

void TfrmVexoTest::Button14Click()
{
    // The number returned by CloseServiceInv is not shown.
    int number = 0;
    ReportWithErrorBox(device->CloseServiceInv(number));
}

void TfrmVexoTest::Button15Click()
{
    // A warning only: the receipt is opened all the same.
    if (NonEmptyLines(Memo1) < 2) ShowMessage(this, QStringLiteral("Заголовок чека < 2 строк!"));
    // The operator and till go as integer values, while the password goes as CP1251 text.
    ReportWithErrorBox(device->OpenFiscalInv(eOpCode->value(), ToCp1251(meOpPwd->text()), eTillNmb->value()));
}

void TfrmVexoTest::Button16Click() { ReportWithErrorBox(device->CloseFiscalInv()); }

void TfrmVexoTest::Button17Click()
{
    ReportWithErrorBox(device->OpenBackInv(eOpCode->value(), ToCp1251(meOpPwd->text()), eTillNmb->value()));
}

void TfrmVexoTest::Button18Click() { ReportWithErrorBox(device->CloseFiscalInv()); }

void TfrmVexoTest::Button19Click() { ReportWithErrorBox(device->CancelFiscalInv()); }

void TfrmVexoTest::Button20Click() { ReportWithErrorBox(device->PrintDuplicateInv()); }

void TfrmVexoTest::Button29Click()
{
    double price = 0, quantity = 0, discount = 0;
    // If any of the three fields does not convert, nothing is sent and this method shows no error
    // box.
    if (!FloatOf(Edit6, price) || !FloatOf(Edit7, quantity) || !FloatOf(Edit8, discount)) return;
    // The two sale lines go as UTF-16, while the tax letter goes in CP1251.
    ReportWithErrorBox(device->RegisterSale(Edit10->text().toStdU16String(), Edit11->text().toStdU16String(),
                                            edtDep->value(), TaxGroupLetter(), price, quantity, cbAbs->isChecked(),
                                            discount));
}

void TfrmVexoTest::Button31Click()
{
    // The price goes as typed.
    ReportWithErrorBox(
        device->RegisterSaleDisp(ToCp1251(Edit10->text()), edtDep->value(), TaxGroupLetter(), ToCp1251(Edit6->text())));
}

void TfrmVexoTest::Button30Click()
{
    double discount = 0, subtotal = 0;
    if (!FloatOf(Edit8, discount)) return;
    // The surcharge field Edit8 and the Abs box serve here as the subtotal discount. The subtotal
    // the device returns is not shown.
    ReportWithErrorBox(device->Subtotal("1", "0", cbAbs->isChecked(), discount, subtotal));
}

void TfrmVexoTest::Button32Click()
{
    double amount = 0, result = 0;
    // The amount comes from Edit9, the field that Edit6Change fills in.
    if (!FloatOf(Edit9, amount)) return;
    ReportWithErrorBox(
        device->Total(ToCp1251(Edit10->text()), ToCp1251(Edit11->text()), PaymentTypeLetter(), amount, result));
}

void TfrmVexoTest::Button34Click()
{
    // The text is not checked for length or emptiness before it is sent.
    const std::string line =
        ToCp1251(InputBox(this, QStringLiteral("Ввод строки"), QStringLiteral("Строка до 36ти символов"),
                          QStringLiteral("Печать свободного текста в чеке")));
    // The flag as the last exchange left it.
    const bool fiscal = (*device->statusBits)[kFiscalReceiptOpenFlag] != 0;
    ReportWithErrorBox(fiscal ? device->PrintFreeTextInFiscalInv(line) : device->PrintFreeTextInServiceInv(line));
}

void TfrmVexoTest::Button33Click()
{
    // The printer numbers the types by their list position from 0; position + 1 would print
    // the next type (EAN13 as Code 128).
    if (cbBarCode->currentIndex() < 0) {
        ShowMessage(this, QStringLiteral("Не выбран тип штрих-кода!"));
        return;
    }
    ReportWithErrorBox(device->PrintBarCode(cbBarCode->currentIndex(), ToCp1251(edtBarCode->text())));
}

// The price is reformatted in place, then the payment is recomputed. For example, with cbDecimal
// checked, price 2, quantity 1.000 and surcharge 50.00 without Abs, the amount is 2 + 2 * 0.01 *
// 50 = 3, shown with two decimals. With Abs checked, the amount is 2 + 50 = 52.
void TfrmVexoTest::Edit6Change()
{
    // A text that does not convert leaves the fields as they are at that moment.
    const int decimals = cbDecimal->isChecked() ? 2 : 0;
    double price = 0, quantity = 0, surcharge = 0;
    if (!ParseFloatText(Edit6->text(), price)) return;
    {
        // The blocker stops the reformat from calling this handler again through textChanged. The
        // caret is saved before the text is rewritten and restored after it.
        const QSignalBlocker quiet(Edit6);
        const int caret = Edit6->cursorPosition();
        ShowFilledText(Edit6, FloatToStrF(price, decimals));
        Edit6->setCursorPosition(caret);
    }
    // The price is parsed again from the reformatted text, so the amount is computed from the
    // price as shown.
    if (!ParseFloatText(Edit6->text(), price) || !ParseFloatText(Edit7->text(), quantity) ||
        !ParseFloatText(Edit8->text(), surcharge))
        return;
    // In double precision, as the printer charges it.
    double amount = price * quantity;
    amount += cbAbs->isChecked() ? surcharge : amount * 0.01 * surcharge;
    ShowFilledText(Edit9, FloatToStrF(amount, decimals));
}
