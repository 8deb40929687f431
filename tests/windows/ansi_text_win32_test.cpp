// The system's ANSI code page (1251 under the test locale) must give what our own
// Windows-1251 table gives on Linux, or texts would change with the platform.
#include "ansi_text.h"
#include "cp1251.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

std::string EveryByteButNul()
{
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    return all;
}

TEST(AnsiTextWin32, TheTestsRunWithCodePage1251)
{
    ASSERT_EQ(GetACP(), 1251u) << "run under a Russian locale (cmake/wine-run.sh sets ru_RU.UTF-8)";
}

TEST(AnsiTextWin32, EveryByteWidensAsTheTableDoes)
{
    const std::string all = EveryByteButNul();
    const std::u16string wide = AnsiToWide(all);
    ASSERT_EQ(wide.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(wide[i], Cp1251ToUnit(static_cast<unsigned char>(all[i]))) << "byte " << i + 1;
}

TEST(AnsiTextWin32, EveryTableCharacterNarrowsBack)
{
    const std::string all = EveryByteButNul();
    EXPECT_EQ(WideToAnsi(Cp1251ToUtf16(all)), all);
}

}  // namespace
