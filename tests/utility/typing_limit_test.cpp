// The length limits of the edits hold what the user types, not what the form computes: a
// computed price or amount is shown and sent whole.
#include "connected_form.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using TypingLimits = ConnectedForm;

TEST_F(TypingLimits, AComputedAmountLongerThanTheLimitIsShownAndPaidWhole)
{
    Get<QCheckBox>("cbDecimal")->setChecked(true);
    Get<QCheckBox>("cbAbs")->setChecked(false);
    SetText("Edit8", "0");
    SetText("Edit7", "81.23");
    SetText("Edit6", "1234567.8");
    // Nine characters may be typed into the price and eleven into the amount paid.
    EXPECT_EQ(Get<QLineEdit>("Edit6")->text(), QString("1234567.80"));
    EXPECT_EQ(Get<QLineEdit>("Edit9")->text(), QString("100283942.39"));

    Get<QPlainTextEdit>("Memo1")->setPlainText("ТОО Ромашка\nг. Алматы");
    Click("Button15");
    Click("Button29");
    const size_t mark = Mark();
    Click("Button32");
    const auto data = DataSince(mark);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0], Cp1251("Текст Строка 1\nТекст Строка 2\tP+100283942.39"));
}

TEST_F(TypingLimits, TypingStopsAtTheLimitAndAnOverLongTextMayOnlyShrink)
{
    const struct {
        const char* edit;
        int limit;
    } kCases[] = {{"Edit9", 11}, {"Edit10", 36}, {"Edit11", 36}};
    for (const auto& c : kCases) {
        auto* edit = Get<QLineEdit>(c.edit);
        edit->clear();
        QTest::keyClicks(edit, QString(c.limit - 1, QChar(u'7')));
        QTest::keyClick(edit, Qt::Key_8);
        EXPECT_EQ(edit->text(), QString(c.limit - 1, QChar(u'7')) + "8") << c.edit << ": the last one that fits";
        QTest::keyClick(edit, Qt::Key_9);
        EXPECT_EQ(edit->text().size(), c.limit) << c.edit << ": one more is refused";
    }

    // The amount the form computed is two characters over the limit of "Опллата:".
    Get<QCheckBox>("cbDecimal")->setChecked(true);
    SetText("Edit8", "0");
    SetText("Edit7", "1000");
    SetText("Edit6", "9876543");
    auto* paid = Get<QLineEdit>("Edit9");
    ASSERT_EQ(paid->text(), QString("9876543000.00"));
    paid->end(false);
    QTest::keyClick(paid, Qt::Key_1);
    EXPECT_EQ(paid->text(), QString("9876543000.00")) << "no longer";
    QTest::keyClick(paid, Qt::Key_Backspace);
    EXPECT_EQ(paid->text(), QString("9876543000.0")) << "shorter, still over the limit";
    QTest::keyClick(paid, Qt::Key_5);
    EXPECT_EQ(paid->text(), QString("9876543000.0")) << "no longer again";
    QTest::keyClick(paid, Qt::Key_Backspace);
    QTest::keyClick(paid, Qt::Key_Backspace);
    QTest::keyClick(paid, Qt::Key_5);
    EXPECT_EQ(paid->text(), QString("98765430005")) << "typed up to the limit";
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
