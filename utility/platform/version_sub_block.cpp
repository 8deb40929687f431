/*
 * Builds the path of a string under one translation: the language fills the upper four hex digits
 * and the code page the lower four.
 */
#include "version_value.h"

#include <cstdio>

std::string VersionSubBlock(uint16_t language, uint16_t codePage, const std::string& key)
{
    char code[9];
    std::snprintf(code, sizeof code, "%08X", (static_cast<unsigned>(language) << 16) | codePage);
    return std::string("\\StringFileInfo\\") + code + "\\" + key;
}
