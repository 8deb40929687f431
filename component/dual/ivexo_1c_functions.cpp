/*
 * Exposes the generated function table, private to this file, as a read-only span.
 */
#include "ivexo_1c_functions.h"

namespace {
#include "ivexo_1c_functions.inc"
}  // namespace

std::span<const Ivexo1cFunction> Ivexo1cFunctions() { return kIvexo1cFunctions; }
