#include "number_put.h"

#include "ivexo_1c_functions.h"
#include "value_conversions.h"

namespace {

// The value type of the put of `member`, or VT_EMPTY when it has none.
VARTYPE PutValueType(DISPID member)
{
    for (const Ivexo1cFunction& function : Ivexo1cFunctions())
        if (function.dispid == member && function.kind == Ivexo1cKind::Put && function.paramCount == 1)
            return function.params[0].type;
    return VT_EMPTY;
}

// The text a value holds, by value or by reference; null when it holds none.
const BSTR* TextOf(const VARIANT* value)
{
    while (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal != nullptr) value = value->pvarVal;
    if (value->vt == VT_BSTR) return &value->bstrVal;
    if (value->vt == (VT_BYREF | VT_BSTR)) return value->pbstrVal;
    return nullptr;
}

}  // namespace

HRESULT NumberPutValue(DISPID member, WORD flags, const DISPPARAMS& params, VARIANT& number)
{
    VariantInit(&number);
    if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) == 0 || params.cArgs != 1 ||
        params.rgvarg == nullptr)
        return S_OK;
    const VARTYPE type = PutValueType(member);
    if (type != VT_I4 && type != VT_R8) return S_OK;
    const BSTR* text = TextOf(&params.rgvarg[0]);
    if (text == nullptr) return S_OK;
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = *text;
    if (type == VT_I4) {
        int converted = 0;
        if (!VariantToNumber(value, converted)) return DISP_E_TYPEMISMATCH;
        number.lVal = converted;
    } else if (!VariantToNumber(value, number.dblVal)) {
        return DISP_E_TYPEMISMATCH;
    }
    number.vt = type;
    return S_OK;
}
