/*
 * Makes a uniquely named folder under gtest's temporary folder, deletes it with all its contents
 * on destruction, and gives paths inside it as UTF-16.
 */
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>

#include "utf8_text.h"

TempFolder::TempFolder()
{
    std::string pattern = ::testing::TempDir() + "olvin-XXXXXX";
    // mkdtemp replaces the XXXXXX in place.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::u16string TempFolder::Wide(const std::string& relative) const
{
    const std::string joined = relative.empty() ? path_.string() : (path_ / relative).string();
    std::u16string wide;
    Utf8ToUtf16(joined, wide);
    return wide;
}
