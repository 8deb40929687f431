#pragma once

// The vtable position of each Ivexo_1c function as the C++ compiler laid it
// out, in table order. GCC and Clang use the Itanium layout of member-function
// pointers on every target here (MinGW included): a virtual one holds
// 1 + its byte offset in the vtable.

#include <cstdint>
#include <cstring>
#include <vector>

#include "ivexo_1c.h"

template <typename Member> int VtableSlot(Member member)
{
    struct Raw {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    } raw;
    static_assert(sizeof(Member) == sizeof(Raw));
    std::memcpy(&raw, &member, sizeof raw);
    if ((raw.pointer & 1) == 0) return -1;  // not virtual
    return static_cast<int>((raw.pointer - 1) / sizeof(void*));
}

inline std::vector<int> Ivexo1cVtableSlots()
{
#define IVEXO_FUNCTION(kind, name) VtableSlot(&Ivexo_1c::name),
    return {
#include "ivexo_1c_members.inc"
    };
#undef IVEXO_FUNCTION
}
