/*
 * Checks the VARIANT conversions from value_conversions.h to int, bool, float, double and byte
 * strings, and the conversions between byte strings and BSTRs. The parameterised table gives, for
 * each input variant, what all five conversions must return. OwnedVariant carries the input so
 * that gtest can copy rows while each copy holds and frees its own string. The single tests add
 * the edges: saturation, float overflow, precision, null units inside text and units outside the
 * code page.
 */
#include "value_conversions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

// A VARIANT that frees what it holds.
struct OwnedVariant {
    OwnedVariant() { VariantInit(&value); }
    ~OwnedVariant() { VariantClear(&value); }
    // gtest copies each row, so the copy goes deep through VariantCopy; two variants sharing one
    // BSTR would both free it.
    OwnedVariant(const OwnedVariant& other)
    {
        VariantInit(&value);
        VariantCopy(&value, const_cast<VARIANT*>(&other.value));
    }
    OwnedVariant& operator=(const OwnedVariant&) = delete;
    VARIANT value;
};

// Sets only the type tag; the helpers below fill the matching union member.
OwnedVariant Of(VARTYPE type)
{
    OwnedVariant v;
    v.value.vt = type;
    return v;
}
OwnedVariant Bool(VARIANT_BOOL b)
{
    OwnedVariant v = Of(VT_BOOL);
    v.value.boolVal = b;
    return v;
}
OwnedVariant I2(SHORT i)
{
    OwnedVariant v = Of(VT_I2);
    v.value.iVal = i;
    return v;
}
OwnedVariant I4(LONG i)
{
    OwnedVariant v = Of(VT_I4);
    v.value.lVal = i;
    return v;
}
OwnedVariant R4(float f)
{
    OwnedVariant v = Of(VT_R4);
    v.value.fltVal = f;
    return v;
}
OwnedVariant R8(double d)
{
    OwnedVariant v = Of(VT_R8);
    v.value.dblVal = d;
    return v;
}
OwnedVariant Text(const std::u16string& text)
{
    OwnedVariant v = Of(VT_BSTR);
    v.value.bstrVal = AllocBstr(text);
    return v;
}
OwnedVariant NullText() { return Of(VT_BSTR); }

// asString holds byte text as the code page gives it, so the Cyrillic row is written as escapes.
struct Conversion {
    const char* name;
    OwnedVariant input;
    int asInt;
    bool asBool;
    double asDouble;  // VariantToFloat is expected to give this value rounded to float
    std::string asString;
};

// Test names show the case name, not the bytes.
void PrintTo(const Conversion& c, std::ostream* out) { *out << c.name; }

class ConversionTable : public ::testing::TestWithParam<Conversion> { };

TEST_P(ConversionTable, ConvertsAsTheTableSays)
{
    const Conversion& c = GetParam();
    const VARIANT& v = c.input.value;
    EXPECT_EQ(VariantToInt(v), c.asInt);
    EXPECT_EQ(VariantToBool(v), c.asBool);
    EXPECT_EQ(VariantToFloat(v), static_cast<float>(c.asDouble));
    EXPECT_EQ(VariantToDouble(v), c.asDouble);
    EXPECT_EQ(VariantToString(v), c.asString);
}

// Reals go to int by truncation toward zero (2.9 and 2.5 give 2, -2.9 gives -2) and print with six
// decimals. Text is true whenever it is not empty, even "0" and "false"; a number is read from its
// start after blanks and stops at the first other character, so " 12.75abc" gives 12 and 12.75. A
// leading null unit makes the text empty, so TextEndsAtNull is false. Types outside the table give
// zero, false and empty text.
INSTANTIATE_TEST_SUITE_P(Variants, ConversionTable,
                         ::testing::Values(Conversion{"BoolTrue", Bool(VARIANT_TRUE), 1, true, 1.0, "1"},
                                           Conversion{"BoolFalse", Bool(VARIANT_FALSE), 0, false, 0.0, "0"},
                                           Conversion{"I2MinusOne", I2(-1), -1, true, -1.0, "-1"},
                                           Conversion{"I2ThreeHundred", I2(300), 300, true, 300.0, "300"},
                                           Conversion{"I4Negative", I4(-123456), -123456, true, -123456.0, "-123456"},
                                           Conversion{"I4Zero", I4(0), 0, false, 0.0, "0"},
                                           Conversion{"R4OneAndAHalf", R4(1.5f), 1, true, 1.5, "1.500000"},
                                           Conversion{"R8TwoPointNine", R8(2.9), 2, true, 2.9, "2.900000"},
                                           Conversion{"R8MinusTwoPointNine", R8(-2.9), -2, true, -2.9, "-2.900000"},
                                           Conversion{"R8TwoAndAHalf", R8(2.5), 2, true, 2.5, "2.500000"},
                                           Conversion{"R8Zero", R8(0.0), 0, false, 0.0, "0.000000"},
                                           Conversion{"TextZeroIsTrue", Text(u"0"), 0, true, 0.0, "0"},
                                           Conversion{"TextFalseIsTrue", Text(u"false"), 0, true, 0.0, "false"},
                                           Conversion{"TextNumber", Text(u" 12.75abc"), 12, true, 12.75, " 12.75abc"},
                                           Conversion{"TextCyrillic", Text(u"Касса №5"), 0, true, 0.0,
                                                      "\xCA\xE0\xF1\xF1\xE0 \xB9\x35"},
                                           Conversion{"EmptyText", Text(u""), 0, false, 0.0, ""},
                                           Conversion{"NullText", NullText(), 0, false, 0.0, ""},
                                           Conversion{"TextEndsAtNull",
                                                      Text(std::u16string(u"\0"
                                                                          u"12",
                                                                          3)),
                                                      0, false, 0.0, ""},
                                           Conversion{"Empty", Of(VT_EMPTY), 0, false, 0.0, ""},
                                           Conversion{"Null", Of(VT_NULL), 0, false, 0.0, ""},
                                           Conversion{"Byte", Of(VT_UI1), 0, false, 0.0, ""},
                                           Conversion{"ByReference", Of(VT_I4 | VT_BYREF), 0, false, 0.0, ""}),
                         [](const ::testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

TEST(VariantToInt, RealsBeyondTheIntRangeSaturate)
{
    // Reals beyond the int range clamp to INT_MAX or INT_MIN, infinity clamps as well, and NaN
    // gives 0.
    EXPECT_EQ(VariantToInt(R8(1e12).value), INT_MAX);
    EXPECT_EQ(VariantToInt(R8(-1e12).value), INT_MIN);
    EXPECT_EQ(VariantToInt(R4(3e9f).value), INT_MAX);
    EXPECT_EQ(VariantToInt(R8(std::numeric_limits<double>::infinity()).value), INT_MAX);
    EXPECT_EQ(VariantToInt(R8(std::nan("")).value), 0);
    // Truncation comes first: 2147483647.9 becomes 2147483647, which still fits, so edge values
    // just past a limit stay in range.
    EXPECT_EQ(VariantToInt(R8(2147483647.9).value), INT_MAX);
    EXPECT_EQ(VariantToInt(R8(-2147483648.9).value), INT_MIN);
}

TEST(VariantToFloat, DoublesBeyondTheFloatRangeBecomeInfinite)
{
    // A double beyond float's range becomes infinity of the same sign instead of the largest
    // float.
    EXPECT_EQ(VariantToFloat(R8(1e300).value), std::numeric_limits<float>::infinity());
    EXPECT_EQ(VariantToFloat(R8(-1e300).value), -std::numeric_limits<float>::infinity());
}

TEST(VariantToDouble, NineSignificantDigitsSurviveAsDoubleNotAsFloat)
{
    constexpr double kNineDigits = 123456.789;
    EXPECT_EQ(VariantToDouble(R8(kNineDigits).value), kNineDigits);
    EXPECT_EQ(VariantToDouble(Text(u"123456.789").value), kNineDigits);
    // Float keeps about seven significant digits, so 123456.789 becomes a nearby float that is not
    // equal to the double but lies within 0.01 of it.
    const float single = VariantToFloat(R8(kNineDigits).value);
    EXPECT_EQ(single, static_cast<float>(kNineDigits));
    EXPECT_NE(static_cast<double>(single), kNineDigits);
    EXPECT_NEAR(single, kNineDigits, 0.01);
}

TEST(StringToBstr, CyrillicRoundTrip)
{
    const std::string ansi = "\xCA\xE0\xF1\xF1\xE0 \xB9\x35 \xB8\xE6";  // Касса №5 ёж
    // The round trip gives back the same bytes, so every byte here has a UTF-16 unit in the code
    // page.
    BSTR text = StringToBstr(ansi);
    EXPECT_EQ(BstrText(text), u"Касса №5 ёж");
    EXPECT_EQ(BstrToString(text), ansi);
    SysFreeString(text);
}

TEST(StringToBstr, EmptyTextGivesAnEmptyBstrNotANullOne)
{
    // An empty string still yields an allocated BSTR of length 0, which must be freed.
    BSTR text = StringToBstr("");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 0u);
    SysFreeString(text);
}

TEST(StringToBstr, TextEndsAtItsFirstNull)
{
    // Bytes after the first zero byte are dropped, so "ab\0cd" gives "ab".
    BSTR text = StringToBstr(std::string("ab\0cd", 5));
    EXPECT_EQ(BstrText(text), u"ab");
    SysFreeString(text);
}

TEST(BstrToString, TextEndsAtItsFirstNullUnit)
{
    BSTR text = AllocBstr(std::u16string(u"ab\0cd", 5));
    EXPECT_EQ(BstrToString(text), "ab");
    SysFreeString(text);
}

TEST(BstrToString, UnitsOutsideTheCodePageBecomeQuestionMarks)
{
    BSTR text = AllocBstr(u"Қазақ");
    // Units the code page cannot hold become '?' one for one, so five units still give five bytes;
    // a null BSTR gives empty text.
    EXPECT_EQ(BstrToString(text), "?\xE0\xE7\xE0?");
    SysFreeString(text);
    EXPECT_EQ(BstrToString(nullptr), "");
}

}  // namespace
