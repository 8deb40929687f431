/*
 * Tests writing messages to per-day log files named from the name part, an underscore, DateStamp()
 * and ".log". The fixture points FISCAL_LOG_DIR at a fresh temporary folder for each test and
 * restores the variable afterwards. It reads files back in binary, so the CR LF endings stay
 * visible. The tests cover line layout, line breaks turned into blanks, cleaning of name parts,
 * silent skipping of an unwritable folder and the default folder beside the program.
 */
#include "date_stamps.h"
#include "device_log.h"
#include "module_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The Windows C runtime has no setenv; an empty value there removes the variable.
void SetEnv(const char* name, const std::string& value)
{
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

void UnsetEnv(const char* name)
{
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

class DeviceLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep parallel runs and separate tests apart; remove_all
        // clears what an earlier run left.
        folder = fs::temp_directory_path() / ("device_log_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(folder);
        // An unset variable is saved as empty, so TearDown removes it under Windows but leaves it
        // set to empty elsewhere.
        saved = std::getenv("FISCAL_LOG_DIR") ? std::getenv("FISCAL_LOG_DIR") : "";
        SetEnv("FISCAL_LOG_DIR", (folder / "logs").string());
    }
    void TearDown() override
    {
        SetEnv("FISCAL_LOG_DIR", saved);
        fs::remove_all(folder);
    }
    std::string Read(const std::string& name)
    {
        std::ifstream in(folder / "logs" / name, std::ios::binary);
        // Reads the whole file; a file that isn't there gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path folder;
    std::string saved;
};

TEST_F(DeviceLogTest, AppendsOneCrLfLinePerMessageToTheDayFile)
{
    ASSERT_TRUE(WriteDeviceLog("none_", "GetStatusFP(); //OK=0 OK"));
    ASSERT_TRUE(WriteDeviceLog("none_", "second"));
    // The name part "none_" plus the joining underscore gives two underscores in the file name.
    const std::string text = Read("none__" + DateStamp() + ".log");
    // "[DD.MM.YYYY HH:MM:SS] " is 22 bytes.
    ASSERT_EQ(text.size(), 22 + 24 + 2 + 22 + 6 + 2u) << text;
    EXPECT_EQ(text[0], '[');
    EXPECT_EQ(text.substr(20, 2), "] ");
    EXPECT_EQ(text.substr(22, 26), "GetStatusFP(); //OK=0 OK\r\n");
    EXPECT_EQ(text.substr(text.size() - 8), "second\r\n");
}

TEST_F(DeviceLogTest, LineBreaksInsideTheMessageBecomeBlanks)
{
    WriteDeviceLog("M_S", "a\nb\rc\r\nd");
    const std::string text = Read("M_S_" + DateStamp() + ".log");
    // Each \n and \r becomes one blank, so \r\n turns into two blanks in "a b c  d".
    EXPECT_EQ(text.substr(22), "a b c  d\r\n");
}

TEST_F(DeviceLogTest, PrinterReportedNamesCannotLeaveTheLogFolder)
{
    struct Case {
        std::string namePart;
        std::string file;
    };
    // Slashes, backslashes, the characters after TK530, control bytes and DEL each become '_'. A
    // part that is exactly ".." becomes "__", while dots inside a longer part stay, because the
    // separators between them are replaced.
    const Case cases[] = {
        {"../../etc/evil_1", ".._.._etc_evil_1"},
        {"TK530\\x:y*?\"<>|_S1", "TK530_x_y_______S1"},
        {"..", "__"},
        {std::string("a\x01\tb_") + "\x7F", "a__b__"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeLogNamePart(c.namePart), c.file);
        WriteDeviceLog(c.namePart, "x");
        EXPECT_TRUE(fs::exists(folder / "logs" / (c.file + "_" + DateStamp() + ".log"))) << c.namePart;
    }
    // Nothing appears outside the logs folder, and exactly four files exist, one per case.
    EXPECT_FALSE(fs::exists(folder / "etc"));
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) files += entry.is_regular_file();
    EXPECT_EQ(files, 4);
}

TEST_F(DeviceLogTest, UnwritableFolderIsSkippedSilently)
{
    fs::create_directories(folder);
    // A plain file named logs blocks creating the folder, yet the write still reports success.
    std::ofstream(folder / "logs") << "a file where the folder should be";
    EXPECT_TRUE(WriteDeviceLog("M_S", "lost"));
}

TEST(DeviceLogFolder, DefaultsToLogsBesideTheProgram)
{
    const std::string saved = std::getenv("FISCAL_LOG_DIR") ? std::getenv("FISCAL_LOG_DIR") : "";
    // The variable is removed only around the call and restored at once, so the default location
    // is computed without it.
    UnsetEnv("FISCAL_LOG_DIR");
    const std::string dir = DeviceLogDirectory();
    SetEnv("FISCAL_LOG_DIR", saved);
#ifdef _WIN32
    const std::string program = ModuleDirectory();  // tests/windows checks it against the program's file
#else
    // /proc/self/exe links to the running test program, so its folder is the expected base where
    // /proc exists.
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
#endif
    EXPECT_EQ(dir, program + "logs" + kPathSeparator);
}

}  // namespace
