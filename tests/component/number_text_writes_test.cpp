// Number properties written as texts: a text that is one number converts, any
// other text is refused and the property keeps its value; numbers are taken as
// they are.
#include <gtest/gtest.h>

#include <string>

#include "cvexo_1c.h"
#include "initialised_component.h"
#include "ivexo_1c_functions.h"
#include "number_put.h"
#include "ole/oleauto.h"
#include "utf8_text.h"
#include "variant_values.h"

namespace {

// Texts that are not one number: "12,50" read as 12 would lose the cents.
const char16_t* const kNotNumbers[] = {u"12,50", u"abc", u"", u"   ", u"12abc", u"1 2", u"inf", u"0x1F"};

// Write resolves the name to a table index and clears the variant after SetPropVal, so any BSTR
// made by Text is freed there.
class NumberTextWrites : public InitialisedComponent {
protected:
    HRESULT Write(const char16_t* name, VARIANT value)
    {
        const HRESULT result = extender->SetPropVal(Cvexo_1c::FindPropertyIndex(name), &value);
        VariantClear(&value);
        return result;
    }
    VARIANT Read(const char16_t* name)
    {
        VARIANT value;
        VariantInit(&value);
        EXPECT_EQ(extender->GetPropVal(Cvexo_1c::FindPropertyIndex(name), &value), S_OK);
        return value;
    }
    static VARIANT Text(const char16_t* text)
    {
        // The variant owns the new BSTR until Write clears it.
        return MakeVariant(VT_BSTR, [&](VARIANT& v) { v.bstrVal = AllocBstr(text); });
    }
    static std::string Narrow(const char16_t* text) { return Utf16ToUtf8(text); }
};

TEST_F(NumberTextWrites, ATextThatIsNotANumberIsRefusedAndTheValueKept)
{
    // Known values are set first, so any refused write that still changed a value would show in
    // the reads.
    ASSERT_EQ(Write(u"Price", DoubleVariant(7.25)), S_OK);
    ASSERT_EQ(Write(u"Количество", DoubleVariant(2.5)), S_OK);
    ASSERT_EQ(Write(u"Department", LongVariant(4)), S_OK);
    ASSERT_EQ(Write(u"LDComNumber", LongVariant(9)), S_OK);
    for (const char16_t* text : kNotNumbers) {
        // The names go through FindPropertyIndex in both Russian and English.
        for (const char16_t* name : {u"Цена", u"Quantity", u"Отдел", u"LDComNumber"})
            EXPECT_EQ(Write(name, Text(text)), DISP_E_TYPEMISMATCH) << Narrow(name) << " <- " << Narrow(text);
    }
    EXPECT_EQ(Read(u"Price").dblVal, 7.25);
    EXPECT_EQ(Read(u"Quantity").dblVal, 2.5);
    EXPECT_EQ(Read(u"Department").lVal, 4);
    EXPECT_EQ(Read(u"LDComNumber").lVal, 9);
}

TEST_F(NumberTextWrites, ATextThatIsOneNumberConvertsAsBefore)
{
    const struct {
        const char16_t* text;
        double real;
        LONG integer;
    } cases[] = {
        {u"12.50", 12.5, 12}, {u" 3 ", 3, 3}, {u"-4", -4, -4}, {u"+0017", 17, 17}, {u"\t131072.01 ", 131072.01, 131072},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Write(u"Price", Text(c.text)), S_OK) << Narrow(c.text);
        EXPECT_EQ(Read(u"Price").dblVal, c.real) << Narrow(c.text);
        EXPECT_EQ(Write(u"Department", Text(c.text)), S_OK) << Narrow(c.text);
        EXPECT_EQ(Read(u"Department").lVal, c.integer) << Narrow(c.text);
    }
}

TEST_F(NumberTextWrites, NumbersAndTheOtherRowsAreTakenAsBefore)
{
    EXPECT_EQ(Write(u"Price", DoubleVariant(12.75)), S_OK);
    EXPECT_EQ(Read(u"Price").dblVal, 12.75);
    EXPECT_EQ(Write(u"Department", DoubleVariant(12.75)), S_OK);
    // A real written to an integer property is truncated toward zero, not rounded: 12.75 gives 12.
    EXPECT_EQ(Read(u"Department").lVal, 12);
    EXPECT_EQ(Write(u"Summ1", LongVariant(40)), S_OK);
    EXPECT_EQ(Read(u"Summ1").dblVal, 40.0);
    VARIANT empty;
    VariantInit(&empty);
    // An empty variant is accepted and reads back as 0.
    EXPECT_EQ(Write(u"Price", empty), S_OK);
    EXPECT_EQ(Read(u"Price").dblVal, 0.0);
    // Texts and flags have no number to check; a row bound to nothing ignores the text.
    EXPECT_EQ(Write(u"RNN", Text(u"12,50")), S_OK);
    EXPECT_EQ(Write(u"UseJournalRibbon", Text(u"abc")), S_OK);
    EXPECT_EQ(Read(u"UseJournalRibbon").lVal, 1);
    EXPECT_EQ(Write(u"DeviceCode", Text(u"abc")), S_OK);
}

// The same rule for a put by name through IDispatch.
TEST_F(NumberTextWrites, APutByNameFollowsTheSameRule)
{
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(extender->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
    // A put by name: the id comes from GetIDsOfNames, and the one argument is named
    // DISPID_PROPERTYPUT. On a refusal, argumentError must point at that single argument, index 0.
    auto put = [&](const char16_t* name, VARIANT value) {
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
        DISPID putId = DISPID_PROPERTYPUT;
        DISPPARAMS params{&value, &putId, 1, 1};
        UINT argumentError = 99;
        const HRESULT result =
            dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, &argumentError);
        if (result == DISP_E_TYPEMISMATCH) {
            EXPECT_EQ(argumentError, 0u);
        }
        // The lambda owns value and clears it after Invoke.
        VariantClear(&value);
        return result;
    };
    ASSERT_EQ(put(u"Price", DoubleVariant(7.25)), S_OK);
    ASSERT_EQ(put(u"Department", LongVariant(4)), S_OK);
    for (const char16_t* text : kNotNumbers) {
        EXPECT_EQ(put(u"Price", Text(text)), DISP_E_TYPEMISMATCH) << Narrow(text);
        EXPECT_EQ(put(u"Department", Text(text)), DISP_E_TYPEMISMATCH) << Narrow(text);
    }
    EXPECT_EQ(Read(u"Price").dblVal, 7.25);
    EXPECT_EQ(Read(u"Department").lVal, 4);
    EXPECT_EQ(put(u"Price", Text(u" 12.50 ")), S_OK);
    EXPECT_EQ(Read(u"Price").dblVal, 12.5);
    EXPECT_EQ(put(u"Department", Text(u"3")), S_OK);
    EXPECT_EQ(Read(u"Department").lVal, 3);
    dispatch->Release();
}

// What the standard dispatch gets on Windows: a text for a number put comes back as the number,
// or as a refusal; anything else is left to it.
TEST(NumberPutValue, ATextForANumberPutBecomesTheNumberOrARefusal)
{
    const DISPID price = 131, department = 109;
    // StringForPrinting's DISPID is taken from the generated list and asserted to exist before it
    // is used.
    const DISPID stringForPrinting = [] {
        for (const Ivexo1cFunction& f : Ivexo1cFunctions())
            if (std::string(f.name) == "StringForPrinting") return f.dispid;
        return DISPID_UNKNOWN;
    }();
    BSTR money = AllocBstr(u" 12.50 ");
    BSTR comma = AllocBstr(u"12,50");
    VARIANT byValue = BorrowedText(money);
    // The same text in three forms: by value, as a BSTR by reference, and as a variant by
    // reference. All of them must yield the same number.
    VARIANT byReference = MakeVariant(VT_BYREF | VT_BSTR, [&](VARIANT& v) { v.pbstrVal = &money; });
    VARIANT inVariant = MakeVariant(VT_BYREF | VT_VARIANT, [&](VARIANT& v) { v.pvarVal = &byValue; });
    VARIANT refused = BorrowedText(comma);
    VARIANT real = DoubleVariant(3.5);
    // One positional argument with no named ids. NumberPutValue either writes the converted number
    // into number or leaves it VT_EMPTY when there is nothing to convert.
    auto check = [](DISPID member, WORD flags, VARIANT& argument, VARIANT& number) {
        DISPPARAMS params{&argument, nullptr, 1, 0};
        return NumberPutValue(member, flags, params, number);
    };
    VARIANT number;
    for (VARIANT* text : {&byValue, &byReference, &inVariant}) {
        EXPECT_EQ(check(price, DISPATCH_PROPERTYPUT, *text, number), S_OK);
        EXPECT_EQ(number.vt, VT_R8);
        EXPECT_EQ(number.dblVal, 12.5);
        // The same text gives 12.5 for the real property and 12 for the integer one.
        EXPECT_EQ(check(department, DISPATCH_PROPERTYPUT, *text, number), S_OK);
        EXPECT_EQ(number.vt, VT_I4);
        EXPECT_EQ(number.lVal, 12);
    }
    EXPECT_EQ(check(price, DISPATCH_PROPERTYPUT, refused, number), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(check(department, DISPATCH_PROPERTYPUT, refused, number), DISP_E_TYPEMISMATCH);
    // Not a text, not a number property, not a put: nothing to do.
    EXPECT_EQ(check(price, DISPATCH_PROPERTYPUT, real, number), S_OK);
    EXPECT_EQ(number.vt, VT_EMPTY);
    ASSERT_NE(stringForPrinting, DISPID_UNKNOWN);
    EXPECT_EQ(check(stringForPrinting, DISPATCH_PROPERTYPUT, refused, number), S_OK);
    EXPECT_EQ(number.vt, VT_EMPTY);
    EXPECT_EQ(check(price, DISPATCH_METHOD | DISPATCH_PROPERTYGET, refused, number), S_OK);
    EXPECT_EQ(number.vt, VT_EMPTY);
    // byValue and byReference still use money, so it is freed only after every check.
    SysFreeString(money);
    SysFreeString(comma);
}

}  // namespace
