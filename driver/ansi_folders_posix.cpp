/*
 * Creates a folder and its parents with std::filesystem, and the error_code overload swallows any
 * failure so nothing is thrown or reported.
 */
#include "ansi_folders.h"

#include <filesystem>
#include <system_error>

void CreateFolders(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
}
