// The operator and sections groups of the main test form's first tab.
#include "connected_form.h"

#include <QSpinBox>

namespace {

using OperatorsAndSections = ConnectedForm;

// With mismatched entries the form shows a box and sends nothing. With "1111" twice and operator
// 2, it sends one request with data "2,6284,1111": the operator number, 6284, which is the
// password the emulator keeps for operators[0], and the new password. Only operators[1], at index
// number - 1, changes, and no box is added.
TEST_F(OperatorsAndSections, APasswordChangeNeedsTheSameTextTwice)
{
    SetText("MaskEdit2", "1111");
    SetText("MaskEdit3", "2222");
    size_t mark = Mark();
    Click("Button25");
    EXPECT_EQ(Texts(), std::vector<QString>{"Пароли не совпали"});
    EXPECT_TRUE(DataSince(mark).empty());

    Get<QSpinBox>("eOpCode")->setValue(2);
    SetText("MaskEdit3", "1111");
    mark = Mark();
    Click("Button25");
    EXPECT_EQ(CommandsSince(mark), std::vector<uint8_t>{0x65});
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"2,6284,1111"});
    EXPECT_EQ(boxes.size(), 1u);
    State([](emu::PrinterState& s) {
        EXPECT_EQ(s.masterData.operators[1].password, "1111");
        EXPECT_EQ(s.masterData.operators[0].password, "6284");
    });
}

// Operator 5 lands in operators[4], with the name stored as Cp1251 text. With the port closed, the
// same click shows one error box captioned "Error".
TEST_F(OperatorsAndSections, TheOperatorNameGoesWithTheCurrentPasswordAndAFailureShowsTheErrorBox)
{
    Get<QSpinBox>("eOpCode")->setValue(5);
    SetText("Edit4", "Петрова А.");
    Click("Button26");
    EXPECT_TRUE(boxes.empty());
    State([](emu::PrinterState& s) { EXPECT_EQ(s.masterData.operators[4].name, Cp1251("Петрова А.")); });

    form->Device()->port->Close();
    Click("Button26");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].caption, QString("Error"));
    EXPECT_EQ(boxes[0].text, QString("Нет связи с ФП!"));
}

TEST_F(OperatorsAndSections, ADepartmentNameIsWrittenAndReadBackWithItsCounters)
{
    // Operator numbers go up to 24, and department numbers start at 1. Department 3 is written to
    // departments[2] as one item: "3," followed by both lines joined by a newline.
    EXPECT_EQ(Get<QSpinBox>("eOpCode")->maximum(), 24);
    EXPECT_EQ(Get<QSpinBox>("edtDepotNum")->minimum(), 1);
    Get<QSpinBox>("edtDepotNum")->setValue(3);
    SetText("edtDepName1", "Бакалея");
    SetText("edtDepName2", "Крупы и мука");
    size_t mark = Mark();
    Click("Button52");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(DataSince(mark), std::vector<std::string>{"3," + Cp1251("Бакалея\nКрупы и мука")});
    // The counters are set directly in the emulator so the read-back box can be checked.
    // receiptSum 1234 is shown as 12.34, in hundredths.
    State([](emu::PrinterState& s) {
        EXPECT_EQ(s.masterData.departments[2].line1, Cp1251("Бакалея"));
        s.masterData.departments[2].salesCount = 4;
        s.masterData.departments[2].receiptSum = 1234;
        s.masterData.departments[2].totalSales = 7;
    });

    // The fields are cleared first, so the names seen afterwards must have come from the printer.
    SetText("edtDepName1", "");
    SetText("edtDepName2", "");
    Click("Button53");
    EXPECT_EQ(Get<QLineEdit>("edtDepName1")->text(), QString("Бакалея"));
    EXPECT_EQ(Get<QLineEdit>("edtDepName2")->text(), QString("Крупы и мука"));
    EXPECT_EQ(Texts(), std::vector<QString>{"Количество продаж в секции: 4\nRecSum: 12.34\nTotSales: 7\n"
                                            "Строка 1: Бакалея\nСтрока 2: Крупы и мука\n"});
}

// A failed read shows the no-link box and leaves the typed name in place.
TEST_F(OperatorsAndSections, AFailedDepartmentReadLeavesTheNamesAsTheyWere)
{
    SetText("edtDepName1", "как было");
    form->Device()->port->Close();
    Click("Button53");
    EXPECT_EQ(Texts(), std::vector<QString>{"Нет связи с ФП!"});
    EXPECT_EQ(Get<QLineEdit>("edtDepName1")->text(), QString("как было"));
    ScreenshotOfTab("TabSheet1");
}

}  // namespace
