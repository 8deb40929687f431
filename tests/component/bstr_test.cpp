/*
 * Checks the BSTR helpers from the shared OLE header. Each test allocates with SysAllocString,
 * SysAllocStringLen or SysReAllocStringLen, then checks length, byte length, terminator and text
 * through BstrText, and frees with SysFreeString in the same test.
 */
#include "ole/oleauto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Bstr, KeepsLengthAndTerminator)
{
    const std::u16string text = u"Касса №1";
    BSTR made = SysAllocString(UnitsToOle(text.c_str()));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SysStringLen(made), text.size());
    EXPECT_EQ(SysStringByteLen(made), text.size() * 2);
    EXPECT_EQ(made[text.size()], u'\0');
    EXPECT_EQ(BstrText(made), text);
    SysFreeString(made);
}

TEST(Bstr, CountedTextKeepsEmbeddedNulls)
{
    // Built with an explicit length of 3, because constructing from the bare literal would stop at
    // the first null and keep only "a".
    const std::u16string text(u"a\0b", 3);
    BSTR made = SysAllocStringLen(UnitsToOle(text.data()), 3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SysStringLen(made), 3u);
    EXPECT_EQ(BstrText(made), text);
    SysFreeString(made);
}

TEST(Bstr, NullSourceGivesZeroFilledText)
{
    BSTR made = SysAllocStringLen(nullptr, 4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(BstrText(made), std::u16string(4, u'\0'));
    SysFreeString(made);
}

TEST(Bstr, NullBstrIsEmptyText)
{
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(BstrText(nullptr), u"");
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    SysFreeString(nullptr);
}

// Twice 0x7FFFFFFF units is 0xFFFFFFFE bytes. The test expects the call to refuse such a length
// and return null rather than allocate.
TEST(Bstr, LengthBeyondThePrefixIsRefused) { EXPECT_EQ(SysAllocStringLen(nullptr, 0x7FFFFFFF), nullptr); }

TEST(Bstr, ReallocationMayTakeItsOwnText)
{
    BSTR text = SysAllocString(UnitsToOle(u"абвгд"));
    // The source points two units into the very string being replaced. The result "вг" is only
    // right if the text is taken before the old buffer is let go.
    ASSERT_TRUE(SysReAllocStringLen(&text, text + 2, 2));
    EXPECT_EQ(BstrText(text), u"вг");
    SysFreeString(text);
}

}  // namespace
