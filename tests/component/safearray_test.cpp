/*
 * Checks the SAFEARRAY and VARIANT functions from ole/oleauto.h on one-dimensional vectors of
 * variants: bounds, element copies, locking, and deep copies of arrays held in variants. Each test
 * builds its array with SafeArrayCreateVector and expects it to be destroyed with S_OK.
 */
#include "ole/oleauto.h"
#include "variant_values.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Extremes used both as creation bounds and as out-of-range element indices.
constexpr LONG kLongMin = std::numeric_limits<LONG>::min();
constexpr LONG kLongMax = std::numeric_limits<LONG>::max();

TEST(SafeArray, BoundsFollowTheLowerBoundAndCount)
{
    struct Case {
        LONG lower;
        ULONG count;
        LONG upper;
    };
    // The upper bound is lower + count - 1, so an empty vector from 0 has upper bound -1, and -5
    // with one element gives -5 for both bounds.
    for (const Case& c : {Case{0, 2, 1}, Case{1, 3, 3}, Case{-5, 1, -5}, Case{0, 0, -1}}) {
        SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, c.lower, c.count);
        ASSERT_NE(array, nullptr);
        LONG bound = 0;
        EXPECT_EQ(SafeArrayGetLBound(array, 1, &bound), S_OK);
        EXPECT_EQ(bound, c.lower);
        EXPECT_EQ(SafeArrayGetUBound(array, 1, &bound), S_OK);
        EXPECT_EQ(bound, c.upper);
        EXPECT_EQ(SafeArrayGetDim(array), 1u);
        // The vector has only dimension 1; asking for dimension 2 is refused.
        EXPECT_EQ(SafeArrayGetUBound(array, 2, &bound), DISP_E_BADINDEX);
        EXPECT_EQ(SafeArrayDestroy(array), S_OK);
    }
}

#ifndef _WIN32
// Our layer is stricter than the system's here (the system's oleaut32 creates these): it holds
// only variants and refuses bounds whose last index a LONG cannot hold.
TEST(SafeArray, BoundsBeyondALongAreRefused)
{
    // With kLongMax and two elements the last index would be kLongMax + 1, and the empty vector
    // from kLongMin would have kLongMin - 1 as its upper bound.
    EXPECT_EQ(SafeArrayCreateVector(VT_VARIANT, kLongMax, 2), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_VARIANT, kLongMin, 0), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_I4, 0, 2), nullptr);
}
#endif

TEST(SafeArray, PutAndGetCopyElementsWithinBounds)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 1, 2);
    ASSERT_NE(array, nullptr);
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(UnitsToOle(u"Итог"));
    LONG index = 1;
    ASSERT_EQ(SafeArrayPutElement(array, &index, &text), S_OK);
    VariantClear(&text);  // the array holds its own copy
    VARIANT number = LongVariant(7);
    index = 2;
    ASSERT_EQ(SafeArrayPutElement(array, &index, &number), S_OK);

    VARIANT got;
    index = 1;
    ASSERT_EQ(SafeArrayGetElement(array, &index, &got), S_OK);
    EXPECT_EQ(got.vt, VT_BSTR);
    EXPECT_EQ(BstrText(got.bstrVal), u"Итог");
    VariantClear(&got);
    index = 2;
    ASSERT_EQ(SafeArrayGetElement(array, &index, &got), S_OK);
    EXPECT_EQ(got.lVal, 7);

    // With lower bound 1 and two elements only 1 and 2 are valid; 0, 3 and both extremes are
    // refused for reads and writes alike.
    for (LONG outside : {LONG{0}, LONG{3}, kLongMin, kLongMax}) {
        index = outside;
        EXPECT_EQ(SafeArrayGetElement(array, &index, &got), DISP_E_BADINDEX) << outside;
        EXPECT_EQ(SafeArrayPutElement(array, &index, &number), DISP_E_BADINDEX) << outside;
    }
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(SafeArray, LockedArrayIsNotDestroyed)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    ASSERT_NE(array, nullptr);
    void* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(array, &data), S_OK);
    // AccessData hands out pvData itself and holds a lock that stops SafeArrayDestroy until
    // UnaccessData releases it.
    EXPECT_EQ(data, array->pvData);
    EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(SafeArray, VariantHoldingAnArrayCopiesItDeep)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(UnitsToOle(u"x"));
    LONG index = 0;
    ASSERT_EQ(SafeArrayPutElement(array, &index, &text), S_OK);
    VariantClear(&text);

    VARIANT holder;
    VariantInit(&holder);
    holder.vt = VT_ARRAY | VT_VARIANT;
    holder.parray = array;
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &holder), S_OK);
    // The copy gets its own array, so clearing holder, which destroys the original, leaves the
    // copy's element readable.
    EXPECT_NE(copy.parray, array);
    EXPECT_EQ(VariantClear(&holder), S_OK);

    VARIANT got;
    ASSERT_EQ(SafeArrayGetElement(copy.parray, &index, &got), S_OK);
    EXPECT_EQ(BstrText(got.bstrVal), u"x");
    VariantClear(&got);
    EXPECT_EQ(VariantClear(&copy), S_OK);
}

}  // namespace
