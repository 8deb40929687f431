#pragma once

#include <string>

// The separator that joins a folder with a file name on this platform.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The folder of the running program's executable file, ending in
// kPathSeparator. In the 1C component that is the host program's folder.
std::string ModuleDirectory();
