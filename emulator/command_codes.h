#pragma once
// Command bytes the emulator answers; each family adds its own.
#include <cstdint>

namespace emu::cmd {

inline constexpr std::uint8_t kGetStatus = 0x4A;
inline constexpr std::uint8_t kFiscalTransactionsStatus = 0x4C;
inline constexpr std::uint8_t kSessionSeconds = 0x5D;

}  // namespace emu::cmd
