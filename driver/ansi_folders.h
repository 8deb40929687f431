#pragma once

#include <string>

// Creates the folder and any missing parents. The path is 8-bit text in the ANSI code page
// (cp1251 on the target systems), as the device log's paths are; an existing folder is no
// error, and the outcome is not reported.
void CreateFolders(const std::string& path);
