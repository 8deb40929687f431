// IDispatch by name where there is no OLE runtime, on a test double that
// records what reaches its vtable functions.

#include <gtest/gtest.h>

#include <string>

#include "ivexo_1c_dispatch.h"
#include "ivexo_1c_not_implemented.h"
#include "variant_values.h"

namespace {

// Test double: the four IDispatch functions forward to the shared Ivexo1c helpers, so those
// helpers are what these tests exercise. Members not overridden here come from
// Ivexo1cNotImplemented.
class Recorder : public Ivexo1cNotImplemented {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The object lives in the fixture, so AddRef and Release do no counting.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // The last test expects 0 here.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = Ivexo1cTypeInfoCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        return Ivexo1cTypeInfo(index, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return Ivexo1cIdsOfNames(names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argumentError) override
    {
        // Passes this, so the helper calls the member functions through this object's vtable.
        return Ivexo1cInvoke(this, iid, member, flags, params, result, exception, argumentError);
    }

    HRESULT STDMETHODCALLTYPE get_Price(DOUBLE* value) override
    {
        *value = price;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Price(DOUBLE value) override
    {
        price = value;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Absolute(BYTE value) override
    {
        absolute = value;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_StringForPrinting(BSTR value) override
    {
        text = BstrText(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ResultCode(LONG* value) override
    {
        *value = 103;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ResultCodeDescription(BSTR* value) override
    {
        *value = AllocBstr(u"Нет связи с ФП!");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE FrType(LONG* number, BSTR* name) override
    {
        // Reads the in value and writes the out value, so both directions of a pointer parameter
        // can be observed.
        frTypeNumber = *number;
        *name = AllocBstr(u"TK1050");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE FindNextDevice(LONG* com, LONG* speed) override
    {
        *com += 3;
        *speed = 7;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE CloseCheck(BSTR line, DOUBLE sum) override
    {
        text = BstrText(line);
        closeSum = sum;
        return S_OK;
    }
    // S_FALSE is a success code, which Invoke is expected to report as S_OK.
    HRESULT STDMETHODCALLTYPE Connected() override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE Beep() override
    {
        ++beeps;
        return S_OK;
    }

    double price = 0;
    // -1 marks "never set" for absolute and frTypeNumber.
    int absolute = -1;
    std::u16string text;
    LONG frTypeNumber = -1;
    double closeSum = 0;
    int beeps = 0;
};

class NameDispatch : public ::testing::Test {
protected:
    // Resolves one name. On failure the message shows the name's first three units, each narrowed
    // to char.
    DISPID Id(const char16_t* name)
    {
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        DISPID id = 12345;
        EXPECT_EQ(object.GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << std::string(name, name + 3);
        return id;
    }
    // Arguments come last first, as DISPPARAMS orders them. A put also carries the single named
    // DISPID_PROPERTYPUT that the protocol requires. argumentError is reset to 99 so a test can
    // see whether Invoke wrote it.
    HRESULT Call(const char16_t* name, WORD flags, std::vector<VARIANT> argsLastFirst, VARIANT* result = nullptr)
    {
        DISPID putId = DISPID_PROPERTYPUT;
        DISPPARAMS params{argsLastFirst.data(), flags == DISPATCH_PROPERTYPUT ? &putId : nullptr,
                          static_cast<UINT>(argsLastFirst.size()), flags == DISPATCH_PROPERTYPUT ? 1u : 0u};
        argumentError = 99;
        return object.Invoke(Id(name), IID_NULL, 0, flags, &params, result, &exception, &argumentError);
    }
    Recorder object;
    EXCEPINFO exception{};
    UINT argumentError = 0;
};

TEST_F(NameDispatch, FindsNamesWithoutRegardToCase)
{
    // Case is ignored in both directions: "PRICE" and "resultcode" resolve.
    EXPECT_EQ(Id(u"Price"), 131);
    EXPECT_EQ(Id(u"PRICE"), 131);
    EXPECT_EQ(Id(u"resultcode"), 134);
    EXPECT_EQ(Id(u"DeleteDocNumber"), 200);
    EXPECT_EQ(Id(u"FindNextDevice"), 12);

    // When every name is unknown, each id is set to DISPID_UNKNOWN and the call returns
    // DISP_E_UNKNOWNNAME.
    LPOLESTR unknown[] = {const_cast<LPOLESTR>(u"Prices"), const_cast<LPOLESTR>(u"x")};
    DISPID ids[2] = {7, 7};
    EXPECT_EQ(object.GetIDsOfNames(IID_NULL, unknown, 2, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
    EXPECT_EQ(ids[1], DISPID_UNKNOWN);

    // Names after the first are parameter names, which are not resolved. The member id is still
    // filled in (44), the parameter gets DISPID_UNKNOWN, and the whole call reports
    // DISP_E_UNKNOWNNAME.
    LPOLESTR withParameter[] = {const_cast<LPOLESTR>(u"CloseCheck"), const_cast<LPOLESTR>(u"Summ")};
    EXPECT_EQ(object.GetIDsOfNames(IID_NULL, withParameter, 2, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], 44);
    EXPECT_EQ(ids[1], DISPID_UNKNOWN);
    EXPECT_EQ(object.GetIDsOfNames(IID_NULL, nullptr, 1, 0, ids), E_POINTER);
}

TEST_F(NameDispatch, PutsAndGetsPropertiesConvertingTheValue)
{
    EXPECT_EQ(Call(u"Price", DISPATCH_PROPERTYPUT, {DoubleVariant(12.75)}), S_OK);
    EXPECT_EQ(object.price, 12.75);
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(Call(u"Price", DISPATCH_PROPERTYGET, {}, &result), S_OK);
    EXPECT_EQ(result.vt, VT_R8);
    EXPECT_EQ(result.dblVal, 12.75);

    // Put arguments are converted to the property's type: LONG 4 becomes 4.0, and the text "310.5"
    // becomes 310.5.
    EXPECT_EQ(Call(u"Price", DISPATCH_PROPERTYPUT, {LongVariant(4)}), S_OK);
    EXPECT_EQ(object.price, 4.0);
    BSTR number = AllocBstr(u"310.5");
    // The test keeps ownership of the BSTR and frees it itself after the call.
    EXPECT_EQ(Call(u"Price", DISPATCH_PROPERTYPUT, {BorrowedText(number)}), S_OK);
    EXPECT_EQ(object.price, 310.5);
    SysFreeString(number);

    EXPECT_EQ(Call(u"Absolute", DISPATCH_PROPERTYPUT, {LongVariant(2)}), S_OK);
    EXPECT_EQ(object.absolute, 2);

    BSTR line = AllocBstr(u"Хлеб\nбелый");
    EXPECT_EQ(Call(u"StringForPrinting", DISPATCH_PROPERTYPUT, {BorrowedText(line)}), S_OK);
    EXPECT_EQ(object.text, u"Хлеб\nбелый");
    SysFreeString(line);

    // Scripts ask for a property as method and get at once.
    EXPECT_EQ(Call(u"ResultCode", DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &result), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 103);
    EXPECT_EQ(Call(u"ResultCodeDescription", DISPATCH_PROPERTYGET, {}, &result), S_OK);
    EXPECT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(BstrText(result.bstrVal), u"Нет связи с ФП!");
    // result is reused for every get; only the last one holds a BSTR, so a single clear at the end
    // frees it.
    VariantClear(&result);
}

TEST_F(NameDispatch, ReadOnlyPropertyHasNoPut)
{
    // Read-only properties and methods have no put. The method is not run either, so beeps stays
    // 0.
    EXPECT_EQ(Call(u"ResultCode", DISPATCH_PROPERTYPUT, {LongVariant(5)}), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Call(u"SessionSec", DISPATCH_PROPERTYPUT, {LongVariant(5)}), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Call(u"Beep", DISPATCH_PROPERTYPUT, {LongVariant(5)}), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(object.beeps, 0);
}

TEST_F(NameDispatch, CallsMethodsWithTheirArgumentsInOrder)
{
    BSTR line = AllocBstr(u"Спасибо");
    // Last first, so {sum, line} calls CloseCheck(line, sum).
    EXPECT_EQ(Call(u"CloseCheck", DISPATCH_METHOD, {DoubleVariant(1500.25), BorrowedText(line)}), S_OK);
    EXPECT_EQ(object.text, u"Спасибо");
    EXPECT_EQ(object.closeSum, 1500.25);
    SysFreeString(line);

    EXPECT_EQ(Call(u"Beep", DISPATCH_METHOD, {}), S_OK);
    EXPECT_EQ(object.beeps, 1);
    // A success code of the function is a successful call.
    EXPECT_EQ(Call(u"Connected", DISPATCH_METHOD, {}), S_OK);
}

TEST_F(NameDispatch, PointerParametersReachTheCallersVariables)
{
    LONG number = 2;
    BSTR name = nullptr;
    VARIANT args[2];
    VariantInit(&args[0]);
    VariantInit(&args[1]);
    // args[1] is the first parameter, number, because of the reversed order.
    args[1].vt = VT_BYREF | VT_I4;
    args[1].plVal = &number;
    args[0].vt = VT_BYREF | VT_BSTR;
    args[0].pbstrVal = &name;
    EXPECT_EQ(Call(u"FrType", DISPATCH_METHOD, {args[0], args[1]}), S_OK);
    EXPECT_EQ(object.frTypeNumber, 2);
    EXPECT_EQ(BstrText(name), u"TK1050");
    SysFreeString(name);

    // A script's variables come as references to variants of any number type.
    VARIANT com, speed;
    VariantInit(&com);
    VariantInit(&speed);
    com.vt = VT_I2;
    com.iVal = 4;
    speed.vt = VT_R8;
    speed.dblVal = 5;
    VARIANT refs[2];
    refs[1].vt = VT_BYREF | VT_VARIANT;
    refs[1].pvarVal = &com;
    refs[0].vt = VT_BYREF | VT_VARIANT;
    refs[0].pvarVal = &speed;
    EXPECT_EQ(Call(u"FindNextDevice", DISPATCH_METHOD, {refs[0], refs[1]}), S_OK);
    EXPECT_EQ(com.vt, VT_I4);
    EXPECT_EQ(com.lVal, 7);
    EXPECT_EQ(speed.vt, VT_I4);
    EXPECT_EQ(speed.lVal, 7);
}

TEST_F(NameDispatch, BadCallsGiveTheStandardErrors)
{
    // Wrong counts: one argument for two parameters, one for none, and one for a get.
    EXPECT_EQ(Call(u"CloseCheck", DISPATCH_METHOD, {DoubleVariant(1)}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Call(u"Beep", DISPATCH_METHOD, {LongVariant(1)}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Call(u"Price", DISPATCH_PROPERTYGET, {LongVariant(1)}), DISP_E_BADPARAMCOUNT);

    VARIANT empty;
    VariantInit(&empty);
    BSTR line = AllocBstr(u"x");
    // The empty variant stands in Summ's place, and Summ is declared second; the test expects 1 in
    // argumentError.
    EXPECT_EQ(Call(u"CloseCheck", DISPATCH_METHOD, {empty, BorrowedText(line)}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argumentError, 1u);
    SysFreeString(line);

    // A failure of the function itself comes back as an exception.
    EXPECT_EQ(Call(u"Test", DISPATCH_METHOD, {}), DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, E_NOTIMPL);

    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // An unknown DISPID gives DISP_E_MEMBERNOTFOUND, a null object gives E_POINTER, and a named
    // argument on a method gives DISP_E_NONAMEDARGS. Null exception and argument-error pointers
    // are accepted.
    EXPECT_EQ(object.Invoke(999, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Ivexo1cInvoke(nullptr, IID_NULL, 28, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), E_POINTER);
    DISPID named = 0;
    VARIANT argument = LongVariant(1);
    DISPPARAMS withNamed{&argument, &named, 1, 1};
    EXPECT_EQ(object.Invoke(28, IID_NULL, 0, DISPATCH_METHOD, &withNamed, nullptr, nullptr, nullptr),
              DISP_E_NONAMEDARGS);
    UINT count = 5;
    // count starts at 5 so the test can see it overwritten with 0.
    EXPECT_EQ(object.GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
}

}  // namespace
