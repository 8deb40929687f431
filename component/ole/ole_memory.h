#pragma once

#include "ole/ole_types.h"

// The task allocator: blocks handed across a COM interface (CAUUID arrays and
// the like) are freed by the receiver with CoTaskMemFree.
extern "C" {
LPVOID CoTaskMemAlloc(SIZE_T size);
LPVOID CoTaskMemRealloc(LPVOID block, SIZE_T size);
void CoTaskMemFree(LPVOID block);
}
