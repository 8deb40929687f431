/*
 * Checks how CommonAppDataPath turns the OLVIN_COMMON_APPDATA variable into a UTF-16 folder path.
 * The fixture saves the variable's value before each test and restores or unsets it afterwards.
 * Each parameter row sets or unsets the variable, then compares the returned path.
 */
#include "common_appdata.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr const char* kVariable = "OLVIN_COMMON_APPDATA";

// Sets the variable for one test and puts the old value back.
class CommonAppData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset variable leaves saved empty, so TearDown removes the variable instead of
        // writing back an empty value, which the "Empty" row shows is a different case.
        if (const char* old = getenv(kVariable)) saved = old;
    }
    void TearDown() override
    {
        if (saved) {
            setenv(kVariable, saved->c_str(), 1);
        } else {
            unsetenv(kVariable);
        }
    }
    std::optional<std::string> saved;
};

struct Setting {
    const char* name;
    std::optional<std::string> variable;
    std::u16string path;
};

// Test names show the case name, not the bytes.
void PrintTo(const Setting& c, std::ostream* out) { *out << c.name; }

class CommonAppDataSetting : public CommonAppData, public ::testing::WithParamInterface<Setting> { };

TEST_P(CommonAppDataSetting, NamesTheFolder)
{
    const Setting& s = GetParam();
    if (s.variable) {
        setenv(kVariable, s.variable->c_str(), 1);
    } else {
        unsetenv(kVariable);
    }
    EXPECT_EQ(CommonAppDataPath(), s.path);
}

// Unset or empty gives /var/lib, and trailing separators are trimmed, so /tmp/shared// becomes
// /tmp/shared. UTF-8 bytes are decoded to UTF-16. The root, a relative name, bytes that are not
// UTF-8, and a 261-byte path ("/" plus 260 letters) all give empty text.
INSTANTIATE_TEST_SUITE_P(
    Environment, CommonAppDataSetting,
    ::testing::Values(Setting{"Unset", std::nullopt, u"/var/lib"}, Setting{"Empty", "", u"/var/lib"},
                      Setting{"Absolute", "/tmp/shared", u"/tmp/shared"},
                      Setting{"TrailingSeparatorsDropped", "/tmp/shared//", u"/tmp/shared"},
                      Setting{"Cyrillic", "/tmp/\xD0\x9E\xD0\xB1\xD1\x89\xD0\xB5\xD0\xB5", u"/tmp/Общее"},
                      Setting{"RootIsEmpty", "/", u""}, Setting{"RelativeCannotBeNamed", "shared", u""},
                      Setting{"NotUtf8CannotBeNamed", "/tmp/\xFF", u""},
                      Setting{"TooLongCannotBeNamed", "/" + std::string(260, 'a'), u""}),
    [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

}  // namespace
