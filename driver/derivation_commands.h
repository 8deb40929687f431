#pragma once

#include <cstdint>

// Command bytes that the result-code derivation recognises as well as sends.
inline constexpr uint8_t kOpenFiscalReceipt = 0x30;
inline constexpr uint8_t kCloseFiscalReceipt = 0x38;
inline constexpr uint8_t kCancelReceipt = 0x3C;
inline constexpr uint8_t kFiscalize = 0x48;
