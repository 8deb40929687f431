// Reply fields, parts of texts, trimming, replacing and upper-casing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fields.h"

namespace {

TEST(TakeToken, WalksTheFieldsOfAReply)
{
    // TakeToken returns the text before the first separator and removes that text and the
    // separator from the source. With no separator it returns the rest and empties the source, and
    // on an empty source it keeps returning "".
    std::string source = "12,34";
    EXPECT_EQ(TakeToken(source, ','), "12");
    EXPECT_EQ(source, "34");
    EXPECT_EQ(TakeToken(source, ','), "34");
    EXPECT_EQ(source, "");
    EXPECT_EQ(TakeToken(source, ','), "");
    EXPECT_EQ(TakeToken(source, ','), "");
}

TEST(TakeToken, EmptyFieldsAreTokensToo)
{
    const struct {
        std::string source;
        std::vector<std::string> tokens;
    } cases[] = {
        {"a,,b", {"a", "", "b"}},
        {",x", {"", "x"}},
        {"x,", {"x"}},  // a trailing empty field cannot be told from the end
        {"whole", {"whole"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        std::string source = c.source;
        std::vector<std::string> tokens;
        // The do-while takes one token before it checks, so an empty source still yields one empty
        // token.
        do tokens.push_back(TakeToken(source, ','));
        while (!source.empty());
        EXPECT_EQ(tokens, c.tokens) << '"' << c.source << '"';
    }
}

TEST(TakeToken, WideTextWalksTheSameWay)
{
    std::u16string source = u"Вес;1,5;кг";
    EXPECT_EQ(TakeTokenW(source, u';'), u"Вес");
    // The ',' inside "1,5" is not the separator here, so it stays in the token.
    EXPECT_EQ(TakeTokenW(source, u';'), u"1,5");
    EXPECT_EQ(source, u"кг");
    EXPECT_EQ(TakeTokenW(source, u';'), u"кг");
    EXPECT_EQ(source, u"");
}

TEST(FirstSeparator, SplitsAtTheFirstOne)
{
    const struct {
        const char* text;
        const char* left;
        const char* right;
    } cases[] = {
        {"x,y,z", "x", "y,z"}, {"none", "none", "none"}, {",a", "", "a"}, {"a,", "a", ""}, {"", "", ""},
    };
    // With no separator, both sides are the whole text, not empty.
    for (const auto& c : cases) {
        EXPECT_EQ(LeftOfFirst(c.text, ','), c.left) << c.text;
        EXPECT_EQ(RightOfFirst(c.text, ','), c.right) << c.text;
    }
}

TEST(DirectoryPart, CutsBeforeTheLastSeparator)
{
    const struct {
        const char* text;
        const char* part;
    } cases[] = {
        {"C:\\dir\\file.exe", "C:\\dir"},
        {"C:\\file.exe", "C:"},
        {"a\\b\\", "a\\b"},
        {"\\file.exe", "\\file.exe"},  // only separator at position 0
        {"file.exe", "file.exe"},
        {"", ""},
    };
    // The cut is at the last separator, so a trailing separator yields the path before it; with no
    // separator the text comes back whole.
    for (const auto& c : cases) EXPECT_EQ(DirectoryPart(c.text, '\\'), c.part) << c.text;
    EXPECT_EQ(DirectoryPartW(u"/opt/Касса/vexo", u'/'), u"/opt/Касса");
    EXPECT_EQ(DirectoryPartW(u"/vexo", u'/'), u"/vexo");
}

TEST(TrimBlanks, OnlyBlanksAndTabsAtTheEnds)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"  a b\t", "a b"}, {"\t \t", ""}, {"   ", ""}, {"", ""}, {"x", "x"}, {" \nx\n ", "\nx\n"}, {"a  b", "a  b"},
    };
    // Only blanks and tabs are cut, and only at the ends: newlines and inner runs of blanks stay.
    for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.in), c.out) << '"' << c.in << '"';
}

TEST(ReplaceChar, ReplacesEveryOccurrenceInPlace)
{
    std::string text = "a\nb\n\nc";
    ReplaceChar(text, '\n', ' ');
    EXPECT_EQ(text, "a b  c");
    ReplaceChar(text, ' ', ' ');  // same characters: nothing to do, and no endless loop
    EXPECT_EQ(text, "a b  c");
}

TEST(ReplaceAll, LeftToRightWithoutOverlap)
{
    const struct {
        std::u16string text, from, to, out;
    } cases[] = {
        {u"строка\nвторая\nтретья", u"\n", u" ", u"строка вторая третья"},
        {u"aaa", u"aa", u"b", u"ba"},
        {u"a.b", u".", u"...", u"a...b"},
        {u"abc", u"x", u"y", u"abc"},
        {u"abab", u"ab", u"ab", u"abab"},
        {u"ab", u"ab", u"", u""},
        {u"abc", u"", u"x", u"abc"},  // empty pattern: unchanged rather than endless
        {u"", u"a", u"b", u""},
    };
    // Matches are taken left to right and the scan resumes after the inserted text. So "aaa" gives
    // "ba", and a replacement that contains the pattern, as "..." for ".", is not replaced again.
    for (const auto& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.out);
}

TEST(UpperCaseW, LatinAndRussianOnly)
{
    const struct {
        std::u16string in, out;
    } cases[] = {
        {u"тестовый прогон ёж", u"ТЕСТОВЫЙ ПРОГОН ЁЖ"},
        {u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {u"abcxyz", u"ABCXYZ"},
        {u"ResultCode", u"RESULTCODE"},
        {u"қәғңөұүһі", u"қәғңөұүһі"},  // Kazakh letters unchanged
        {u"\u0450ђѓєѕїјљњћќўџ", u"\u0450ђѓєѕїјљњћќўџ"},
        {u"ÄäÉé", u"ÄäÉé"},
        {u"ПРОДАЖА 12, {x}`@[", u"ПРОДАЖА 12, {X}`@["},
        {u"", u""},
    };
    // Only a to z, а to я and ё are raised. Other Cyrillic and accented letters and the ASCII
    // neighbours `, @, [ and { are left as they are.
    for (const auto& c : cases) EXPECT_EQ(UpperCaseW(c.in), c.out);
}

}  // namespace
