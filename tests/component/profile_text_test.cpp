/*
 * Checks ProfileValue, which reads one value from sectioned key=value text, and WithProfileValue,
 * which returns that text with one value set. Each Lookup and Edit row is a gtest parameter, and
 * the lambda passed to INSTANTIATE_TEST_SUITE_P turns its name into the test name. Content is
 * passed as bytes while section names, keys and values are UTF-16, so the rows with byte escapes
 * check that text goes through the code page in both directions.
 */
#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// One lookup row. value is nullopt where no key must be found, which keeps an empty value apart
// from an absent key (compare EmptyValue with LineWithoutEquals).
struct Lookup {
    const char* name;
    std::string content;
    std::u16string section;
    std::u16string key;
    std::optional<std::u16string> value;
};

// Test names show the case name, not the bytes.
void PrintTo(const Lookup& c, std::ostream* out) { *out << c.name; }

class ProfileLookup : public ::testing::TestWithParam<Lookup> { };

TEST_P(ProfileLookup, FindsTheValue)
{
    const Lookup& c = GetParam();
    EXPECT_EQ(ProfileValue(c.content, c.section, c.key), c.value);
}

// Shared content with CRLF breaks: a key before the first header, a blank-padded entry, quoted
// values, a line without '=' and an empty value, so most lookup rows read this one text.
const std::string kTwoSections = "Stray=before any section\r\n"
                                 "[Main]\r\n"
                                 "LDCount=2\r\n"
                                 "ActiveLD = 1 \r\n"
                                 "\r\n"
                                 "[LDDevice0]\r\n"
                                 "Name=\xCA\xE0\xF1\xF1\xE0\r\n"  // Касса
                                 "Quoted=\" padded \"\r\n"
                                 "Single='x'\r\n"
                                 "NoEquals\r\n"
                                 "Empty=\r\n";

// Where names repeat, the first match wins: in FirstOfTwoSections "[A]" is found for "a" before
// "[a]", so the result is 1, not 3.
INSTANTIATE_TEST_SUITE_P(
    Content, ProfileLookup,
    ::testing::Values(Lookup{"Plain", kTwoSections, u"Main", u"LDCount", u"2"},
                      Lookup{"BlanksAroundKeyAndValue", kTwoSections, u"Main", u"ActiveLD", u"1"},
                      Lookup{"CaseBlindNames", kTwoSections, u"lddevice0", u"NAME", u"Касса"},
                      Lookup{"KeyOfAnotherSection", kTwoSections, u"Main", u"Name", std::nullopt},
                      Lookup{"MissingSection", kTwoSections, u"LDDevice1", u"Name", std::nullopt},
                      Lookup{"LinesBeforeAnySection", kTwoSections, u"", u"Stray", std::nullopt},
                      Lookup{"DoubleQuotesDropped", kTwoSections, u"LDDevice0", u"Quoted", u" padded "},
                      Lookup{"SingleQuotesDropped", kTwoSections, u"LDDevice0", u"Single", u"x"},
                      Lookup{"LineWithoutEquals", kTwoSections, u"LDDevice0", u"NoEquals", std::nullopt},
                      Lookup{"EmptyValue", kTwoSections, u"LDDevice0", u"Empty", u""},
                      Lookup{"CyrillicSection", "[\xD0\xE0\xE7\xE4\xE5\xEB]\nk=v\n", u"РАЗДЕЛ", u"K", u"v"},
                      Lookup{"FirstOfTwoSections", "[A]\nk=1\n[B]\nk=2\n[a]\nk=3\n", u"a", u"k", u"1"},
                      Lookup{"FirstOfTwoKeys", "[A]\nk=1\nK=2\n", u"A", u"k", u"1"},
                      Lookup{"LastLineWithoutBreak", "[A]\nk=1", u"A", u"k", u"1"},
                      Lookup{"EmptyContent", "", u"A", u"k", std::nullopt}),
    [](const ::testing::TestParamInfo<Lookup>& info) { return std::string(info.param.name); });

// One edit row: the content before, the section, key and value to set, and the whole text expected
// after.
struct Edit {
    const char* name;
    std::string before;
    std::u16string section;
    std::u16string key;
    std::u16string value;
    std::string after;
};

// Test names show the case name, not the bytes.
void PrintTo(const Edit& c, std::ostream* out) { *out << c.name; }

class ProfileEdit : public ::testing::TestWithParam<Edit> { };

TEST_P(ProfileEdit, ChangesOnlyWhatItMust)
{
    const Edit& c = GetParam();
    EXPECT_EQ(WithProfileValue(c.before, c.section, c.key, c.value), c.after);
}

// ValueReplacedInPlace keeps the comment line and everything up to the '=', with its blanks and
// the key's own case, and swaps only the value: "  X = old " becomes "  X =new". Content with no
// line break gets CRLF; otherwise the file's own break is reused.
INSTANTIATE_TEST_SUITE_P(
    Content, ProfileEdit,
    ::testing::Values(Edit{"NewFile", "", u"Main", u"LDCount", u"0", "[Main]\r\nLDCount=0\r\n"},
                      Edit{"NewSectionAtTheEnd", "[Main]\r\nLDCount=1\r\n", u"LDDevice0", u"Name", u"Касса",
                           "[Main]\r\nLDCount=1\r\n[LDDevice0]\r\nName=\xCA\xE0\xF1\xF1\xE0\r\n"},
                      Edit{"NewKeyAfterTheSectionsLastEntry", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", u"a", u"z", u"3",
                           "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
                      Edit{"ValueReplacedInPlace", "; note\r\n[A]\r\n  X = old \r\ny=2\r\n", u"A", u"x", u"new",
                           "; note\r\n[A]\r\n  X =new\r\ny=2\r\n"},
                      Edit{"LineFeedFileKeepsLineFeeds", "[A]\nx=1\n", u"B", u"y", u"2", "[A]\nx=1\n[B]\ny=2\n"},
                      Edit{"LastLineWithoutBreakGetsOne", "[A]\nx=1", u"A", u"y", u"2", "[A]\nx=1\ny=2\n"},
                      Edit{"UnitsOutsideTheCodePage", "", u"A", u"k", u"Қ", "[A]\r\nk=?\r\n"}),
    [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

}  // namespace
