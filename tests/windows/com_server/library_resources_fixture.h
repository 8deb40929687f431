#pragma once
// The built library loaded as data, for tests that read its resources.
#include <windows.h>

#include <gtest/gtest.h>

#include "windows_paths.h"

class LibraryResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        module = LoadLibraryExW(OlvinLibraryPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override
    {
        if (module != nullptr) FreeLibrary(module);
    }

    HMODULE module = nullptr;
};
