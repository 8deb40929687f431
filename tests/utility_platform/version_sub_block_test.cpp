/*
 * Checks that VersionSubBlock builds the StringFileInfo query path. The language and the code page
 * each become four uppercase hex digits, so 0x0419 and 1251 (0x04E3) give 041904E3. The value name
 * is appended after a backslash.
 */
#include "platform/version_value.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionSubBlock, NamesTheStringTableOfTheFirstTranslation)
{
    EXPECT_EQ(VersionSubBlock(0x0419, 1251, "FileVersion"), "\\StringFileInfo\\041904E3\\FileVersion");
    EXPECT_EQ(VersionSubBlock(0x0409, 1200, "FileVersion"), "\\StringFileInfo\\040904B0\\FileVersion");
    EXPECT_EQ(VersionSubBlock(0x0000, 0x0000, "ProductName"), "\\StringFileInfo\\00000000\\ProductName");
    EXPECT_EQ(VersionSubBlock(0xFFFF, 0xFFFF, "X"), "\\StringFileInfo\\FFFFFFFF\\X");
}

}  // namespace
