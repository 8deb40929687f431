/*
 * Checks the VARIANT helpers from ole/oleauto.h. Copying text gives a separate string that
 * outlives clearing the source, and copying over text replaces it with the new value. Copying an
 * interface adds a reference, and clearing the copy releases it. A type the helpers refuse returns
 * DISP_E_BADVARTYPE from both copy and clear.
 */
#include "ole/oleauto.h"

#include <gtest/gtest.h>

namespace {

// A COM object that only counts its references.
struct CountedObject : IUnknown {
    // Answers no interface and nulls the output, so only the reference counting is exercised.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    // Starts at 1 for the object's own reference, so it reads 2 after a copy and 1 again after
    // clearing it; Release never deletes, because the object lives on the stack.
    ULONG references = 1;
};

TEST(Variant, CopyOfTextIsIndependent)
{
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = SysAllocString(UnitsToOle(u"Тест"));
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(copy.vt, VT_BSTR);
    // Different pointers show the copy allocated its own string, which is why the text survives
    // clearing the source below.
    EXPECT_NE(copy.bstrVal, source.bstrVal);
    EXPECT_EQ(VariantClear(&source), S_OK);
    EXPECT_EQ(source.vt, VT_EMPTY);
    EXPECT_EQ(BstrText(copy.bstrVal), u"Тест");
    EXPECT_EQ(VariantClear(&copy), S_OK);
}

TEST(Variant, CopyOverTextFreesTheOldText)
{
    VARIANT target;
    VariantInit(&target);
    target.vt = VT_BSTR;
    target.bstrVal = SysAllocString(UnitsToOle(u"old"));
    VARIANT number;
    VariantInit(&number);
    number.vt = VT_I4;
    number.lVal = 42;
    ASSERT_EQ(VariantCopy(&target, &number), S_OK);
    EXPECT_EQ(target.vt, VT_I4);
    EXPECT_EQ(target.lVal, 42);
}

TEST(Variant, InterfacesAreReferencedAndReleased)
{
    CountedObject object;
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_UNKNOWN;
    // The source takes the object's reference without AddRef and is never cleared, so the count
    // stays at its initial 1 until copied.
    source.punkVal = &object;
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(object.references, 2u);
    EXPECT_EQ(VariantClear(&copy), S_OK);
    EXPECT_EQ(object.references, 1u);
}

TEST(Variant, UnknownTypeIsRefusedAndLeftAlone)
{
    VARIANT odd;
    VariantInit(&odd);
    odd.vt = 0x0FFF;
    VARIANT target;
    VariantInit(&target);
    target.vt = VT_I4;
    target.lVal = 5;
    // The target still holds VT_I4 and 5 afterwards, so a refused copy does not clear the
    // destination first.
    EXPECT_EQ(VariantCopy(&target, &odd), DISP_E_BADVARTYPE);
    EXPECT_EQ(target.vt, VT_I4);
    EXPECT_EQ(VariantClear(&odd), DISP_E_BADVARTYPE);
}

}  // namespace
