#pragma once

#include <cstdint>
#include <string>

// Result codes the driver produces besides those derived from the printer's flags.
namespace ResultCode {
constexpr int32_t kOk = 0;
constexpr int32_t kSyntaxError = 4;
constexpr int32_t kNoData = 5;
// The caller's data was refused before anything was sent (too long for a frame).
constexpr int32_t kInvalidData = 6;
// The program switches were to be written before they were ever read from the printer.
constexpr int32_t kSwitchesNotRead = 7;
constexpr int32_t kShiftOver24h = 78;
constexpr int32_t kNoLink = 103;
}  // namespace ResultCode

// The Russian text of a result code, in cp1251.
std::string ResultCodeText(int32_t code);
