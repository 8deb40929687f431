#include "page_texts.h"

#include "module_instance_win32.h"

std::u16string PageText(UINT id)
{
    const wchar_t* text = nullptr;
    // With a zero length the call points into the resource itself.
    const int length = LoadStringW(ModuleInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(text), static_cast<std::size_t>(length));
}
