// The extras tab of the main test form.
#include "connected_form.h"

#include "tfrm_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QTimer>

namespace {

// The command bytes the tests expect from CommandsSince for the beep and the tax-rate requests.
constexpr uint8_t kBeepCommand = 0x50;
constexpr uint8_t kTaxRatesCommand = 0x53;

using ExtrasTab = ConnectedForm;

TEST_F(ExtrasTab, TheBeepTuneIsSixNotes)
{
    // Marking before the click limits the comparison to this button's requests. Each of the six
    // beep commands carries one pair of numbers as its data.
    const size_t mark = Mark();
    Click("Button38");
    EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>(6, kBeepCommand));
    EXPECT_EQ(DataSince(mark),
              (std::vector<std::string>{"294,125", "440,250", "524,250", "660,250", "415,125", "440,1000"}));
    State([](emu::PrinterState& s) { EXPECT_EQ(s.mechanics.beeps.size(), 6u); });
}

TEST_F(ExtrasTab, TaxRatesGoOnlyAfterYesAndAnUncheckedGroupGoesEmpty)
{
    // B is unchecked, so its rate field is disabled, and the "12" typed into it below must not be
    // sent.
    Get<QCheckBox>("cbTaxA")->setChecked(true);
    Get<QCheckBox>("cbTaxB")->setChecked(false);
    Get<QCheckBox>("cbTaxC")->setChecked(true);
    Get<QCheckBox>("cbTaxD")->setChecked(true);
    EXPECT_FALSE(Get<QLineEdit>("eTaxB")->isEnabled());
    SetText("eTaxA", "15");
    SetText("eTaxB", "12");
    SetText("eTaxC", "5");
    SetText("eTaxD", "0");
    Get<QComboBox>("cbRoud")->setCurrentIndex(2);

    // The first click is answered No. The warning box appears once and no request goes out.
    confirmation = BoxAnswer::No;
    size_t mark = Mark();
    Click("Button45");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Confirmation);
    EXPECT_EQ(boxes[0].caption, QString("Внимание"));
    EXPECT_EQ(boxes[0].text, QString("Вы уверенны?\nЭтот параметр можно установить только 20 раз!"));
    EXPECT_TRUE(DataSince(mark).empty());

    // The same mark still holds after Yes, so CommandsSince covers both clicks and shows that the
    // refused one sent nothing.
    confirmation = BoxAnswer::Yes;
    Click("Button45");
    EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>{kTaxRatesCommand});
    // The flags list A to D in order, with 1 for checked. B off gives 1011 and leaves an empty B
    // rate between 15 and 5.
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"2,1011,15,,5,0"});
    State([](emu::PrinterState& s) {
        EXPECT_FALSE(s.taxRates.enabled[1]);
        // The rate is kept in hundredths, so 15 becomes 1500.
        EXPECT_EQ(s.taxRates.rates[0], 1500);
    });
    // Only the second confirmation was added, and the accepted request raised no further box.
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(ExtrasTab, OnATK650EachRoundingItemSendsItsNumberPlusOne)
{
    // The printer names itself at the connect; only a TK650 takes the rounding code.
    State([](emu::PrinterState& s) { s.identity.modelName = "TK650KZ"; });
    Click("btnConnect");
    ASSERT_EQ(Get<QLabel>("lblPrinter")->text(), QString("TK650KZ"));
    Get<QCheckBox>("cbDecimal")->setChecked(true);
    Get<QCheckBox>("cbTaxA")->setChecked(true);
    for (const char* other : {"cbTaxB", "cbTaxC", "cbTaxD"}) Get<QCheckBox>(other)->setChecked(false);
    SetText("eTaxA", "12");
    confirmation = BoxAnswer::Yes;
    auto* rounding = Get<QComboBox>("cbRoud");
    // There are nine rounding items, at indices 0 to 8.
    ASSERT_EQ(rounding->count(), 9);
    const char* kSent[] = {"2,1,1000,12,,,", "2,2,1000,12,,,", "2,3,1000,12,,,", "2,4,1000,12,,,", "2,5,1000,12,,,",
                           "2,6,1000,12,,,", "2,7,1000,12,,,", "2,8,1000,12,,,", "2,9,1000,12,,,"};
    for (int item = 0; item < 9; ++item) {
        // Clearing boxes each round leaves Texts holding only this click's confirmation.
        boxes.clear();
        rounding->setCurrentIndex(item);
        const size_t mark = Mark();
        Click("Button45");
        EXPECT_EQ(Texts(), std::vector<QString>{"Вы уверенны?\nЭтот параметр можно установить только 20 раз!"}) << item;
        EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>{kTaxRatesCommand}) << item;
        // Index 2 sends code 3 because the second field is the index plus one. The flags 1000
        // stand for A alone.
        EXPECT_EQ(DataSince(mark), std::vector<std::string>{kSent[item]}) << item;
        State([item](emu::PrinterState& s) { EXPECT_EQ(s.taxRates.rounding, item + 1); });
    }
    // Nothing chosen: code 0, which the printer does not take.
    boxes.clear();
    // Index -1 clears the selection.
    rounding->setCurrentIndex(-1);
    const size_t mark = Mark();
    Click("Button45");
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"2,0,1000,12,,,"});
    // The confirmation comes first, then an error box because the emulator refuses code 0.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].kind, BoxKind::Error);
}

TEST_F(ExtrasTab, EachTaxGroupBoxHasItsHandlerThatOnlyEnablesItsRate)
{
    for (const char* letter : {"A", "B", "C", "D"}) {
        const QByteArray box = QByteArray("cbTax") + letter;
        const QByteArray edit = QByteArray("eTax") + letter;
        // The form's meta-object must list a slot named after the box, such as cbTaxAClick().
        EXPECT_GE(form->metaObject()->indexOfSlot(box + "Click()"), 0) << letter;
        Get<QCheckBox>(box.constData())->setChecked(true);
        const size_t mark = Mark();
        // The box starts checked, so the first click unchecks it and disables the rate, and the
        // second rechecks it and enables the rate. Neither click sends a request.
        Click(box.constData());
        EXPECT_FALSE(Get<QLineEdit>(edit.constData())->isEnabled()) << letter;
        Click(box.constData());
        EXPECT_TRUE(Get<QLineEdit>(edit.constData())->isEnabled()) << letter;
        EXPECT_TRUE(DataSince(mark).empty()) << letter;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExtrasTab, CashInAndOutShowFourLines)
{
    SetText("edtSumIn", "150.5");
    Click("Button35");
    SetText("edtSumIn", "-50");
    Click("Button35");
    EXPECT_EQ(Texts(), (std::vector<QString>{
                           "P-OK F-Error= P\nСумма наличности в кассе= 150.5\n"
                           "Сумма всех команд  “Служебный приход” = 150.5\n"
                           "Сумма всех команд  “Служебный расход” = 0\n",
                           "P-OK F-Error= P\nСумма наличности в кассе= 100.5\n"
                           "Сумма всех команд  “Служебный приход” = 150.5\n"
                           "Сумма всех команд  “Служебный расход” = 50\n",
                       }));
    // 150.5 in and 50 out leave 100.5, stored in hundredths as 10050. The -50 entered counts as a
    // cash-out of 50.
    State([](emu::PrinterState& s) { EXPECT_EQ(s.dayTotals.cashInDrawer, 10050); });
}

TEST_F(ExtrasTab, AdditionalPaymentTypesAreReadAndWrittenByTheirLetter)
{
    // The name is set in Windows-1251 on the printer side, and the form must show it decoded.
    State([](emu::PrinterState& s) { s.masterData.paymentNames[2] = Cp1251("Бонусы"); });
    auto* types = Get<QComboBox>("cbAddPT");
    EXPECT_EQ(types->currentIndex(), 0);
    ASSERT_EQ(types->count(), 5);
    types->setCurrentIndex(2);
    size_t mark = Mark();
    Click("btnAppPTRead");
    // Reading the item at index 2 sends the single letter K.
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"K"});
    EXPECT_EQ(Get<QLineEdit>("eAddPT")->text(), QString("Бонусы"));

    types->setCurrentIndex(0);
    SetText("eAddPT", "Талоны");
    mark = Mark();
    Click("btnAddPTWrite");
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{Cp1251("I,Талоны")});
    State([](emu::PrinterState& s) { EXPECT_EQ(s.masterData.paymentNames[0], Cp1251("Талоны")); });
    EXPECT_TRUE(boxes.empty());

    // The fifth item is not one of the four types. Read and write each show the same error and
    // send nothing.
    types->setCurrentIndex(4);
    mark = Mark();
    Click("btnAppPTRead");
    Click("btnAddPTWrite");
    EXPECT_TRUE(DataSince(mark).empty());
    EXPECT_EQ(Texts(), (std::vector<QString>{"Выберите дополнительный тип оплаты 1..4!",
                                             "Выберите дополнительный тип оплаты 1..4!"}));
}

TEST_F(ExtrasTab, AShortRnnIsAWarningOnlyAndTheNumbersAreSent)
{
    SetText("edtRNN", "12345678");
    SetText("edtRNM", "87654321");
    const size_t mark = Mark();
    Click("Button24");
    // Eight digits bring up the short-number warning first, yet the single request still goes out
    // and starts with the RNN.
    EXPECT_EQ(Texts().front(), QString("УНП: меньше 9ти символов!"));
    EXPECT_EQ(DataSince(mark).size(), 1u);
    EXPECT_EQ(DataSince(mark)[0].find("12345678"), 0u);
}

TEST_F(ExtrasTab, DisplayClockSpeedAndLogoOption)
{
    SetText("eText", "Привет");
    Click("Button41");
    SetText("eText", "Пока");
    Click("Button42");
    State([](emu::PrinterState& s) {
        // Each display line starts with the text typed for it, encoded in Windows-1251.
        EXPECT_EQ(s.display.upper.find(Cp1251("Привет")), 0u);
        EXPECT_EQ(s.display.lower.find(Cp1251("Пока")), 0u);
    });

    Get<QDateTimeEdit>("DateTimePicker3")->setDate(QDate(2026, 3, 5));
    Get<QDateTimeEdit>("DateTimePicker4")->setTime(QTime(9, 8, 7));
    size_t mark = Mark();
    Click("Button37");
    // 5 March 2026 at 9:08:07 is sent as day-month-two-digit-year, followed by the time.
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"05-03-26 09:08:07"});
    Get<QCheckBox>("CheckBox12")->setChecked(true);
    // Checking CheckBox12 starts Timer1 with a one-second interval, and unchecking it stops the
    // timer.
    EXPECT_TRUE(Get<QTimer>("Timer1")->isActive());
    EXPECT_EQ(Get<QTimer>("Timer1")->interval(), 1000);
    Get<QCheckBox>("CheckBox12")->setChecked(false);
    EXPECT_FALSE(Get<QTimer>("Timer1")->isActive());

    Get<QComboBox>("ComboBox3")->setCurrentText("19200");
    Click("Button39");
    // After the speed change, the printer's switches text begins with 001 and the form asks for a
    // power cycle, which is the first box listed below.
    State([](emu::PrinterState& s) { EXPECT_EQ(s.switches.text.substr(0, 3), "001"); });

    SetText("eLogHeight", "64");
    // Toggling the logo option sends the height from eLogHeight.
    Get<QCheckBox>("cbPrintLogo")->toggle();
    State([](emu::PrinterState& s) { EXPECT_EQ(s.layout.logoHeight, 64); });
    SetText("eLogHeight", "x");
    mark = Mark();
    Get<QCheckBox>("cbPrintLogo")->toggle();
    // A height that is not an integer sends nothing and shows the conversion error.
    EXPECT_TRUE(DataSince(mark).empty());
    EXPECT_EQ(Texts(), (std::vector<QString>{"Скорость ФР установлена, требуется перевключение ФР!\nПожалуйста, "
                                             "выключите ФР и нажмите OK!",
                                             "'x' is not a valid integer value"}));
    ScreenshotOfTab("tshAddSetup");
}

TEST_F(ExtrasTab, TheLogoEditorOpensWithTheWidthOfTheModel)
{
    for (const char* model : {"TK65", "TK650"}) {
        Get<QLabel>("lblPrinter")->setText(model);
        QString title;
        // This zero-delay timer is queued before the click, so it runs inside the editor's modal
        // loop. It reads the title and rejects the editor so that the click returns.
        QTimer::singleShot(0, form.get(), [&] {
            auto* editor = form->findChild<TfrmImage*>();
            ASSERT_NE(editor, nullptr);
            title = editor->windowTitle();
            editor->reject();
        });
        Click("Button44");
        // The width follows the lblPrinter text: 432 for TK65 and 576 for TK650.
        EXPECT_EQ(title,
                  QString(model == std::string("TK65") ? "Логотип 432 на 96 пикселей" : "Логотип 576 на 96 пикселей"));
    }
}

}  // namespace
