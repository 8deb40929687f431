/*
 * Runs the same two-line cash receipt against the Ivexo_1c component two ways: through its vtable
 * methods, and by name through IDispatch. It also checks two rules of by-name property puts. Each
 * receipt step is followed by a ResultCode read, which must be 0. ByName wraps the IDispatch
 * calls: it looks up the DISPID on every call, builds DISPPARAMS from an argument list given last
 * to first, and adds the DISPID_PROPERTYPUT named argument for puts. Text allocates the BSTRs,
 * which the callers free or clear.
 */
#include "dual_receipt.h"

#include "variant_values.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// The 500.00 paid minus the 301.00 and 99.90 sold, about 99.10. It is written as the same double
// expression so that EXPECT_DOUBLE_EQ compares like with like.
constexpr double kChange = 500.00 - 150.50 * 2 - 99.90;

BSTR Text(const char16_t* text) { return SysAllocString(UnitsToOle(text)); }

LONG ResultCode(Ivexo_1c& dual)
{
    // Starts at -1, so a failed get reads as a nonzero code.
    LONG code = -1;
    EXPECT_EQ(dual.get_ResultCode(&code), S_OK);
    return code;
}

void PutText(Ivexo_1c& dual, HRESULT (STDMETHODCALLTYPE Ivexo_1c::*put)(BSTR), const char16_t* value)
{
    BSTR text = Text(value);
    EXPECT_EQ((dual.*put)(text), S_OK);
    SysFreeString(text);
}

void SellEarlyBound(Ivexo_1c& dual, const char16_t* name, double price, double quantity)
{
    PutText(dual, &Ivexo_1c::put_StringForPrinting, name);
    EXPECT_EQ(dual.put_Price(price), S_OK);
    EXPECT_EQ(dual.put_Quantity(quantity), S_OK);
    EXPECT_EQ(dual.Sale(), S_OK);
    EXPECT_EQ(ResultCode(dual), 0);
}

// Calls by name through IDispatch.
class ByName {
public:
    explicit ByName(IDispatch& dispatch) : dispatch_(dispatch) { }

    DISPID Id(const char16_t* name)
    {
        // GetIDsOfNames takes a non-const name array, hence the cast.
        LPOLESTR names[] = {const_cast<LPOLESTR>(UnitsToOle(name))};
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(dispatch_.GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
        return id;
    }
    HRESULT Invoke(const char16_t* name, WORD flags, std::vector<VARIANT> argsLastFirst, VARIANT* result)
    {
        DISPID putId = DISPID_PROPERTYPUT;
        const bool put = flags == DISPATCH_PROPERTYPUT;
        // IDispatch takes the arguments last to first. A put needs exactly one named argument,
        // DISPID_PROPERTYPUT, naming the value; other calls pass no named arguments.
        DISPPARAMS params{argsLastFirst.empty() ? nullptr : argsLastFirst.data(), put ? &putId : nullptr,
                          static_cast<UINT>(argsLastFirst.size()), put ? 1u : 0u};
        EXCEPINFO exception{};
        UINT argumentError = 0;
        return dispatch_.Invoke(Id(name), IID_NULL, 0, flags, &params, result, &exception, &argumentError);
    }
    void Put(const char16_t* name, VARIANT value)
    {
        EXPECT_EQ(Invoke(name, DISPATCH_PROPERTYPUT, {value}, nullptr), S_OK);
        // Put clears the value it was given, so its caller must not clear or reuse that value.
        VariantClear(&value);
    }
    VARIANT Get(const char16_t* name)
    {
        // Get hands back the VARIANT uncleared, and the caller clears any BSTR in it, as with
        // description below.
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(Invoke(name, DISPATCH_PROPERTYGET, {}, &result), S_OK);
        return result;
    }
    void Call(const char16_t* name, std::vector<VARIANT> argsLastFirst = {})
    {
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(Invoke(name, DISPATCH_METHOD, argsLastFirst, &result), S_OK);
        VariantClear(&result);
        // The name is streamed as its first four UTF-16 units cut to bytes, so every name passed
        // to Call must have at least four units.
        EXPECT_EQ(ResultCode(), 0) << std::string(name, name + 4);
    }
    LONG ResultCode()
    {
        VARIANT code = Get(u"ResultCode");
        EXPECT_EQ(code.vt, VT_I4);
        return code.lVal;
    }

private:
    IDispatch& dispatch_;
};

VARIANT String(const char16_t* value) { return BorrowedText(Text(value)); }

}  // namespace

void RunReceiptEarlyBound(Ivexo_1c& dual, int com)
{
    EXPECT_EQ(dual.Init(), S_OK);
    EXPECT_EQ(dual.put_ComNumber(com), S_OK);
    EXPECT_EQ(dual.Connect(), S_OK);
    // ASSERT stops the run here: without a connection, the rest of the receipt has nothing to talk
    // to.
    ASSERT_EQ(ResultCode(dual), 0);
    EXPECT_EQ(dual.Connected(), S_OK);
    EXPECT_EQ(dual.put_OperatorNumber(1), S_OK);
    PutText(dual, &Ivexo_1c::put_Password, u"6284");
    EXPECT_EQ(dual.put_Department(1), S_OK);
    EXPECT_EQ(dual.put_Tax1(12), S_OK);
    EXPECT_EQ(dual.OpenCheck(), S_OK);
    ASSERT_EQ(ResultCode(dual), 0);
    SellEarlyBound(dual, u"Молоко", 150.50, 2);
    SellEarlyBound(dual, u"Хлеб", 99.90, 1);
    BSTR empty = Text(u"");
    EXPECT_EQ(dual.CloseCheck(empty, 500.00), S_OK);
    SysFreeString(empty);
    EXPECT_EQ(ResultCode(dual), 0);
    DOUBLE change = 0;
    EXPECT_EQ(dual.get_Change(&change), S_OK);
    EXPECT_DOUBLE_EQ(change, kChange);
    BSTR description = nullptr;
    EXPECT_EQ(dual.get_ResultCodeDescription(&description), S_OK);
    EXPECT_EQ(BstrText(description), u"OK");
    SysFreeString(description);
    EXPECT_EQ(dual.Disconnect(), S_OK);
}

void RunReceiptByName(IDispatch& dispatch, int com)
{
    ByName client(dispatch);
    VARIANT ignored;
    VariantInit(&ignored);
    // Init and Disconnect go through Invoke directly rather than through Call, so no result code
    // is checked for them.
    EXPECT_EQ(client.Invoke(u"Init", DISPATCH_METHOD, {}, &ignored), S_OK);
    client.Put(u"ComNumber", LongVariant(com));
    client.Call(u"Connect");
    client.Put(u"OperatorNumber", LongVariant(1));
    client.Put(u"Password", String(u"6284"));
    client.Put(u"Department", LongVariant(1));
    client.Put(u"Tax1", DoubleVariant(12));
    client.Call(u"OpenCheck");
    for (const auto& [name, price, quantity] : {std::tuple{u"Молоко", 150.50, 2.0}, std::tuple{u"Хлеб", 99.90, 1.0}}) {
        client.Put(u"StringForPrinting", String(name));
        client.Put(u"Price", DoubleVariant(price));
        client.Put(u"Quantity", DoubleVariant(quantity));
        client.Call(u"Sale");
    }
    VARIANT text = String(u"");
    // Because arguments go last to first, CloseCheck receives the empty text and then 500.00,
    // matching the early-bound CloseCheck(empty, 500.00). Call does not clear its arguments, so
    // the text is cleared afterwards.
    client.Call(u"CloseCheck", {DoubleVariant(500.00), text});
    VariantClear(&text);
    VARIANT change = client.Get(u"Change");
    EXPECT_EQ(change.vt, VT_R8);
    EXPECT_DOUBLE_EQ(change.dblVal, kChange);
    VARIANT description = client.Get(u"ResultCodeDescription");
    EXPECT_EQ(description.vt, VT_BSTR);
    EXPECT_EQ(BstrText(description.bstrVal), u"OK");
    VariantClear(&description);
    // Disconnecting leaves no printer to report OK.
    EXPECT_EQ(client.Invoke(u"Disconnect", DISPATCH_METHOD, {}, &ignored), S_OK);
}

void ExpectReadOnlyPutRefused(IDispatch& dispatch)
{
    ByName client(dispatch);
    for (const char16_t* name : {u"ResultCode", u"ResultCodeDescription", u"Change", u"SessionSec"}) {
        VARIANT value = LongVariant(5);
        // The message cuts the name to six units, and each of the four names has at least six.
        EXPECT_EQ(client.Invoke(name, DISPATCH_PROPERTYPUT, {value}, nullptr), DISP_E_MEMBERNOTFOUND)
            << std::string(name, name + 6);
    }
}

void ExpectNumberTextPutsChecked(IDispatch& dispatch)
{
    ByName client(dispatch);
    // Known values are set first, so each refused put can be seen to leave its property unchanged.
    client.Put(u"Price", DoubleVariant(7.25));
    client.Put(u"Department", LongVariant(4));
    // Each text is tried on both the double property and the long property. Trailing letters and
    // an empty text are refused as well.
    for (const char16_t* text : {u"12,50", u"abc", u"", u"12abc"}) {
        for (const char16_t* name : {u"Price", u"Department"}) {
            VARIANT value = String(text);
            EXPECT_EQ(client.Invoke(name, DISPATCH_PROPERTYPUT, {value}, nullptr), DISP_E_TYPEMISMATCH);
            VariantClear(&value);
        }
    }
    VARIANT price = client.Get(u"Price");
    EXPECT_EQ(price.dblVal, 7.25);
    VARIANT department = client.Get(u"Department");
    EXPECT_EQ(department.lVal, 4);
    client.Put(u"Price", String(u" 12.50 "));
    price = client.Get(u"Price");
    EXPECT_EQ(price.dblVal, 12.5);
    client.Put(u"Department", String(u"3"));
    department = client.Get(u"Department");
    EXPECT_EQ(department.lVal, 3);
}
