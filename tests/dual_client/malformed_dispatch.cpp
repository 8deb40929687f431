/*
 * Drives the Price property through raw IDispatch calls. It first makes name lookups with null
 * arrays, then runs a table of Invoke calls of which only the first is well formed, and finally
 * makes a get that must return that put's value.
 */
#include "malformed_dispatch.h"

#include <gtest/gtest.h>

#include "ivexo_1c.h"
#include "variant_values.h"

namespace {

// Must equal the DISPID that GetIDsOfNames returns for "Price", which is checked below.
constexpr DISPID kPrice = 131;

}  // namespace

void ExpectMalformedDispatchRefused(IDispatch& dispatch)
{
    LPOLESTR names[] = {const_cast<LPOLESTR>(UnitsToOle(u"Price"))};
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(dispatch.GetIDsOfNames(IID_NULL, nullptr, 1, 0, &id), E_POINTER);
    EXPECT_EQ(dispatch.GetIDsOfNames(IID_NULL, names, 1, 0, nullptr), E_POINTER);
    EXPECT_EQ(dispatch.GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, kPrice);

    VARIANT price = DoubleVariant(42.25);
    // Differs from 42.25, so the final read shows whether any refused put changed Price.
    VARIANT refused = DoubleVariant(7.5);
    DISPID putId = DISPID_PROPERTYPUT;
    struct Case {
        const char* what;
        const IID* iid;
        WORD flags;
        DISPPARAMS* params;
        HRESULT expected;
    };
    DISPPARAMS get{nullptr, nullptr, 0, 0};
    DISPPARAMS put{&price, &putId, 1, 1};
    // Each block from here on claims items it does not supply: an argument with a null array, a
    // named argument with a null array, two names for one argument, or a name with no argument.
    DISPPARAMS argumentsMissing{nullptr, nullptr, 1, 0};
    DISPPARAMS putRefused{&refused, &putId, 1, 1};
    DISPPARAMS namesMissing{&refused, nullptr, 1, 1};
    DISPPARAMS moreNamesThanArguments{&refused, &putId, 1, 2};
    DISPPARAMS namesWithoutArguments{nullptr, &putId, 0, 1};
    const Case cases[] = {
        {"put", &IID_NULL, DISPATCH_PROPERTYPUT, &put, S_OK},
        {"put for another interface", &IID_Ivexo_1c, DISPATCH_PROPERTYPUT, &putRefused, DISP_E_UNKNOWNINTERFACE},
        {"get for IDispatch", &IID_IDispatch, DISPATCH_PROPERTYGET, &get, DISP_E_UNKNOWNINTERFACE},
        {"no parameters", &IID_NULL, DISPATCH_PROPERTYGET, nullptr, E_INVALIDARG},
        {"arguments missing", &IID_NULL, DISPATCH_PROPERTYPUT, &argumentsMissing, E_INVALIDARG},
        {"names missing", &IID_NULL, DISPATCH_PROPERTYPUT, &namesMissing, E_INVALIDARG},
        {"more names than arguments", &IID_NULL, DISPATCH_PROPERTYPUT, &moreNamesThanArguments, E_INVALIDARG},
        {"names without arguments", &IID_NULL, DISPATCH_PROPERTYPUT, &namesWithoutArguments, E_INVALIDARG},
    };
    for (const Case& c : cases) {
        EXCEPINFO exception{};
        UINT argumentError = 0;
        // No result pointer is passed. The get with IID_IDispatch expects DISP_E_UNKNOWNINTERFACE
        // rather than a pointer error.
        EXPECT_EQ(dispatch.Invoke(kPrice, *c.iid, 0, c.flags, c.params, nullptr, &exception, &argumentError),
                  c.expected)
            << c.what;
    }

    // Only the well-formed put reached the property.
    VARIANT read;
    VariantInit(&read);
    // This well-formed get passes null for both the exception output and the argument-error
    // output.
    EXPECT_EQ(dispatch.Invoke(kPrice, IID_NULL, 0, DISPATCH_PROPERTYGET, &get, &read, nullptr, nullptr), S_OK);
    EXPECT_EQ(read.vt, VT_R8);
    EXPECT_EQ(read.dblVal, 42.25);
}
