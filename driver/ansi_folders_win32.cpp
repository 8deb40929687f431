#include "ansi_folders.h"

#include <windows.h>

void CreateFolders(const std::string& path)
{
    // The ANSI call reads the bytes in the ANSI code page; std::filesystem would take each
    // byte of a Cyrillic name for a character of its own and make a garbled folder.
    for (std::size_t at = path.find_first_of("\\/", 1); at != std::string::npos;
         at = path.find_first_of("\\/", at + 1)) {
        // "C:" and the empty part of "\\server" are no folders to make.
        if (path[at - 1] != ':' && path[at - 1] != '\\' && path[at - 1] != '/')
            CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryA(path.c_str(), nullptr);
}
