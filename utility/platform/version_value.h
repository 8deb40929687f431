#pragma once
// A value of a program file's version information (the string table of its first language).
#include <cstdint>
#include <string>

inline constexpr const char* kInvalidVersionValue = "<Invalid parametr>";

// The sub-block of key in the string table of language and code page:
// (0x0419, 1251, "FileVersion") gives \StringFileInfo\041904E3\FileVersion.
std::string VersionSubBlock(uint16_t language, uint16_t codePage, const std::string& key);

#ifdef _WIN32
// The value, or kInvalidVersionValue when the file, its version block, its translation table
// or the key cannot be read.
std::string ReadVersionValue(const std::string& filePath, const std::string& key);
#endif
