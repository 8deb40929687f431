/*
 * Implements the BSTR calls over malloc. Each block holds a 32-bit byte-length prefix, then the
 * text, then a null unit, and the BSTR handed out points just past the prefix. Allocation and
 * reallocation build every string through SysAllocStringLen. The length queries read the prefix
 * back. SysFreeString steps back to the block start before it frees.
 */
#include "ole/ole_bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using LengthPrefix = std::uint32_t;

// The block: length prefix, text, terminating null unit.
unsigned char* BlockOf(BSTR text) { return reinterpret_cast<unsigned char*>(text) - sizeof(LengthPrefix); }

// Units of a null-terminated text.
UINT UnitCount(const OLECHAR* text)
{
    const OLECHAR* end = text;
    while (*end != u'\0') ++end;
    return static_cast<UINT>(end - text);
}

}  // namespace

extern "C" {

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    // The prefix holds the byte length in 32 bits; a longer text cannot be described.
    constexpr UINT kMaxLength =
        (std::numeric_limits<LengthPrefix>::max() - sizeof(LengthPrefix) - sizeof(OLECHAR)) / sizeof(OLECHAR);
    // kMaxLength is (4294967295 - 4 - 2) / 2 = 2147483644 units, or 4294967288 bytes, which still
    // fits the prefix.
    if (length > kMaxLength) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(length) * sizeof(OLECHAR);
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(LengthPrefix) + bytes + sizeof(OLECHAR)));
    if (block == nullptr) return nullptr;
    // The prefix counts bytes, not units: a 3-unit text stores 6.
    const LengthPrefix prefix = static_cast<LengthPrefix>(bytes);
    std::memcpy(block, &prefix, sizeof prefix);
    auto* units = reinterpret_cast<OLECHAR*>(block + sizeof(LengthPrefix));
    if (text != nullptr) {
        std::memcpy(units, text, bytes);
    } else {
        // A null source gives a text of zeros with the requested length.
        std::memset(units, 0, bytes);
    }
    // The terminator follows the text even when the copied text holds nulls of its own.
    units[length] = u'\0';
    return units;
}

BSTR SysAllocString(const OLECHAR* text)
{
    if (text == nullptr) return nullptr;
    // UnitCount stops at the first null, so here an embedded null ends the copy.
    return SysAllocStringLen(text, UnitCount(text));
}

BOOL SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length)
{
    if (target == nullptr) return FALSE;
    // Copy first: the new text may be a part of the old one.
    BSTR copy = SysAllocStringLen(text, length);
    // On failure the old string is neither freed nor replaced.
    if (copy == nullptr) return FALSE;
    SysFreeString(*target);
    *target = copy;
    return TRUE;
}

BOOL SysReAllocString(BSTR* target, const OLECHAR* text)
{
    // A null text frees the old string, leaves *target null and still reports success.
    if (text == nullptr) {
        if (target == nullptr) return FALSE;
        SysFreeString(*target);
        *target = nullptr;
        return TRUE;
    }
    return SysReAllocStringLen(target, text, UnitCount(text));
}

UINT SysStringByteLen(BSTR text)
{
    if (text == nullptr) return 0;
    LengthPrefix prefix;
    std::memcpy(&prefix, BlockOf(text), sizeof prefix);
    return prefix;
}

// Halves the byte count: a prefix of 6 gives 3 units, and a null BSTR gives 0.
UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }

void SysFreeString(BSTR text)
{
    if (text != nullptr) std::free(BlockOf(text));
}

}  // extern "C"
