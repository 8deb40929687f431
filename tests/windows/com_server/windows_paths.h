#pragma once

#include <string>

// The Windows form of a path of the build machine, as Wine's drive Z: shows it.
inline std::wstring WinePath(const std::string& unixPath)
{
    std::wstring path = L"Z:";
    for (char c : unixPath) path += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    return path;
}

// The library under test.
inline std::wstring OlvinLibraryPath() { return WinePath(OLVIN_LIBRARY_PATH); }

// UTF-8 text of the tests as UTF-16.
std::wstring Utf8ToWide(const std::string& text);
