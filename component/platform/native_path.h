#pragma once

#include <string>

// A Windows-style wide path as this file system names it: '\' becomes '/'
// and the text UTF-8.
std::string NativePath(const std::u16string& path);
