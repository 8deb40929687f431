// IDispatch of Ivexo_1c where there is no OLE runtime: names and calls are
// served from the generated description, with the conversions the standard
// type-library dispatch makes for the types the interface uses.

#include <cstring>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "dispatch_arguments.h"
#include "ivexo_1c_dispatch.h"
#include "ivexo_1c_functions.h"
#include "value_conversions.h"

namespace {

// Ties each C type the interface uses to its VARTYPE tag and to the VARIANT member that holds it;
// used to build results and to match arguments passed by reference.
template <typename T> struct VariantField;
template <> struct VariantField<LONG> {
    static constexpr VARTYPE type = VT_I4;
    static LONG& Of(VARIANT& v) { return v.lVal; }
};
template <> struct VariantField<DOUBLE> {
    static constexpr VARTYPE type = VT_R8;
    static DOUBLE& Of(VARIANT& v) { return v.dblVal; }
};
template <> struct VariantField<BYTE> {
    static constexpr VARTYPE type = VT_UI1;
    static BYTE& Of(VARIANT& v) { return v.bVal; }
};
template <> struct VariantField<BSTR> {
    static constexpr VARTYPE type = VT_BSTR;
    static BSTR& Of(VARIANT& v) { return v.bstrVal; }
};

// The tags ScalarView accepts; anything else, such as an empty variant, an object or an array,
// ends in DISP_E_TYPEMISMATCH.
bool IsScalarType(VARTYPE type)
{
    switch (type) {
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_UI1:
    case VT_BOOL:
    case VT_BSTR:
        return true;
    default:
        return false;
    }
}

// A by-reference variant stands for the one it points at.
VARIANT* Unwrap(VARIANT* value)
{
    while (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal != nullptr) value = value->pvarVal;
    // A chain of references is followed to its end; a null inner pointer stops the walk at the
    // reference itself.
    return value;
}

// A shallow by-value view of a scalar given by value or by reference.
bool ScalarView(const VARIANT& value, VARIANT& view)
{
    // The view is shallow: a text shares the caller's BSTR, so the view is never freed here.
    VariantInit(&view);
    const VARTYPE base = value.vt & ~VT_BYREF;
    if (!IsScalarType(base)) return false;
    if ((value.vt & VT_BYREF) == 0) {
        view = value;
        return true;
    }
    // A reference with a null pointer cannot be read and counts as a type mismatch.
    if (value.byref == nullptr) return false;
    view.vt = base;
    switch (base) {
    case VT_I2:
        view.iVal = *value.piVal;
        break;
    case VT_I4:
        view.lVal = *value.plVal;
        break;
    case VT_R4:
        view.fltVal = *value.pfltVal;
        break;
    case VT_R8:
        view.dblVal = *value.pdblVal;
        break;
    case VT_UI1:
        view.bVal = *value.pbVal;
        break;
    case VT_BOOL:
        view.boolVal = *value.pboolVal;
        break;
    default:
        view.bstrVal = *value.pbstrVal;
        break;
    }
    return true;
}

BSTR AsciiBstr(const std::string& text) { return AllocBstr(std::u16string(text.begin(), text.end())); }

// The value of a scalar as T; texts are made new (the caller frees them). A
// number is taken from a text only when the text is one number and nothing else.
template <typename T> HRESULT Convert(const VARIANT& view, T& value)
{
    if constexpr (std::is_same_v<T, LONG> || std::is_same_v<T, DOUBLE>) {
        if (!VariantToNumber(view, value)) return DISP_E_TYPEMISMATCH;
    } else if constexpr (std::is_same_v<T, BYTE>) {
        // A byte is the low eight bits of the integer, with no range check: 300 becomes 44.
        value = static_cast<BYTE>(VariantToInt(view));
    } else {
        // A text argument is always copied, so the argument owns it; any other scalar is turned
        // into its text form first.
        value = view.vt == VT_BSTR ? SysAllocStringLen(view.bstrVal, SysStringLen(view.bstrVal))
                                   : AsciiBstr(VariantToString(view));
        if (value == nullptr) return E_OUTOFMEMORY;
    }
    return S_OK;
}

// BSTR is itself a pointer; a pointer parameter points at one of the value types.
template <typename T> constexpr bool kIsPointerParameter = std::is_pointer_v<T> && !std::is_same_v<T, BSTR>;

// One argument of a call, converted to the parameter's type T. A text that
// had to be made is freed with the argument.
template <typename T, bool = kIsPointerParameter<T>> class Argument {
public:
    ~Argument()
    {
        if constexpr (std::is_same_v<T, BSTR>) SysFreeString(value_);
    }
    HRESULT Load(VARIANT* arg)
    {
        VARIANT view;
        if (!ScalarView(*Unwrap(arg), view)) return DISP_E_TYPEMISMATCH;
        return Convert(view, value_);
    }
    T Get() const { return value_; }

private:
    T value_{};
};

// A pointer argument: the caller's own variable when it is passed by
// reference (the callee may change it), else a local copy of the value.
template <typename Pointer> class Argument<Pointer, true> {
    using T = std::remove_pointer_t<Pointer>;

public:
    ~Argument()
    {
        if constexpr (std::is_same_v<T, BSTR>) SysFreeString(local_);
    }
    HRESULT Load(VARIANT* arg)
    {
        VARIANT* target = Unwrap(arg);
        // An exact by-reference match hands the callee the caller's own storage, so whatever it
        // writes reaches the caller with no copy back.
        if (target->vt == (VT_BYREF | VariantField<T>::type)) {
            if (target->byref == nullptr) return DISP_E_TYPEMISMATCH;
            pointer_ = static_cast<T*>(target->byref);
            return S_OK;
        }
        VARIANT view;
        if (!ScalarView(*target, view)) return DISP_E_TYPEMISMATCH;
        T value{};
        const HRESULT converted = Convert(view, value);
        if (FAILED(converted)) return converted;
        // The argument was a reference to a by-value variant. That variant is overwritten in the
        // parameter's type, so a VT_I2 7 passed this way to a LONG* parameter becomes VT_I4 7, and
        // the callee's writes land in it.
        if (target != arg && (target->vt & VT_BYREF) == 0) {
            // A variant variable passed by reference: it takes the parameter's type.
            VariantClear(target);
            target->vt = VariantField<T>::type;
            VariantField<T>::Of(*target) = value;
            pointer_ = &VariantField<T>::Of(*target);
        } else {
            // Otherwise the callee works on a copy, and its writes are lost when the argument is
            // destroyed; a text made for it is freed then.
            local_ = value;
            pointer_ = &local_;
        }
        return S_OK;
    }
    T* Get() const { return pointer_; }

private:
    T local_{};
    T* pointer_ = nullptr;
};

// A conversion failure is returned as it is, while a failure of the function itself is reported as
// DISP_E_EXCEPTION.
struct Outcome {
    HRESULT dispatch;  // of the argument conversions
    HRESULT call;      // of the function itself
};

template <typename Member> struct Thunk;

template <typename... Args> struct Thunk<HRESULT (Ivexo_1c::*)(Args...)> {
    using Pointer = HRESULT (Ivexo_1c::*)(Args...);

    template <Pointer member, std::size_t... I>
    static Outcome Call(Ivexo_1c* target, DISPPARAMS& params, UINT* argumentError, std::index_sequence<I...>)
    {
        // Every argument is converted before the call, in parameter order; the call happens only
        // if all of them load.
        std::tuple<Argument<Args>...> arguments;
        HRESULT loaded = S_OK;
        // Arguments come last first.
        [[maybe_unused]] auto load = [&](auto& argument, std::size_t index) {
            // After one load has failed the later ones return at once, so argumentError names the
            // first bad parameter, counted from the first parameter.
            if (FAILED(loaded)) return;
            // rgvarg holds the arguments last first: with three arguments, the first parameter is
            // rgvarg[2] and the third is rgvarg[0].
            loaded = argument.Load(&params.rgvarg[params.cArgs - 1 - index]);
            if (FAILED(loaded) && argumentError != nullptr) *argumentError = static_cast<UINT>(index);
        };
        (load(std::get<I>(arguments), I), ...);
        if (FAILED(loaded)) return {loaded, S_OK};
        return {S_OK, (target->*member)(std::get<I>(arguments).Get()...)};
    }

    template <Pointer member> static Outcome Invoke(Ivexo_1c* target, DISPPARAMS& params, VARIANT*, UINT* error)
    {
        return Call<member>(target, params, error, std::index_sequence_for<Args...>{});
    }
};

template <auto member> Outcome InvokeMethod(Ivexo_1c* target, DISPPARAMS& params, VARIANT* result, UINT* error)
{
    return Thunk<decltype(member)>::template Invoke<member>(target, params, result, error);
}

template <auto member> Outcome InvokePut(Ivexo_1c* target, DISPPARAMS& params, VARIANT* result, UINT* error)
{
    // A put is called like a method, its value being its one argument.
    return InvokeMethod<member>(target, params, result, error);
}

template <typename T> struct GetterValue;
template <typename T> struct GetterValue<HRESULT (Ivexo_1c::*)(T*)> {
    using Type = T;
};

// The getter writes into a zeroed local, and on success the result takes it, a BSTR passing into
// the result. If the call failed or no result was asked for, a BSTR is freed here. The dispatch
// status is always S_OK, since nothing was converted.
template <auto member> Outcome InvokeGet(Ivexo_1c* target, DISPPARAMS&, VARIANT* result, UINT*)
{
    using T = typename GetterValue<decltype(member)>::Type;
    T value{};
    const HRESULT called = (target->*member)(&value);
    if (SUCCEEDED(called) && result != nullptr) {
        VariantClear(result);
        result->vt = VariantField<T>::type;
        VariantField<T>::Of(*result) = value;
    } else if constexpr (std::is_same_v<T, BSTR>) {
        SysFreeString(value);
    }
    return {S_OK, called};
}

using Invoker = Outcome (*)(Ivexo_1c*, DISPPARAMS&, VARIANT*, UINT*);

// Parallel to the description rows: both come from the same table in order.
#define IVEXO_FUNCTION(kind, name) &Invoke##kind<&Ivexo_1c::name>,
// Built by including the member table with IVEXO_FUNCTION defined, so entry i invokes the member
// described by row i of Ivexo1cFunctions().
const Invoker kInvokers[] = {
#include "ivexo_1c_members.inc"
};
#undef IVEXO_FUNCTION

// flags may combine kinds: DISPATCH_METHOD | DISPATCH_PROPERTYGET matches a method row and a
// getter row alike, and Ivexo1cInvoke takes the first matching row in table order.
bool Serves(Ivexo1cKind kind, WORD flags)
{
    switch (kind) {
    case Ivexo1cKind::Method:
        return (flags & DISPATCH_METHOD) != 0;
    case Ivexo1cKind::Get:
        return (flags & DISPATCH_PROPERTYGET) != 0;
    case Ivexo1cKind::Put:
        return (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    }
    return false;
}

int ExpectedArguments(const Ivexo1cFunction& function)
{
    // A getter's value comes back through the result, so its call takes no arguments whatever
    // paramCount says.
    return function.kind == Ivexo1cKind::Get ? 0 : function.paramCount;
}

bool SameNameIgnoringCase(const char16_t* name, const char* ascii)
{
    // Only ASCII letters are folded, and both names must end together, so a prefix does not match.
    auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
    for (; *name != 0 && *ascii != 0; ++name, ++ascii) {
        if (upper(*name) != upper(static_cast<unsigned char>(*ascii))) return false;
    }
    return *name == 0 && *ascii == 0;
}

HRESULT CheckNamedArguments(const Ivexo1cFunction& function, const DISPPARAMS& params)
{
    if (params.cNamedArgs == 0) return S_OK;
    // The one named argument allowed is the value of a put, marked DISPID_PROPERTYPUT; any other
    // named argument gets DISP_E_NONAMEDARGS.
    const bool putValue = function.kind == Ivexo1cKind::Put && params.cNamedArgs == 1 &&
                          params.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
    return putValue ? S_OK : DISP_E_NONAMEDARGS;
}

}  // namespace

static_assert(std::size(kInvokers) == 179);

UINT Ivexo1cTypeInfoCount() { return 0; }

HRESULT Ivexo1cTypeInfo(UINT, ITypeInfo** info)
{
    if (info == nullptr) return E_POINTER;
    *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT Ivexo1cIdsOfNames(LPOLESTR* names, UINT count, DISPID* ids)
{
    const HRESULT checked = CheckIdsOfNamesArguments(names, ids);
    if (FAILED(checked)) return checked;
    if (count == 0) return S_OK;
    // Every id is set to DISPID_UNKNOWN first, so the extra names, which are never resolved, keep
    // that value.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    if (names[0] == nullptr) return DISP_E_UNKNOWNNAME;
    for (const Ivexo1cFunction& function : Ivexo1cFunctions()) {
        if (SameNameIgnoringCase(names[0], function.name)) {
            ids[0] = function.dispid;
            // Parameter names are not supported: with more than one name the member's id is still
            // filled in, but the call reports DISP_E_UNKNOWNNAME.
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT Ivexo1cInvoke(Ivexo_1c* target, REFIID iid, DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argumentError)
{
    if (target == nullptr) return E_POINTER;
    const HRESULT checked = CheckInvokeArguments(iid, params);
    if (FAILED(checked)) return checked;
    DISPPARAMS& given = *params;
    const auto functions = Ivexo1cFunctions();
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const Ivexo1cFunction& function = functions[i];
        // A row serves only when both the dispid and the kind of call match; a known dispid asked
        // with the wrong kind ends in DISP_E_MEMBERNOTFOUND.
        if (function.dispid != member || !Serves(function.kind, flags)) continue;
        const HRESULT named = CheckNamedArguments(function, given);
        if (FAILED(named)) return named;
        // The count must match exactly; fewer or more arguments give DISP_E_BADPARAMCOUNT.
        if (given.cArgs != static_cast<UINT>(ExpectedArguments(function))) return DISP_E_BADPARAMCOUNT;
        // The result is reset before the call so that InvokeGet's VariantClear runs on an empty
        // variant, not on whatever the caller left there.
        if (result != nullptr) VariantInit(result);
        Outcome outcome{};
        try {
            outcome = kInvokers[i](target, given, result, argumentError);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            outcome = {S_OK, E_FAIL};
        }
        if (FAILED(outcome.dispatch)) return outcome.dispatch;
        if (FAILED(outcome.call)) {
            if (exception != nullptr) {
                // Only scode is filled in; the rest of EXCEPINFO is zeroed, with no texts and no
                // callback.
                std::memset(exception, 0, sizeof *exception);
                exception->scode = outcome.call;
            }
            return DISP_E_EXCEPTION;
        }
        return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
}
