/*
 * Reads version strings from the test executable's own resources. The first test expects fixed
 * FileVersion and ProductName values. The second test expects the same default text for a missing
 * key, a missing file and a file with no version block.
 */
#include "platform/version_value.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// A null module handle makes GetModuleFileNameA give the path of the running executable.
std::string OwnPath()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

TEST(ReadVersionValue, ReadsTheStringsOfTheFilesFirstLanguage)
{
    EXPECT_EQ(ReadVersionValue(OwnPath(), "FileVersion"), "2.7.1.40");
    EXPECT_EQ(ReadVersionValue(OwnPath(), "ProductName"), "Vexo");
}

TEST(ReadVersionValue, EveryFailureGivesTheDefaultText)
{
    // The executable has a version block but no CompanyName string.
    EXPECT_EQ(ReadVersionValue(OwnPath(), "CompanyName"), "<Invalid parametr>");
    EXPECT_EQ(ReadVersionValue(OwnPath() + ".missing", "FileVersion"), "<Invalid parametr>");
    // A file without a version block.
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string plain = std::string(folder) + "vexo_no_version.txt";
    // Writes a small text file that has no version resource. If the file cannot be created, the
    // read still fails and gives the default text.
    if (FILE* file = std::fopen(plain.c_str(), "wb")) {
        std::fputs("no version here", file);
        std::fclose(file);
    }
    EXPECT_EQ(ReadVersionValue(plain, "FileVersion"), "<Invalid parametr>");
    std::remove(plain.c_str());
}

}  // namespace
