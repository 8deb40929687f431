#pragma once

#include "status_bits.h"

// Flag 5: the printer's general error sign in the last valid reply.
inline constexpr int kErrorSignFlag = 5;

inline bool HasErrorSign(const StatusBits& bits) { return bits[kErrorSignFlag] != 0; }
