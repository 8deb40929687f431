/*
 * Moves one VARIANT to or from the device field, getter or setter a PropertyEntry is bound to; Get
 * goes by type and prefers a getter, and Set goes by binding alone.
 */
#include "property_entry.h"

#include "tk530kz1c.h"
#include "value_conversions.h"

void PropertyEntry::Get(VARIANT& value) const
{
    // The VARIANT starts as VT_EMPTY, so an unknown type, or a throw while the text is made,
    // leaves it empty.
    VariantInit(&value);
    switch (type) {
    case VT_I4:
        value.vt = VT_I4;
        value.lVal = intGetter ? (owner->*intGetter)() : intMember ? *intMember : 0;
        break;
    case VT_BSTR:
        value.bstrVal = StringToBstr(textGetter ? (owner->*textGetter)() : textMember ? *textMember : std::string());
        value.vt = VT_BSTR;
        break;
    case VT_R8:
        value.vt = VT_R8;
        value.dblVal = doubleGetter ? (owner->*doubleGetter)() : doubleMember ? *doubleMember : 0.0;
        break;
    case VT_BOOL:
        value.vt = VT_I4;
        value.lVal = boolMember && *boolMember ? 1 : 0;
        break;
    default:
        break;
    }
}

bool PropertyEntry::Set(const VARIANT& value) const
{
    if (intMember) return VariantToNumber(value, *intMember);
    if (textSetter) {
        (owner->*textSetter)(VariantToString(value));
    } else if (textMember) {
        *textMember = VariantToString(value);
    } else if (doubleMember) {
        return VariantToNumber(value, *doubleMember);
    } else if (boolMember) {
        *boolMember = VariantToBool(value);
    }
    // A text or bool conversion, a setter call and an entry with nothing bound all report success.
    return true;
}
