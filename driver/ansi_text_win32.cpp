/*
 * Converts between the system ANSI code page and UTF-16 in two Win32 passes: measure the output,
 * allocate it, convert, then trim to what was written.
 */
#include "ansi_text.h"

#include <windows.h>

// Through the system's ANSI code page, as the host programs see their texts.
std::u16string AnsiToWide(const std::string& text)
{
    if (text.empty()) return {};
    // The explicit length, rather than -1, converts embedded null bytes too and adds no terminator
    // to the result.
    const int size = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    // A failed measuring pass yields the empty text rather than an error.
    if (units <= 0) return {};
    std::u16string wide(static_cast<size_t>(units), u'\0');
    const int made = MultiByteToWideChar(CP_ACP, 0, text.data(), size, reinterpret_cast<wchar_t*>(wide.data()), units);
    // Trimming to the count actually written keeps a failed second pass from leaving null units
    // behind.
    wide.resize(static_cast<size_t>(made > 0 ? made : 0));
    return wide;
}

std::string WideToAnsi(const std::u16string& text)
{
    if (text.empty()) return {};
    // On Windows, char16_t and wchar_t are both 16-bit UTF-16 units, so the buffer is
    // reinterpreted without copying.
    const auto* units = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_ACP, 0, units, size, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string narrow(static_cast<size_t>(bytes), '\0');
    const int made = WideCharToMultiByte(CP_ACP, 0, units, size, narrow.data(), bytes, nullptr, nullptr);
    narrow.resize(static_cast<size_t>(made > 0 ? made : 0));
    return narrow;
}
