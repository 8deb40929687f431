#pragma once

// Between COM text (OLECHAR, wchar_t on Windows) and our UTF-16 strings
// (std::u16string everywhere). Both are 16-bit units; only the type differs.

// OLECHAR, BSTR, UINT and the BSTR calls: the system's on Windows, our layer elsewhere.
#include "oleauto.h"

#include <limits>
#include <string>

inline const char16_t* OleToUnits(const OLECHAR* text)
{
#ifdef _WIN32
    static_assert(sizeof(OLECHAR) == sizeof(char16_t));
    return reinterpret_cast<const char16_t*>(text);
#else
    return text;
#endif
}

inline const OLECHAR* UnitsToOle(const char16_t* text)
{
#ifdef _WIN32
    return reinterpret_cast<const OLECHAR*>(text);
#else
    return text;
#endif
}

// The text of a BSTR, embedded nulls included; a null BSTR is empty.
inline std::u16string BstrText(BSTR text)
{
    if (text == nullptr) return {};
    return std::u16string(OleToUnits(text), SysStringLen(text));
}

// A new BSTR holding `text`; null when there is no memory.
inline BSTR AllocBstr(const std::u16string& text)
{
    if (text.size() > std::numeric_limits<UINT>::max()) return nullptr;
    return SysAllocStringLen(UnitsToOle(text.data()), static_cast<UINT>(text.size()));
}
