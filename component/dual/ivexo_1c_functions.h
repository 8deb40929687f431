#pragma once

// The description of every function of Ivexo_1c, generated from the same
// table as its C++ declaration and its IDL: what the name dispatch serves and
// what the tests hold the type library against.

#include <span>

#include "ivexo_1c.h"

enum class Ivexo1cKind : unsigned char { Method, Get, Put };

struct Ivexo1cParam {
    VARTYPE type;  // of the value, or of what the pointer points at
    bool pointer;
    bool in;
    bool out;
    bool retval;
    const char* name;
};

struct Ivexo1cFunction {
    int slot;  // vtable position, IUnknown's QueryInterface being 0
    const char* name;
    DISPID dispid;
    Ivexo1cKind kind;
    const char* help;  // UTF-8
    const Ivexo1cParam* params;
    int paramCount;
};

// In vtable order.
std::span<const Ivexo1cFunction> Ivexo1cFunctions();
