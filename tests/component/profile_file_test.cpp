/*
 * Tests ReadIniString and WriteIniString on INI files inside a fresh TempFolder per test. A
 * missing file, section or key reads as empty text, and long values read back cut to 199 units.
 * Text is stored as Windows-1251 with CRLF line ends, names match without regard to case, and
 * values come back exactly as written. Writes that would break a line, writes into missing nested
 * folders and writes over a non-regular file are refused without touching the disk. Files written
 * by hand with LF line ends are still read.
 */
#include "profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "temp_folder.h"

namespace {

// Raw bytes, so tests can compare the exact encoding and line ends.
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class ProfileFile : public ::testing::Test {
protected:
    TempFolder folder;
    // file is declared after folder, so folder already exists when file is built from it.
    std::u16string file = folder.Wide("Setup.ini");
};

TEST_F(ProfileFile, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(ReadIniString(file, u"Main", u"LDCount"), u"");
    ASSERT_TRUE(WriteIniString(file, u"Main", u"LDCount", u"2"));
    EXPECT_EQ(ReadIniString(file, u"Other", u"LDCount"), u"");
    EXPECT_EQ(ReadIniString(file, u"Main", u"ActiveLD"), u"");
    EXPECT_EQ(ReadIniString(file, u"Main", u"LDCount"), u"2");
}

TEST_F(ProfileFile, LongValueReadsBackCutTo199Units)
{
    const std::u16string value(250, u'Ж');
    ASSERT_TRUE(WriteIniString(file, u"Main", u"Name", value));
    // 250 units are written; the read returns only the first 199.
    EXPECT_EQ(ReadIniString(file, u"Main", u"Name"), value.substr(0, 199));
}

TEST_F(ProfileFile, CreatesTheMissingLastFolderLevel)
{
    const std::u16string nested = folder.Wide("Harvek/Setup.ini");
    ASSERT_TRUE(WriteIniString(nested, u"Main", u"LDCount", u"1"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "Harvek" / "Setup.ini"));
    EXPECT_EQ(ReadIniString(nested, u"Main", u"LDCount"), u"1");
}

TEST_F(ProfileFile, BackslashesSeparateFoldersToo)
{
    const std::u16string nested = folder.Wide() + u"\\Harvek\\Setup.ini";
    ASSERT_TRUE(WriteIniString(nested, u"Main", u"ActiveLD", u"-1"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "Harvek" / "Setup.ini"));
    EXPECT_EQ(ReadIniString(nested, u"Main", u"ActiveLD"), u"-1");
}

TEST_F(ProfileFile, OnlyTheLastFolderLevelIsCreated)
{
    // With two missing levels, the write fails and creates nothing.
    EXPECT_FALSE(WriteIniString(folder.Wide("a/b/Setup.ini"), u"Main", u"LDCount", u"1"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a"));
}

TEST_F(ProfileFile, CyrillicIsStoredAsWindows1251)
{
    ASSERT_TRUE(WriteIniString(file, u"LDDevice0", u"Name", u"Касса №1"));
    // Exact bytes: the section and key lines, the value in single-byte Windows-1251, and CRLF
    // after each line.
    EXPECT_EQ(FileBytes(folder.path() / "Setup.ini"), "[LDDevice0]\r\nName=\xCA\xE0\xF1\xF1\xE0 \xB9\x31\r\n");
    EXPECT_EQ(ReadIniString(file, u"LDDevice0", u"Name"), u"Касса №1");
}

TEST_F(ProfileFile, KeysOfTwoSectionsStayApart)
{
    ASSERT_TRUE(WriteIniString(file, u"LDDevice0", u"Name", u"first"));
    ASSERT_TRUE(WriteIniString(file, u"LDDevice1", u"Name", u"second"));
    // Rewriting a key replaces its line in place, so the sections keep their order and each key
    // appears once.
    ASSERT_TRUE(WriteIniString(file, u"LDDevice0", u"Name", u"first again"));
    EXPECT_EQ(ReadIniString(file, u"LDDevice0", u"Name"), u"first again");
    EXPECT_EQ(ReadIniString(file, u"LDDevice1", u"Name"), u"second");
    EXPECT_EQ(FileBytes(folder.path() / "Setup.ini"),
              "[LDDevice0]\r\nName=first again\r\n[LDDevice1]\r\nName=second\r\n");
}

TEST_F(ProfileFile, NamesMatchWithoutRegardToCase)
{
    ASSERT_TRUE(WriteIniString(file, u"Раздел", u"Ключ", u"1"));
    // Names in another letter case update the existing entry; the file keeps the spelling written
    // first.
    ASSERT_TRUE(WriteIniString(file, u"РАЗДЕЛ", u"КЛЮЧ", u"2"));
    EXPECT_EQ(ReadIniString(file, u"раздел", u"ключ"), u"2");
    EXPECT_EQ(FileBytes(folder.path() / "Setup.ini"), "[\xD0\xE0\xE7\xE4\xE5\xEB]\r\n\xCA\xEB\xFE\xF7=2\r\n");
}

TEST_F(ProfileFile, ValuesWithBlankEndsOrQuotesReadBackWhole)
{
    // No trimming and no quote stripping on either write or read.
    for (const std::u16string value : {u" padded ", u"\"quoted\"", u"'single'", u"\t"}) {
        ASSERT_TRUE(WriteIniString(file, u"Main", u"Name", value));
        EXPECT_EQ(ReadIniString(file, u"Main", u"Name"), value);
    }
}

TEST_F(ProfileFile, TextThatWouldBreakTheLineIsRefused)
{
    ASSERT_TRUE(WriteIniString(file, u"Main", u"LDCount", u"1"));
    const std::string before = FileBytes(folder.path() / "Setup.ini");
    struct Refused {
        std::u16string section, key, value;
    };
    // Refused: a value holding CRLF, a key holding a line feed, ']' in a section name, '=' in a
    // key, and an empty section or key.
    for (const Refused& r : {Refused{u"Main", u"Name", u"x\r\n[Main]\r\nLDCount=99"}, Refused{u"Main", u"Na\nme", u"x"},
                             Refused{u"Ma]in", u"Name", u"x"}, Refused{u"Main", u"Na=me", u"x"},
                             Refused{u"", u"Name", u"x"}, Refused{u"Main", u"", u"x"}}) {
        EXPECT_FALSE(WriteIniString(file, r.section, r.key, r.value));
    }
    // The refusals left the file unchanged byte for byte.
    EXPECT_EQ(FileBytes(folder.path() / "Setup.ini"), before);
    EXPECT_EQ(ReadIniString(file, u"Main", u"LDCount"), u"1");
}

TEST_F(ProfileFile, HandWrittenFileWithLineFeedsIsRead)
{
    // Bare LF line ends and blanks around '=' are accepted on read.
    WriteBytes(folder.path() / "Setup.ini", "[Main]\nLDCount = 3\n[LDDevice0]\nNumber=7\n");
    EXPECT_EQ(ReadIniString(file, u"MAIN", u"ldcount"), u"3");
    EXPECT_EQ(ReadIniString(file, u"LDDevice0", u"Number"), u"7");
}

TEST_F(ProfileFile, FolderInPlaceOfTheFileIsNeitherReadNorReplaced)
{
    // A directory where the file should be reads as empty and is not replaced by a write.
    std::filesystem::create_directory(folder.path() / "Setup.ini");
    EXPECT_EQ(ReadIniString(file, u"Main", u"LDCount"), u"");
    EXPECT_FALSE(WriteIniString(file, u"Main", u"LDCount", u"1"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Setup.ini"));
}

TEST_F(ProfileFile, FifoInPlaceOfTheFileDoesNotStallARead)
{
    // With a FIFO at the path, the read must return empty instead of blocking on open, and the
    // write is refused.
    ASSERT_EQ(mkfifo((folder.path() / "Setup.ini").c_str(), 0600), 0);
    EXPECT_EQ(ReadIniString(file, u"Main", u"LDCount"), u"");
    EXPECT_FALSE(WriteIniString(file, u"Main", u"LDCount", u"1"));
}

}  // namespace
