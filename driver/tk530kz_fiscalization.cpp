/*
 * Sets and reads the printer's serial number and tax numbers, and runs first and repeated
 * fiscalization. Every caller text passes through CommaField before it is framed or logged, and
 * passwords appear in the log only as kHiddenPassword. Fiscalization replies are kept in
 * fiscalizationAnswer, which GetErrorCode reads to turn a one-digit answer into a result code.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "field_text.h"
#include "text_fields.h"

namespace {

// The tax inspector's passwords protect the fiscal memory: never in the log.
constexpr const char* kHiddenPassword = "****";

}  // namespace

bool TK530KZ::SetManufacturersSerialNumber(const std::string& serial)
{
    const std::string safeSerial = CommaField(serial);
    std::string reply;
    bool ok = Transact(kSetSerialNumber, safeSerial, SuccessRule::Standard, reply);
    // A good exchange is not enough: the first comma field of the reply must be exactly "P". A
    // reply of "F,3" fails.
    if (ok) ok = LeftOfFirst(reply, ',') == "P";
    LogOutcome("SetManufacturersSerialNumber(Serial=" + safeSerial + "); //", ok);
    return ok;
}

bool TK530KZ::GetRNNAndRNM(std::string& rnn, std::string& rnm)
{
    std::string reply;
    // ExchangeOnly: error flags in the status do not make this read fail.
    const bool ok = Transact(kGetTaxNumbers, {}, SuccessRule::ExchangeOnly, reply);
    // Also after a failed exchange: the outputs then become empty.
    rnn = LeftOfFirst(reply, ',');
    // The RNM is everything after the first comma. A reply without a comma leaves it empty.
    rnm = RightOfFirst(reply, ',');
    LogOutcome("GetRNNAndRNM(" + rnn + "," + rnm + "); //", ok);
    return ok;
}

bool TK530KZ::SetRNNAndRNM(const std::string& rnn, const std::string& rnm)
{
    const std::string safeRnn = CommaField(rnn);
    const std::string safeRnm = CommaField(rnm);
    return RunCommand(kSetTaxNumbers, safeRnn + "," + safeRnm, SuccessRule::Standard,
                      "SetRNNAndRNM(RNN=" + safeRnn + ",RNM=" + safeRnm + "); //");
}

bool TK530KZ::Fiscalization(const std::string& newPassword, const std::string& serial, std::string& reply)
{
    const std::string safeSerial = CommaField(serial);
    return RunCommand(
        kFiscalize, CommaField(newPassword) + "," + safeSerial, SuccessRule::Standard,
        std::string("Fiscalization(") + kHiddenPassword + "," + safeSerial + "); //",
        [&](std::string& answer) { reply = fiscalizationAnswer = answer; }, true);
}

bool TK530KZ::reFiscalization(const std::string& oldPassword, const std::string& newPassword, const std::string& rnn,
                              const std::string& rnm, std::string& reply)
{
    const std::string safeRnn = CommaField(rnn);
    const std::string safeRnm = CommaField(rnm);
    // The new password goes first on the wire; the log keeps the argument order.
    return RunCommand(
        kFiscalize, CommaField(newPassword) + "," + CommaField(oldPassword) + "," + safeRnn + "," + safeRnm,
        SuccessRule::Standard,
        std::string("reFiscalization(") + kHiddenPassword + "," + kHiddenPassword + "," + safeRnn + "," + safeRnm +
            "); //",
        [&](std::string& answer) { reply = fiscalizationAnswer = answer; }, true);
}
