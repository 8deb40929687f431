#pragma once

#include <cstdint>
#include <string>

#include "ole/oleauto.h"

class TK530KZ1C;

// One 1C property: its two names, its type and access, and the places in the
// device object it reads from and writes to (any of them may be absent).
class PropertyEntry {
public:
    using TextGetter = std::string (TK530KZ1C::*)();
    using TextSetter = void (TK530KZ1C::*)(std::string);
    using IntGetter = int32_t (TK530KZ1C::*)();
    using DoubleGetter = double (TK530KZ1C::*)();

    explicit PropertyEntry(TK530KZ1C* owner) : owner(owner) { }

    // The value by the get rule; BOOL rows come out as VT_I4 0 or 1. Throws
    // std::bad_alloc when a text cannot be allocated.
    void Get(VARIANT& value) const;
    // The first binding of int member, text setter, text member, double
    // member, bool member takes the value; neither type nor access is consulted.
    // False when a number member is handed a text that is not a number: the
    // member keeps its value.
    bool Set(const VARIANT& value) const;

    TK530KZ1C* owner;
    std::u16string englishName;
    std::u16string russianName;
    bool readable = true;
    bool writable = false;
    VARTYPE type = VT_I4;
    std::string* textMember = nullptr;
    TextGetter textGetter = nullptr;
    TextSetter textSetter = nullptr;
    int32_t* intMember = nullptr;
    IntGetter intGetter = nullptr;
    double* doubleMember = nullptr;
    DoubleGetter doubleGetter = nullptr;
    bool* boolMember = nullptr;
};
