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
// Codes derived from the printer's status flags.
constexpr int32_t kTimerNotSet = 192;
constexpr int32_t kPrinterFault = 500;
constexpr int32_t kInvalidCommand = 501;
constexpr int32_t kRamDataBroken = 502;
constexpr int32_t kBatteryLow = 503;
constexpr int32_t kRamCleared = 504;
constexpr int32_t kNotAllowedInMode = 505;
constexpr int32_t kFiscalMemoryWriteError = 506;
constexpr int32_t kFiscalMemoryFull = 507;
constexpr int32_t kPaperOut = 508;
constexpr int32_t kReceiptAlreadyOpen = 509;
constexpr int32_t kCoverOpen = 510;
constexpr int32_t kReceiptNotPaid = 511;
// The fiscalisation answers "1".."9" give 512..520 in order.
constexpr int32_t kFirstFiscalizationAnswer = 512;
}  // namespace ResultCode

// The Russian text of a result code, in cp1251.
std::string ResultCodeText(int32_t code);
