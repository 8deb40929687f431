#pragma once

#include <cstdint>
#include <string>

#include "ole/oleauto.h"

// A value crossing the host's side of the interface, as a script holds it.
struct HostValue {
    VARTYPE type = VT_EMPTY;
    int32_t integer = 0;
    double real = 0;
    std::u16string text;

    static HostValue Int(int32_t value);
    static HostValue Real(double value);
    static HostValue Text(std::u16string value);

    // The value as a script prints it: integers in decimal, reals with up to
    // six decimals and no trailing zeros, texts as they are.
    std::string Print() const;
};

// A VARIANT the caller clears; texts become new BSTRs.
VARIANT ToVariant(const HostValue& value);
// Takes the VARIANT's value and clears it.
HostValue TakeVariant(VARIANT& value);
