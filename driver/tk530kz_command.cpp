#include "tk530kz.h"

#include "device_log.h"
#include "error_sign.h"
#include "number_text.h"
#include "result_codes.h"

bool TK530KZ::Transact(uint8_t command, std::string_view data, SuccessRule rule, std::string& reply)
{
    reply.clear();
    if (data.size() > kMaxDataBytes) {
        // The length travels in one byte: a longer text would corrupt the frame, so nothing is sent.
        transportError = ResultCode::kInvalidData;
        return false;
    }
    std::string msg;
    msg.reserve(data.size() + 5);
    msg += '\x01';
    msg += '\x20';
    msg += '\x20';
    msg += static_cast<char>(command);
    msg += data;
    msg += '\x05';
    const bool exchanged = ExchangeFrame(reinterpret_cast<uint8_t*>(msg.data()), static_cast<int>(msg.size()), reply);
    if (rule == SuccessRule::ExchangeOnly) return exchanged;
    return exchanged && !HasErrorSign(*statusBits);
}

bool TK530KZ::RefuseData(const std::string& logText)
{
    transportError = ResultCode::kInvalidData;
    LogOutcome(logText, false);
    return false;
}

void TK530KZ::RefuseReply() { transportError = ResultCode::kNoData; }

void TK530KZ::LogOutcome(const std::string& logText, bool ok)
{
    // The code is derived once for the text and once for the number, as each derivation may
    // itself talk to the printer.
    const std::string text = GetErrorText(GetErrorCode());
    const PrinterErrorCode code = GetErrorCode();
    WriteDeviceLog(modelName + "_" + serialNumber, logText + (ok ? "OK=" : "ERROR=") + IntToStr(code) + " " + text);
}

bool TK530KZ::RunCommand(uint8_t command, std::string_view data, SuccessRule rule, const std::string& logText,
                         const std::function<void(std::string& reply)>& parse, bool parseAlways)
{
    std::string reply;
    const bool ok = Transact(command, data, rule, reply);
    if (parse && (ok || parseAlways)) parse(reply);
    LogOutcome(logText, ok);
    return ok;
}
