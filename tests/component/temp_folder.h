#pragma once

#include <filesystem>
#include <string>

// A fresh folder under the test temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder joined with `relative`, as wide text.
    std::u16string Wide(const std::string& relative = "") const;

private:
    std::filesystem::path path_;
};
