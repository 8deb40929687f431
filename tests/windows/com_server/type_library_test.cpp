// The type library embedded in the built library, against the interface's
// description and the C++ vtable: every function's DISPID, name, kind,
// parameter types and flags, help string and vtable offset.

#include <gtest/gtest.h>

#include <utility>

#include "ivexo_1c_functions.h"
#include "ivexo_1c_slots.h"
#include "ole/oleauto.h"
#include "windows_paths.h"

namespace {

// Copies the BSTR's full length, so embedded nulls are kept, and then frees it: the caller hands
// ownership to this call. A null BSTR gives an empty string.
std::wstring Text(BSTR text)
{
    std::wstring copy = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return copy;
}

// Each test loads the built library's type library from its file with REGKIND_NONE, so nothing is
// registered, and releases it afterwards.
class TypeLibrary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LoadTypeLibEx(OlvinLibraryPath().c_str(), REGKIND_NONE, &library), S_OK); }
    void TearDown() override
    {
        // If SetUp's assertion stops the test before LoadTypeLibEx sets the pointer, it is still
        // null here.
        if (library != nullptr) library->Release();
    }
    // Returns the help string of the member, or of the type itself for MEMBERID_NIL. The name,
    // help context and help file are not requested.
    std::wstring Doc(ITypeInfo* info, MEMBERID member)
    {
        BSTR doc = nullptr;
        EXPECT_EQ(info->GetDocumentation(member, nullptr, &doc, nullptr, nullptr), S_OK);
        return Text(doc);
    }
    ITypeInfo* Info(REFGUID guid)
    {
        // On failure the pointer stays null and a failure is recorded. On success the caller must
        // release the result.
        ITypeInfo* info = nullptr;
        EXPECT_EQ(library->GetTypeInfoOfGuid(guid, &info), S_OK);
        return info;
    }
    // A dual interface answers with its dispatch side; the vtable side is behind it.
    ITypeInfo* VtableSide()
    {
        ITypeInfo* dispatch = Info(IID_Ivexo_1c);
        if (dispatch == nullptr) return nullptr;
        HREFTYPE reference = 0;
        ITypeInfo* side = nullptr;
        // Index -1 asks a dual interface's dispatch info for its interface (vtable) half rather
        // than for a base.
        EXPECT_EQ(dispatch->GetRefTypeOfImplType(-1, &reference), S_OK);
        EXPECT_EQ(dispatch->GetRefTypeInfo(reference, &side), S_OK);
        // The dispatch info is released once the reference is resolved. The returned vtable side
        // is the caller's to release and stays null if a step failed.
        dispatch->Release();
        return side;
    }
    ITypeLib* library = nullptr;
};

// The description's type for the parameter itself. For a pointer parameter it is the pointee's
// type.
VARTYPE ExpectedType(const Ivexo1cParam& param) { return param.type; }

TEST_F(TypeLibrary, LibraryAttributes)
{
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, LIBID_OlvinLib));
    EXPECT_EQ(attributes->wMajorVerNum, 1);
    EXPECT_EQ(attributes->wMinorVerNum, 0);
    // 0x409 is the US English locale.
    EXPECT_EQ(attributes->lcid, 0x409u);
    // Follows this build's pointer size, so the same check holds for both 32-bit and 64-bit
    // builds.
    EXPECT_EQ(attributes->syskind, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
    library->ReleaseTLibAttr(attributes);

    BSTR name = nullptr;
    BSTR doc = nullptr;
    // Index -1 asks for the library's own name and help string rather than those of one of its
    // types.
    ASSERT_EQ(library->GetDocumentation(-1, &name, &doc, nullptr, nullptr), S_OK);
    EXPECT_EQ(Text(name), L"OlvinLib");
    EXPECT_EQ(Text(doc), L"Olvin 1.0 Type Library");
}

TEST_F(TypeLibrary, Coclasses)
{
    ITypeInfo* component = Info(CLSID_vexo_1c);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(Doc(component, MEMBERID_NIL), L"vexo_1c Class");
    INT flags = 0;
    // The coclass's first implemented interface must be its default one. It is then resolved and
    // compared with Ivexo_1c.
    EXPECT_EQ(component->GetImplTypeFlags(0, &flags), S_OK);
    EXPECT_TRUE(flags & IMPLTYPEFLAG_FDEFAULT);
    HREFTYPE reference = 0;
    ASSERT_EQ(component->GetRefTypeOfImplType(0, &reference), S_OK);
    ITypeInfo* implemented = nullptr;
    ASSERT_EQ(component->GetRefTypeInfo(reference, &implemented), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(implemented->GetTypeAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_Ivexo_1c));
    implemented->ReleaseTypeAttr(attributes);
    implemented->Release();
    component->Release();

    ITypeInfo* page = Info(CLSID_PPageVexo);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Doc(page, MEMBERID_NIL), L"PPageVexo Class");
    page->Release();
}

// The standard library of OLE Automation, stdole2.tlb.
constexpr GUID kStdOleLibrary = {0x00020430, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The GUID of the type that `info` names at `implemented` (-1: a dual interface's base), and
// the GUID of the library that holds that type.
std::pair<GUID, GUID> ReferencedType(ITypeInfo* info, UINT implemented)
{
    std::pair<GUID, GUID> found{GUID_NULL, GUID_NULL};
    HREFTYPE reference = 0;
    EXPECT_EQ(info->GetRefTypeOfImplType(implemented, &reference), S_OK);
    ITypeInfo* referenced = nullptr;
    // If the reference does not resolve, both GUIDs stay GUID_NULL, and the callers' comparisons
    // then fail.
    if (info->GetRefTypeInfo(reference, &referenced) != S_OK) return found;
    TYPEATTR* attributes = nullptr;
    if (referenced->GetTypeAttr(&attributes) == S_OK) {
        found.first = attributes->guid;
        EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
        referenced->ReleaseTypeAttr(attributes);
    }
    ITypeLib* container = nullptr;
    UINT index = 0;
    // The containing library shows whether the type is one of this library's own types or an
    // imported one.
    if (referenced->GetContainingTypeLib(&container, &index) == S_OK) {
        TLIBATTR* library = nullptr;
        if (container->GetLibAttr(&library) == S_OK) {
            found.second = library->guid;
            container->ReleaseTLibAttr(library);
        }
        container->Release();
    }
    referenced->Release();
    return found;
}

TEST_F(TypeLibrary, HoldsTheInterfaceAndTheTwoCoclassesAndImportsTheStandardOnes)
{
    // Exactly three types, at indices 0 to 2 in the order own[] lists them.
    EXPECT_EQ(library->GetTypeInfoCount(), 3u);
    const GUID own[] = {IID_Ivexo_1c, CLSID_vexo_1c, CLSID_PPageVexo};
    for (UINT i = 0; i < 3; ++i) {
        TYPEATTR* attributes = nullptr;
        ITypeInfo* info = nullptr;
        ASSERT_EQ(library->GetTypeInfo(i, &info), S_OK);
        ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
        EXPECT_TRUE(IsEqualGUID(attributes->guid, own[i])) << i;
        info->ReleaseTypeAttr(attributes);
        info->Release();
    }
    ITypeInfo* none = nullptr;
    // Neither interface is defined here. They are only referenced, and ReferencedType traces those
    // references to stdole2.
    EXPECT_EQ(library->GetTypeInfoOfGuid(IID_IUnknown, &none), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(library->GetTypeInfoOfGuid(IID_IDispatch, &none), TYPE_E_ELEMENTNOTFOUND);

    // The page's coclass lists IUnknown, and the interface derives from IDispatch: both of stdole2.tlb.
    ITypeInfo* page = Info(CLSID_PPageVexo);
    ASSERT_NE(page, nullptr);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(page->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->cImplTypes, 1);
    page->ReleaseTypeAttr(attributes);
    const auto [pageInterface, pageLibrary] = ReferencedType(page, 0);
    EXPECT_TRUE(IsEqualGUID(pageInterface, IID_IUnknown));
    EXPECT_TRUE(IsEqualGUID(pageLibrary, kStdOleLibrary));
    page->Release();

    ITypeInfo* dual = VtableSide();
    ASSERT_NE(dual, nullptr);
    // On the vtable side, implemented type 0 is the interface's base.
    const auto [base, baseLibrary] = ReferencedType(dual, 0);
    EXPECT_TRUE(IsEqualGUID(base, IID_IDispatch));
    EXPECT_TRUE(IsEqualGUID(baseLibrary, kStdOleLibrary));
    dual->Release();
}

TEST_F(TypeLibrary, InterfaceMatchesTheDescriptionAndTheVtable)
{
    ITypeInfo* info = VtableSide();
    ASSERT_NE(info, nullptr);

    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
    const WORD flags = TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
    // Masked compare: these four flags must all be set, and any others may be too.
    EXPECT_EQ(attributes->wTypeFlags & flags, flags);
    // cbSizeVft is in bytes: 186 slots times the pointer size, so 1488 on a 64-bit build and 744
    // on a 32-bit one.
    EXPECT_EQ(attributes->cbSizeVft, 186 * sizeof(void*));
    const auto functions = Ivexo1cFunctions();
    // The description lists the functions in the same order as the type info, so index i compares
    // like with like.
    ASSERT_EQ(attributes->cFuncs, functions.size());
    info->ReleaseTypeAttr(attributes);
    EXPECT_EQ(Doc(info, MEMBERID_NIL), L"Ivexo_1c Interface");

    const auto slots = Ivexo1cVtableSlots();
    for (UINT i = 0; i < functions.size(); ++i) {
        const Ivexo1cFunction& expected = functions[i];
        // Labels every failure in this iteration with the function's name.
        SCOPED_TRACE(expected.name);
        FUNCDESC* function = nullptr;
        ASSERT_EQ(info->GetFuncDesc(i, &function), S_OK);
        EXPECT_EQ(function->memid, expected.dispid);
        // Any kind other than Method or Get is taken as a property put.
        const INVOKEKIND kind = expected.kind == Ivexo1cKind::Method ? INVOKE_FUNC
                                : expected.kind == Ivexo1cKind::Get  ? INVOKE_PROPERTYGET
                                                                     : INVOKE_PROPERTYPUT;
        EXPECT_EQ(function->invkind, kind);
        // oVft is a byte offset. It must match both the description's slot and the slot the vtable
        // reports for index i; slot 7 on a 64-bit build is offset 56.
        EXPECT_EQ(function->oVft, static_cast<SHORT>(expected.slot * sizeof(void*)));
        EXPECT_EQ(function->oVft, static_cast<SHORT>(slots[i] * sizeof(void*)));
        EXPECT_EQ(function->elemdescFunc.tdesc.vt, VT_HRESULT);
        // ASSERT ends this test before parameters are read past either count when the counts
        // differ.
        ASSERT_EQ(function->cParams, expected.paramCount);
        for (int p = 0; p < expected.paramCount; ++p) {
            const Ivexo1cParam& param = expected.params[p];
            const ELEMDESC& element = function->lprgelemdescParam[p];
            if (param.pointer) {
                ASSERT_EQ(element.tdesc.vt, VT_PTR);
                EXPECT_EQ(element.tdesc.lptdesc->vt, ExpectedType(param));
            } else {
                EXPECT_EQ(element.tdesc.vt, ExpectedType(param));
            }
            const USHORT paramFlags = element.paramdesc.wParamFlags;
            // Each of the in, out and retval flags must match exactly, whether set or clear.
            EXPECT_EQ((paramFlags & PARAMFLAG_FIN) != 0, param.in);
            EXPECT_EQ((paramFlags & PARAMFLAG_FOUT) != 0, param.out);
            EXPECT_EQ((paramFlags & PARAMFLAG_FRETVAL) != 0, param.retval);
        }
        // Room for four names: the function's own name plus up to three parameter names.
        BSTR names[4] = {};
        UINT count = 0;
        ASSERT_EQ(info->GetNames(function->memid, names, 4, &count), S_OK);
        ASSERT_GE(count, 1u);
        EXPECT_EQ(std::wstring(names[0]), Utf8ToWide(expected.name));
        // Parameter names are compared only for methods. For gets and puts only the first name is
        // checked.
        if (expected.kind == Ivexo1cKind::Method) {
            EXPECT_EQ(count, static_cast<UINT>(1 + expected.paramCount));
            for (UINT n = 1; n < count; ++n) EXPECT_EQ(std::wstring(names[n]), Utf8ToWide(expected.params[n - 1].name));
        }
        // GetNames hands over each returned BSTR, so all count of them are freed here.
        for (UINT n = 0; n < count; ++n) SysFreeString(names[n]);
        // The help string must equal the description's help text, converted from UTF-8.
        EXPECT_EQ(Doc(info, function->memid), Utf8ToWide(expected.help));
        info->ReleaseFuncDesc(function);
    }
    info->Release();
}

}  // namespace
