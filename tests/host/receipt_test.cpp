// Receipts, returns and the closing parameters, driven by names as a 1C module does.
#include "component_fixture.h"

#include <limits>

namespace {

constexpr uint8_t kSaleCommand = 0x31;
constexpr uint8_t kTotalCommand = 0x35;
constexpr uint8_t kCloseCommand = 0x38;

// Builds a value whose type is VT_NULL, which the closing cases use as a null parameter.
HostValue Null()
{
    HostValue value;
    value.type = VT_NULL;
    return value;
}

using Receipts = ComponentFixture;

TEST_F(Receipts, AWholeReceiptByRussianNames)
{
    OpenReceipt();
    host->Set(u"Налог1", HostValue::Real(12));
    Sell(u"Продажа", u"Молоко", 150.5, 2);
    EXPECT_EQ(host->Get(u"КодОшибки").integer, 0);
    // The price is sent with two decimals and the quantity with three, joined by '*'.
    EXPECT_EQ(LastDataOf(kSaleCommand), Cp1251(u"Молоко") + "\t1\t\xC0"
                                                            "150.50*2.000");
    Sell(u"Продажа", u"Хлеб", 99.9, 1);
    EXPECT_EQ(host->Call(u"ЗакрытьЧек", {HostValue::Text(u""), HostValue::Real(500)}), 0);
    EXPECT_EQ(LastDataOf(kTotalCommand), "\n\tP+500.00");

    const HostValue code = host->Get(u"КодОшибки");
    EXPECT_EQ(code.type, VT_I4);
    EXPECT_EQ(code.integer, 0);
    EXPECT_EQ(host->Get(u"ОписаниеКодаОшибки").text, u"OK");
    const HostValue change = host->Get(u"Сдача");
    EXPECT_EQ(change.type, VT_R8);
    // 150.5 × 2 + 99.9 = 400.9 is due and 500 is paid, so the change is 99.1, returned as a real
    // (VT_R8).
    EXPECT_DOUBLE_EQ(change.real, 99.1);
    EXPECT_EQ(host->Call(u"ПолучитьСтатусФискальнойТранзакции"), 0);
    EXPECT_EQ(host->Get(u"ЧекОткрыт").integer, 0);
}

TEST_F(Receipts, AReturnReceipt)
{
    ASSERT_EQ(Connect(*host), 0);
    host->Set(u"Пароль", HostValue::Text(u"6284"));
    ASSERT_EQ(host->Call(u"ОткрытьЧекВозврата"), 0);
    host->Set(u"Налог2", HostValue::Real(12));
    Sell(u"ВозвратПродажи", u"Kefir", 45.25, 1);
    EXPECT_EQ(host->Get(u"КодОшибки").integer, 0);
    // Unlike the sale lines, the return line carries no "\t1" field between the text and the rest.
    EXPECT_EQ(LastDataOf(kSaleCommand), "Kefir\t\xC1"
                                        "45.25*1.000");
    EXPECT_EQ(host->Call(u"ЗакрытьЧек", {HostValue::Text(u""), HostValue::Real(45.25)}), 0);
    EXPECT_EQ(host->Call(u"GetFiscalTransactionsStatus"), 0);
    EXPECT_EQ(host->Get(u"OpenCheck").integer, 0);
}

TEST_F(Receipts, PurchasesGoNegativeAndSalesPositiveAndThePriceKeepsTheSign)
{
    OpenReceipt();
    Sell(u"Покупка", u"Box", 100, 1);
    // A purchase sends the price negated and also stores the negated price back in Цена. A sale of
    // -100 below sends 100.00, so the sign comes from the operation and not from the value given.
    EXPECT_EQ(LastDataOf(kSaleCommand), "Box\t1\t\xC4-100.00*1.000");
    EXPECT_DOUBLE_EQ(host->Get(u"Цена").real, -100);
    Sell(u"Sale", u"Box", -100, 1);
    EXPECT_EQ(LastDataOf(kSaleCommand), "Box\t1\t\xC4"
                                        "100.00*1.000");
    // Price and Цена name the same property.
    EXPECT_DOUBLE_EQ(host->Get(u"Price").real, 100);
}

TEST_F(Receipts, TheSaleTextIsCutIntoTwoLinesOfThirty)
{
    OpenReceipt();
    // 75 characters: the first 60 are printed, on two lines.
    const std::u16string text = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"
                                u"abcdefghijklmnopqrstuvwxyz4567"
                                u"this is not sent";
    host->Set(u"Налог3", HostValue::Real(5));
    host->Set(u"Скидка", HostValue::Real(10));
    host->Set(u"Абсолютное", HostValue::Int(1));
    host->Set(u"ШтрихКод", HostValue::Text(u"4870001234567"));
    Sell(u"Sale", text, 20, 1.5);
    // The text is split into two lines of 30 characters joined by '\n', and the rest is dropped.
    // An absolute discount of 10 follows the quantity after ';', and the barcode follows after
    // '#'.
    EXPECT_EQ(LastDataOf(kSaleCommand), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\nabcdefghijklmnopqrstuvwxyz4567\t1\t\xC2"
                                        "20.00*1.500;10.00#4870001234567");
}

TEST_F(Receipts, LargeSumsKeepTheirCents)
{
    OpenReceipt();
    // 131072.01 lies just above 2^17, where single precision cannot hold the cents.
    Sell(u"Sale", u"Car", 131072.01, 1);
    // The sum is passed as text here and is parsed into the same two-decimal amount.
    host->Call(u"Total", {HostValue::Text(u"Cash"), HostValue::Text(u"131072.01")});
    EXPECT_EQ(LastDataOf(kTotalCommand), "Cash\n\tP+131072.01");
}

// Closing parameters a host could get wrong: nothing goes to the printer, and the
// result code says the data was refused.
TEST_F(Receipts, ClosingWithoutTwoUsableParametersSendsNothing)
{
    OpenReceipt();
    // The cases are: missing parameters, a sum that is not a number, a comma as the decimal
    // separator, an empty value, a null value, infinity written as text, NaN, and negative
    // infinity. Each one must give 6 without sending anything.
    const std::vector<std::vector<HostValue>> cases = {
        {},
        {HostValue::Text(u"")},
        {HostValue::Text(u""), HostValue::Text(u"five hundred")},
        {HostValue::Text(u""), HostValue::Text(u"12,50")},
        {HostValue::Text(u""), HostValue{}},
        {HostValue{}, Null()},
        {HostValue::Text(u""), HostValue::Text(u" inf")},
        {HostValue::Text(u""), HostValue::Real(std::numeric_limits<double>::quiet_NaN())},
        {Null(), HostValue::Real(-std::numeric_limits<double>::infinity())},
    };
    for (const auto& params : cases) {
        const std::size_t before = emulator.Requests().size();
        for (const char16_t* method : {u"CloseCheck", u"Total"}) {
            EXPECT_EQ(host->Call(method, params), 6) << params.size();
            EXPECT_EQ(host->Get(u"ResultCodeDescription").text, u"Недопустимые данные команды!");
        }
        // The request count is compared over both methods together, so neither of them may send a
        // partial request.
        EXPECT_EQ(emulator.Requests().size(), before) << params.size();
    }
}

// The text goes through the text conversion whatever its type: empty and null are the empty
// text, and the payment is made with an empty first line.
TEST_F(Receipts, AnEmptyOrNullTextPaysWithAnEmptyLine)
{
    OpenReceipt();
    Sell(u"Sale", u"Box", 300, 1);
    struct Case {
        const char16_t* method;
        HostValue text;
        double sum;
        std::string data;
    };
    // The three payments of 100 + 120 + 80 add up to exactly the 300 sold. The first two leave the
    // receipt open and the last one closes it with no change.
    const Case cases[] = {
        {u"Total", HostValue{}, 100, "\n\tP+100.00"},
        {u"Итог", Null(), 120, "\n\tP+120.00"},
        {u"ЗакрытьЧек", Null(), 80, "\n\tP+80.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host->Call(c.method, {c.text, HostValue::Real(c.sum)}), 0) << c.data;
        EXPECT_EQ(LastDataOf(kTotalCommand), c.data);
    }
    // The last one paid the rest and closed the receipt.
    EXPECT_EQ(RequestCommands().back(), kCloseCommand);
    EXPECT_DOUBLE_EQ(host->Get(u"Change").real, 0);
    EXPECT_EQ(host->Call(u"GetFiscalTransactionsStatus"), 0);
    EXPECT_EQ(host->Get(u"OpenCheck").integer, 0);
}

TEST_F(Receipts, AFailingMethodReportsItsCodeAndText)
{
    // No printer: the port was never opened.
    EXPECT_EQ(host->Call(u"ОткрытьЧек"), 103);
    // The code and text of the failure stay readable through the properties after the call
    // returns.
    EXPECT_EQ(host->Get(u"КодОшибки").integer, 103);
    EXPECT_EQ(host->Get(u"ОписаниеКодаОшибки").text, u"Нет связи с ФП!");

    ASSERT_EQ(Connect(*host), 0);
    emulator.SetPaperOut(true);
    host->Set(u"Пароль", HostValue::Text(u"6284"));
    // Once connected, the same open fails for a different reason, 508, which shows that the
    // properties follow the latest failure.
    EXPECT_EQ(host->Call(u"OpenCheck"), 508);
    EXPECT_EQ(host->Get(u"ResultCode").integer, 508);
    EXPECT_EQ(host->Get(u"ResultCodeDescription").text, u"Закончилась лента!");
}

}  // namespace
