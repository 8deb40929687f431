// The receipts tab of the main test form: a whole receipt by hand, return, cancel, duplicate,
// free text, bar codes and the shown amount.
#include "connected_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using ReceiptsTab = ConnectedForm;

// One receipt goes through every receipt button, and the data frames are checked against the
// printer's stored totals.
TEST_F(ReceiptsTab, AReceiptByHandReachesThePrinterWithEveryLine)
{
    Get<QPlainTextEdit>("Memo1")->setPlainText("ТОО Ромашка");
    // A header of one line draws a warning, yet the receipt still opens with operator 1.
    Click("Button15");
    EXPECT_EQ(Texts(), std::vector<QString>{"Заголовок чека < 2 строк!"}) << "a warning only";
    State([](emu::PrinterState& s) {
        EXPECT_TRUE(s.receipt.open);
        EXPECT_EQ(s.receipt.operatorCode, 1);
    });

    // Mark records how many requests went out, so DataSince returns only the frames sent after it.
    size_t mark = Mark();
    SetText("Edit10", "Хлеб");
    SetText("Edit11", "Батон");
    Get<QSpinBox>("edtDep")->setValue(2);
    SetText("Edit6", "100");
    // Typing a price rewrites it with two decimals.
    EXPECT_EQ(Get<QLineEdit>("Edit6")->text(), QString("100.00"));
    SetText("Edit7", "2");
    SetText("Edit8", "10");
    // With the percentage surcharge, 100.00 × 2 = 200.00, plus 10% = 220.00; the frame carries
    // price, quantity and the 10.00 surcharge.
    EXPECT_EQ(Get<QLineEdit>("Edit9")->text(), QString("220.00"));
    Click("Button29");

    // Tax group B and an empty second name line: the frame has no line break and no surcharge
    // part, since the surcharge is 0.
    Get<QRadioButton>("rbTaxB")->setChecked(true);
    SetText("Edit10", "Молоко");
    SetText("Edit11", "");
    Get<QSpinBox>("edtDep")->setValue(3);
    SetText("Edit6", "45.5");
    SetText("Edit7", "1");
    SetText("Edit8", "0");
    Click("Button29");

    // With the absolute box on, Button30 sends a fixed 5.00 surcharge, as the frame "10;5.00"
    // shows.
    Get<QCheckBox>("cbAbs")->setChecked(true);
    SetText("Edit8", "5");
    Click("Button30");

    // inputs answers the next input dialog, and inputRequests records what that dialog asked.
    inputs = {"Спасибо за покупку"};
    Click("Button34");
    ASSERT_EQ(inputRequests.size(), 1u);
    EXPECT_EQ(inputRequests[0].caption, QString("Ввод строки"));
    EXPECT_EQ(inputRequests[0].prompt, QString("Строка до 36ти символов"));
    EXPECT_EQ(inputRequests[0].defaultText, QString("Печать свободного текста в чеке"));

    // Index 1 is the twelve-digit type, sent as "1," in front of the digits.
    Get<QComboBox>("cbBarCode")->setCurrentIndex(1);  // "EAN13 (12 цифр)"
    SetText("edtBarCode", "482012345678");
    Click("Button33");

    // The total is 220.00 + 45.50 + 5.00 = 270.50; paying 300 leaves 29.50 change, so cash is
    // stored as 27050 net and the tape shows СДАЧА and 29.50.
    SetText("Edit9", "300");
    Click("Button32");
    // The close sends an empty frame; the box count stays at the one header warning.
    Click("Button16");
    EXPECT_EQ(Texts().size(), 1u) << Texts().back().toStdString();

    EXPECT_EQ(DataSince(mark), (std::vector<std::string>{
                                   Cp1251("Хлеб\nБатон\t2\tА100.00*2.000,10.00"),
                                   Cp1251("Молоко\t3\tБ45.50*1.000"),
                                   "10;5.00",
                                   Cp1251("Спасибо за покупку"),
                                   "1,482012345678",
                                   Cp1251("Молоко\n\tP+300.00"),
                                   "",
                               }));
    State([](emu::PrinterState& s) {
        EXPECT_FALSE(s.receipt.open);
        ASSERT_EQ(s.archive.receipts.size(), 1u);
        const auto& closed = s.archive.receipts.back();
        EXPECT_EQ(closed.byTaxGroup[0] + closed.byTaxGroup[1], 27050);
        EXPECT_EQ(closed.payments[0], 27050) << "cash net of the change";
        EXPECT_EQ(s.dayTotals.fiscalReceipts, 1);
        const std::string tape = s.tape.Text();
        EXPECT_NE(tape.find(Cp1251("Спасибо за покупку")), std::string::npos);
        EXPECT_NE(tape.find("482012345678"), std::string::npos);
        EXPECT_NE(tape.find(Cp1251("СДАЧА")), std::string::npos);
        EXPECT_NE(tape.find("29.50"), std::string::npos);
    });

    mark = Mark();
    // Button20 prints a duplicate of the closed receipt, with the frame "1", and marks that
    // receipt in the archive.
    Click("Button20");
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"1"});
    State([](emu::PrinterState& s) { EXPECT_TRUE(s.archive.receipts.back().duplicatePrinted); });
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(ReceiptsTab, AReturnClosesWithTheSameCommandAsAFiscalReceiptAndACancelVoidsTheReceipt)
{
    // Four memo lines, two of them empty, count as two header lines, so the later opening gives no
    // warning.
    Get<QPlainTextEdit>("Memo1")->setPlainText("ТОО Ромашка\n\n\nг. Алматы");
    SetText("Edit8", "0");
    Click("Button17");
    Click("Button29");
    SetText("Edit9", "2");
    Click("Button32");
    size_t mark = Mark();
    Click("Button18");
    // The command bytes that close the return are kept, to compare them with an ordinary close.
    const auto returnClose = CommandsSince(mark);
    State([](emu::PrinterState& s) {
        EXPECT_EQ(s.dayTotals.returnReceipts, 1);
        EXPECT_TRUE(s.archive.receipts.back().isReturn);
    });

    Click("Button15");
    EXPECT_TRUE(boxes.empty()) << "two header lines among four";
    Click("Button29");
    // Button19 voids the receipt opened just before, so the fiscal count stays at 1 and the tape
    // says ЧЕК АННУЛИРОВАН.
    Click("Button19");
    SetText("Edit9", "2");
    Click("Button15");
    Click("Button29");
    Click("Button32");
    mark = Mark();
    Click("Button16");
    // An ordinary receipt closes with the same command bytes as the return.
    EXPECT_EQ(CommandsSince(mark), returnClose);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    State([](emu::PrinterState& s) {
        EXPECT_NE(s.tape.Text().find(Cp1251("ЧЕК АННУЛИРОВАН")), std::string::npos);
        EXPECT_EQ(s.dayTotals.fiscalReceipts, 1);
    });
    ScreenshotOfTab("tshChecks");
}

TEST_F(ReceiptsTab, FreeTextGoesIntoTheServiceReceiptWhenNoFiscalReceiptIsOpen)
{
    Click("Button13");
    // inputs is empty, so the dialog is cancelled and the preset line is printed anyway.
    Click("Button34");  // cancelled: the preset line
    Click("Button14");
    EXPECT_TRUE(boxes.empty());
    State([](emu::PrinterState& s) {
        EXPECT_NE(s.tape.Text().find(Cp1251("Печать свободного текста в чеке")), std::string::npos);
        EXPECT_FALSE(s.serviceReceipt.open);
    });
}

TEST_F(ReceiptsTab, FailuresShowTheErrorBoxAndNumbersThatDoNotConvertSendNothing)
{
    // With no receipt open, the printer refuses the close and the refusal text is shown.
    Click("Button16");  // no receipt open
    EXPECT_EQ(Texts(), std::vector<QString>{"Команда не может быть выполнена в данном фискальном режиме!"});
    boxes.clear();

    const size_t mark = Mark();
    // A comma is not taken as a decimal sign: "1,5" and an empty payment both fail to convert, no
    // bar-code type gives its own box, and none of the three sends a frame.
    SetText("Edit7", "1,5");
    Click("Button29");
    SetText("Edit9", "");
    Click("Button32");
    Click("Button33");  // no bar-code type chosen
    EXPECT_EQ(Texts(), (std::vector<QString>{"'1,5' is not a valid floating point value",
                                             "'' is not a valid floating point value", "Не выбран тип штрих-кода!"}));
    EXPECT_TRUE(DataSince(mark).empty());
}

TEST_F(ReceiptsTab, RegisterSaleDispSendsThePriceAsTyped)
{
    Click("Button15");
    const size_t mark = Mark();
    Get<QRadioButton>("rbTaxE")->setChecked(true);
    SetText("Edit10", "Вода");
    {
        // Bypass the normalisation of the price to see the text go out unchanged.
        const QSignalBlocker quiet(Get<QLineEdit>("Edit6"));
        SetText("Edit6", "7.5");
    }
    Click("Button31");
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{Cp1251("Вода\t1\tД7.5")});
}

TEST_F(ReceiptsTab, TheShownAmountFollowsPriceQuantityAndSurchargeInDoublePrecision)
{
    auto* decimal = Get<QCheckBox>("cbDecimal");
    auto* absolute = Get<QCheckBox>("cbAbs");
    // Each case sets the two boxes, quantity and surcharge, then the price, and checks the price
    // and amount shown after the price changes.
    const struct {
        bool decimals;
        bool absolute;
        const char* price;
        const char* quantity;
        const char* surcharge;
        const char* shownPrice;
        const char* shownAmount;
    } kCases[] = {
        {true, false, "2", "1.000", "50.00", "2.00", "3.00"},
        {true, true, "2", "1.000", "50.00", "2.00", "52.00"},
        {false, false, "2", "1.000", "50.00", "2", "3"},
        {true, false, "99999.99", "5", "0", "99999.99", "499999.95"},
        {true, false, "0.5", "3", "-20", "0.50", "1.20"},
    };
    for (const auto& c : kCases) {
        decimal->setChecked(c.decimals);
        absolute->setChecked(c.absolute);
        SetText("Edit7", c.quantity);
        SetText("Edit8", c.surcharge);
        // Empty text is no number, so the shown fields keep their values from before.
        SetText("Edit6", "");  // no number: nothing changes
        // Worked cases: 2 × 1 + 50% = 3.00; 2 + 50 absolute = 52.00; decimals off shows 2 and 3;
        // 99999.99 × 5 = 499999.95 without rounding loss; 0.5 × 3 − 20% = 1.20.
        SetText("Edit6", c.price);
        EXPECT_EQ(Get<QLineEdit>("Edit6")->text(), QString(c.shownPrice)) << c.price;
        EXPECT_EQ(Get<QLineEdit>("Edit9")->text(), QString(c.shownAmount)) << c.price;
    }
    // A quantity that is no number leaves the amount of the last case, 1.20.
    SetText("Edit7", "x");
    EXPECT_EQ(Get<QLineEdit>("Edit9")->text(), QString("1.20"));
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
