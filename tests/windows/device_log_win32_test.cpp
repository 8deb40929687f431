#include "device_log.h"

#include "date_stamps.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

// A program in a folder with a Cyrillic name ("Программы", in cp1251 as the driver holds paths)
// still gets its log folder and its log file, under the same name.
TEST(DeviceLogWin32, AFolderWithACyrillicNameGetsItsLog)
{
    char temp[MAX_PATH];
    ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
    ASSERT_EQ(GetACP(), 1251u) << "the test needs the Russian ANSI code page";
    const std::string programs = "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB";  // Программы
    const std::string folder = std::string(temp) + programs + "\\logs\\";
    ASSERT_EQ(_putenv_s("FISCAL_LOG_DIR", folder.c_str()), 0);

    EXPECT_TRUE(WriteDeviceLog("TK530KZ_S9", "GetStatusFP(); //OK=0 OK"));

    wchar_t wideTemp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, wideTemp), 0u);
    const std::wstring wideFolder = std::wstring(wideTemp) + L"\u041F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u044B";
    const std::string date = DateStamp();
    const std::wstring file = wideFolder + L"\\logs\\TK530KZ_S9_" + std::wstring(date.begin(), date.end()) + L".log";
    EXPECT_NE(GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);

    DeleteFileW(file.c_str());
    RemoveDirectoryW((wideFolder + L"\\logs").c_str());
    RemoveDirectoryW(wideFolder.c_str());
    _putenv_s("FISCAL_LOG_DIR", "");
}

}  // namespace
