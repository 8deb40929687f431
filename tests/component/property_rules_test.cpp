// The get and set rules of the property table, on a component that no printer answers.
#include <gtest/gtest.h>

#include "cvexo_1c.h"
#include "initialised_component.h"
#include "ole/oleauto.h"
#include "tk530kz1c.h"
#include "variant_values.h"

namespace {

// Reads and writes properties through the extender by the index found for a name, so English and
// Russian names reach the same row. Every call is expected to return S_OK, even where the value is
// then ignored.
class PropertyRules : public InitialisedComponent {
protected:
    // The caller owns the returned VARIANT and has to clear it when it holds a string.
    VARIANT Read(const char16_t* name)
    {
        VARIANT value;
        VariantInit(&value);
        EXPECT_EQ(extender->GetPropVal(Cvexo_1c::FindPropertyIndex(name), &value), S_OK) << Text(name);
        return value;
    }
    // Takes the value by copy and clears it after SetPropVal, so callers pass a freshly built
    // variant and never free it themselves.
    void Write(const char16_t* name, VARIANT value)
    {
        EXPECT_EQ(extender->SetPropVal(Cvexo_1c::FindPropertyIndex(name), &value), S_OK);
        VariantClear(&value);
    }
    // Narrows each UTF-16 unit to one char for failure messages only; Cyrillic names print as
    // meaningless bytes.
    static std::string Text(const char16_t* name)
    {
        std::string text;
        for (; *name; ++name) text.push_back(static_cast<char>(*name));
        return text;
    }
    static VARIANT Bstr(const std::u16string& v)
    {
        return MakeVariant(VT_BSTR, [&](VARIANT& x) { x.bstrVal = AllocBstr(v); });
    }
    // Consumes its argument: the text is copied out before VariantClear frees the string.
    static std::u16string TakeText(VARIANT value)
    {
        EXPECT_EQ(value.vt, VT_BSTR);
        std::u16string text = BstrText(value.bstrVal);
        VariantClear(&value);
        return text;
    }
};

// Discount is checked only for its type, VT_R8, not for its value.
TEST_F(PropertyRules, DefaultsAfterInit)
{
    const struct {
        const char16_t* name;
        LONG value;
    } ints[] = {{u"ComNumber", 1},        {u"BaudRate", 115200},  {u"UseReceiptRibbon", 1},
                {u"UseJournalRibbon", 1}, {u"OperatorNumber", 1}, {u"StringQuantity", 5},
                {u"Department", 0},       {u"Absolute", 0},       {u"OpenCheck", 0},
                {u"LDCount", 0},          {u"Items", 0},          {u"StringNumber", 0}};
    for (const auto& c : ints) {
        const VARIANT value = Read(c.name);
        EXPECT_EQ(value.vt, VT_I4) << Text(c.name);
        EXPECT_EQ(value.lVal, c.value) << Text(c.name);
    }
    EXPECT_EQ(TakeText(Read(u"PayMode")), u"P");
    EXPECT_EQ(TakeText(Read(u"BarCode")), u"");
    EXPECT_EQ(Read(u"Discount").vt, VT_R8);
}

// Each of these rows accepts the write with S_OK yet reads back the empty or zero value of its
// type.
TEST_F(PropertyRules, DeclaredRowsReadAsNothingAndIgnoreWrites)
{
    Write(u"DataBlock", Bstr(u"x"));
    EXPECT_EQ(TakeText(Read(u"DataBlock")), u"");
    Write(u"BatteryVoltage", DoubleVariant(3.3));
    const VARIANT real = Read(u"BatteryVoltage");
    EXPECT_EQ(real.vt, VT_R8);
    EXPECT_EQ(real.dblVal, 0.0);
    Write(u"CutType", LongVariant(1));
    const VARIANT flag = Read(u"CutType");
    EXPECT_EQ(flag.vt, VT_I4);
    EXPECT_EQ(flag.lVal, 0);
    Write(u"DeviceCode", LongVariant(4));
    EXPECT_EQ(Read(u"DeviceCode").lVal, 0);
}

// Change is reported as not writable, yet a write through its Russian name is stored, converted
// from long 5 to double 5.0.
TEST_F(PropertyRules, WritesFollowTheBindingNotTheAccessFlag)
{
    BOOL writable = TRUE;
    EXPECT_EQ(extender->IsPropWritable(Cvexo_1c::FindPropertyIndex(u"Change"), &writable), S_OK);
    EXPECT_EQ(writable, FALSE);
    Write(u"Сдача", LongVariant(5));
    const VARIANT change = Read(u"Change");
    EXPECT_EQ(change.vt, VT_R8);
    EXPECT_EQ(change.dblVal, 5.0);
    // A getter-only row ignores writes.
    Write(u"LDCount", LongVariant(9));
    EXPECT_EQ(Read(u"LDCount").lVal, 0);
}

// Each write goes through one name and is read back through the other name or the same one. A line
// feed in the text to print becomes a blank while a carriage return is kept, and "123456.789"
// keeps all nine digits, so the price is held as a double.
TEST_F(PropertyRules, ConversionsOnWrite)
{
    Write(u"Department", Bstr(u"12"));
    EXPECT_EQ(Read(u"Отдел").lVal, 12);
    Write(u"UseJournalRibbon", DoubleVariant(1.0));
    EXPECT_EQ(Read(u"UseJournalRibbon").lVal, 1);
    Write(u"UseReceiptRibbon", LongVariant(0));
    EXPECT_EQ(Read(u"UseReceiptRibbon").lVal, 0);
    Write(u"StringForPrinting", Bstr(u"a\nb\rc"));
    EXPECT_EQ(TakeText(Read(u"StringForPrinting")), u"a b\rc");
    Write(u"Price", Bstr(u"123456.789"));
    EXPECT_DOUBLE_EQ(Read(u"Цена").dblVal, 123456.789);
    Write(u"Quantity", LongVariant(3));
    EXPECT_DOUBLE_EQ(Read(u"Количество").dblVal, 3.0);
    Write(u"Пароль", LongVariant(6284));
    EXPECT_EQ(TakeText(Read(u"Password")), u"6284");
    Write(u"RNN", Bstr(u"Касса №1"));
    EXPECT_EQ(TakeText(Read(u"РНН")), u"Касса №1");
    Write(u"BaudRate", LongVariant(9600));
    EXPECT_EQ(Read(u"СкоростьОбмена").lVal, 9600);
}

TEST_F(PropertyRules, ResultCodeOfAComponentWithoutAPrinter)
{
    // Reading the document number asks the printer; none answers.
    EXPECT_EQ(Read(u"DocumentNumber").lVal, 0);
    // The failed read leaves 103 in ResultCode and the matching description text.
    EXPECT_EQ(Read(u"ResultCode").lVal, 103);
    EXPECT_EQ(TakeText(Read(u"ResultCodeDescription")), u"Нет связи с ФП!");
}

// Date and Time are written first so the test can see that GetECRStatus, which returns 103 here,
// leaves them as they were; CallAsFunc gets no parameter array.
TEST_F(PropertyRules, TheStatusQueryKeepsTheClockTextsWhenTheClockCannotBeRead)
{
    Write(u"Date", Bstr(u"01-02-03"));
    Write(u"Time", Bstr(u"04:05:06"));
    LONG method = Cvexo_1c::FindMethodIndex(u"GetECRStatus");
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(extender->CallAsFunc(method, &result, nullptr), S_OK);
    EXPECT_EQ(result.lVal, 103);
    EXPECT_EQ(TakeText(Read(u"Date")), u"01-02-03");
    EXPECT_EQ(TakeText(Read(u"Time")), u"04:05:06");
}

}  // namespace
