#pragma once

// The Windows calls behind the settings file: profile files, folder creation
// and the known folders. Windows has them; elsewhere our own versions (the
// *_posix.cpp files here) stand in with the same names and shapes.
#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#else
#include "ole/ole_types.h"

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

inline constexpr int CSIDL_COMMON_APPDATA = 0x23;

// Paths are Windows-style wide text: '\' and '/' both separate folders; the
// file system sees them as UTF-8 with '/'.

// One value of a profile file (Windows-1251 text): sections and keys matched
// without regard to the case of Latin and Russian letters, blanks around keys
// and values ignored, one pair of enclosing quotes ('...' or "...") dropped.
// Copies at most size - 1 units and a terminator; a missing file, section or
// key gives `defaultText` (empty when null). Returns the units copied. The
// listing forms (a null section or key) are not supported: they give "".
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultText, LPWSTR buffer, DWORD size,
                               LPCWSTR file);

// Sets one value, creating the file, section or key when missing and keeping
// every other line as it was; the file is replaced whole, never left half
// written. The deleting forms (a null key or value) are not supported: FALSE.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file);

// Creates one folder level; FALSE when it exists already or cannot be made.
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES attributes);

// CSIDL_COMMON_APPDATA only, see known_folder_posix.cpp; other folders give
// E_INVALIDARG.
HRESULT SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, LPWSTR path);
#endif
