// Date and time stamps of the device log, and the program's folder.
#include <gtest/gtest.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <string>

#include "date_stamps.h"
#include "module_directory.h"

namespace {

// Converts calendar numbers to std::tm's month counted from 0 and years since 1900; fields not set
// stay zero.
std::tm MakeTime(int day, int month, int year, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_mday = day;
    t.tm_mon = month - 1;
    t.tm_year = year - 1900;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(Stamps, OfAGivenTime)
{
    const struct {
        std::tm time;
        const char* date;
        const char* stamp;
    } cases[] = {
        {MakeTime(9, 12, 2026, 7, 5, 0), "09122026", "09.12.2026 07:05:00"},
        {MakeTime(31, 1, 1999, 23, 59, 59), "31011999", "31.01.1999 23:59:59"},
        {MakeTime(1, 10, 2030, 10, 0, 9), "01102030", "01.10.2030 10:00:09"},
    };
    // The date is DDMMYYYY and the stamp DD.MM.YYYY HH:MM:SS, each part zero-padded, as the 09, 07
    // and 05 of the first case show.
    for (const auto& c : cases) {
        EXPECT_EQ(DateStampOf(c.time), c.date);
        EXPECT_EQ(TimeStampOf(c.time), c.stamp);
    }
}

// A '9' in the shape stands for any digit and each other character must match exactly; texts of
// different length never match.
bool MatchesShape(const std::string& text, const std::string& shape)
{
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == '9' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}

TEST(Stamps, OfTheClockHaveTheirShape)
{
    // The clock's current value is unknown, so only the layout is checked.
    EXPECT_TRUE(MatchesShape(DateStamp(), "99999999")) << DateStamp();
    EXPECT_TRUE(MatchesShape(TimeStamp(), "99.99.9999 99:99:99")) << TimeStamp();
}

TEST(ModuleDirectory, IsTheExistingFolderWithATrailingSeparator)
{
    const std::string dir = ModuleDirectory();
    ASSERT_FALSE(dir.empty());
    // The trailing separator lets a file name be appended directly.
    EXPECT_EQ(dir.back(), kPathSeparator);
    EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
    EXPECT_TRUE(std::filesystem::path(dir).is_absolute()) << dir;
}

}  // namespace
