/*
 * Copies a text into task memory for the site, which frees it with CoTaskMemFree.
 */
#include "page_texts.h"

#include <cstring>

LPOLESTR TaskMemoryText(const std::u16string& text)
{
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
    if (copy == nullptr) return nullptr;
    // The terminator is copied too: "Abc" takes 4 units.
    std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(OLECHAR));
    return copy;
}
