// Windows-1251 <-> UTF-16 through our own table, and the four conversions on it.
#include <gtest/gtest.h>

#include <string>

#include "ansi_text.h"
#include "cp1251.h"
#include "locale_text.h"

namespace {

// Bytes 0x80..0xFF as characters, written independently of the table in the
// driver. 0x98 has no character; it is carried as U+0098.
const std::u16string kUpperHalf = u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
                                  u"ђ‘’“”•–—\u0098™љ›њќћџ"
                                  u"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
                                  u"°±Ііґµ¶·ё№є»јЅѕї"
                                  u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                  u"абвгдежзийклмнопрстуфхцчшщъыьэюя";

std::string AllBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

std::u16string AllUnitsOfAllBytes()
{
    std::u16string units;
    for (char16_t u = 0; u < 0x80; ++u) units.push_back(u);
    return units + kUpperHalf;
}

TEST(Cp1251, EveryByteWidensToItsCharacter)
{
    ASSERT_EQ(kUpperHalf.size(), 128u);
    const std::u16string expected = AllUnitsOfAllBytes();
    EXPECT_EQ(AnsiToWide(AllBytes()), expected);
    EXPECT_EQ(StringToWString(AllBytes(), "rus"), expected);
}

TEST(Cp1251, EveryCharacterNarrowsToItsByte)
{
    const std::u16string units = AllUnitsOfAllBytes();
    EXPECT_EQ(WideToAnsi(units), AllBytes());
    EXPECT_EQ(WStringToString(units, "rus"), AllBytes());
}

// Each unit has a byte only if that byte widens back to the same unit, so no
// two units share a byte and nothing outside the table slips through.
TEST(Cp1251, NarrowingAgreesWithWideningForEveryUnit)
{
    int mapped = 0;
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        unsigned char byte = 0;
        if (UnitToCp1251(static_cast<char16_t>(u), byte)) {
            ++mapped;
            EXPECT_EQ(Cp1251ToUnit(byte), u) << "unit " << std::hex << u;
        }
    }
    EXPECT_EQ(mapped, 256);
}

TEST(Cp1251, EmptyTextStaysEmpty)
{
    EXPECT_EQ(AnsiToWide(""), u"");
    EXPECT_EQ(WideToAnsi(u""), "");
    EXPECT_EQ(StringToWString(""), u"");
    EXPECT_EQ(WStringToString(u""), "");
}

TEST(Cp1251, NulBytesAreKept)
{
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(WideToAnsi(AnsiToWide(bytes)), bytes);
}

struct MissingCase {
    std::u16string wide;
    std::string ansi;   // WideToAnsi: a surrogate pair is one character
    std::string units;  // WStringToString: each unit on its own
};

TEST(Cp1251, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    const MissingCase cases[] = {
        {u"ә", "?", "?"},  // Kazakh letter
        {u"Сумма ұ", "\xD1\xF3\xEC\xEC\xE0 ?", "\xD1\xF3\xEC\xEC\xE0 ?"},
#ifdef _WIN32
        // Windows' own conversion takes a best fit where it has one and
        // narrows each surrogate unit on its own.
        {u"é", "e", "?"},
        {u"\U0001F600", "??", "??"},
#else
        {u"é", "?", "?"},
        {u"\U0001F600", "?", "??"},  // surrogate pair
#endif
        {u"a\xD800"
         u"b",
         "a?b", "a?b"},         // lone high surrogate
        {u"\xDC00", "?", "?"},  // lone low surrogate
        {u"\xFFFF", "?", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WideToAnsi(c.wide), c.ansi);
        EXPECT_EQ(WStringToString(c.wide), c.units);
    }
}

TEST(Cp1251, LocaleNameDoesNotChangeTheTable)
{
    EXPECT_EQ(StringToWString("\xC0\xE1", "C"), u"Аб");
    EXPECT_EQ(WStringToString(u"Аб", ""), "\xC0\xE1");
}

}  // namespace
