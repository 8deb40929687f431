/*
 * Checks that ModuleDirectory gives a full path with a drive and a trailing backslash, naming the
 * folder that holds this test executable.
 */
#include "module_directory.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(ModuleDirectoryWin32, IsTheFolderOfThisProgramWithATrailingBackslash)
{
    const std::string folder = ModuleDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_NE(folder.find(':'), std::string::npos) << folder;  // a full path with a drive
    EXPECT_NE(GetFileAttributesA((folder + "win32_platform_tests.exe").c_str()), INVALID_FILE_ATTRIBUTES) << folder;
}

}  // namespace
