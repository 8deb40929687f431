/*
 * The task allocator maps straight onto malloc, realloc and free, so blocks move freely among the
 * three calls.
 */
#include "ole/ole_memory.h"

#include <cstdlib>

extern "C" {

LPVOID CoTaskMemAlloc(SIZE_T size) { return std::malloc(size); }

LPVOID CoTaskMemRealloc(LPVOID block, SIZE_T size) { return std::realloc(block, size); }

void CoTaskMemFree(LPVOID block) { std::free(block); }

}  // extern "C"
