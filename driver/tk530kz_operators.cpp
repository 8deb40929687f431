/*
 * Reads and writes operator passwords and names, department names and totals, names of additional
 * payment types, and the printer clock. Caller text is bounded before framing. CommaField is used
 * where more fields follow; PrintedText, which converts to ANSI, cuts to a byte count and applies
 * FieldText, is used for text that ends the data. Replies are split with TakeToken and parsed one
 * field at a time, in the order the printer sends them.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "ansi_text.h"
#include "field_text.h"
#include "number_text.h"
#include "reply_checks.h"
#include "text_fields.h"

namespace {

constexpr std::size_t kDepartmentLine1Bytes = 36;
constexpr std::size_t kDepartmentLine2Bytes = 46;
constexpr std::size_t kPaymentNameBytes = 31;

// A field followed by further fields: its ',' would split it.
// Printed text that runs to the end of the data: ',' is kept, control bytes are not.
std::string PrintedText(const std::u16string& text, std::size_t maxBytes)
{
    // The cut happens after conversion, so the limit counts bytes: a 40-byte line1 keeps its first
    // 36 bytes, and a shorter text is kept whole.
    return FieldText(WideToAnsi(text).substr(0, maxBytes));
}

// Letter of additional payment type 1..4; none for any other index.
std::string PaymentLetter(uint8_t index)
{
    // Index 1 gives 'I', 2 gives 'J', 3 gives 'K' and 4 gives 'L'. Indexes 0 or 5 give an empty
    // letter, which is sent as it is.
    return index >= 1 && index <= 4 ? std::string(1, static_cast<char>('I' + index - 1)) : std::string();
}

}  // namespace

bool TK530KZ::SetOperatorPassword(const std::string& operatorNumber, const std::string& operatorPassword,
                                  const std::string& newPassword)
{
    // ExchangeOnly: the printer's error flags do not fail the call, only the exchange itself can.
    return RunCommand(kSetOperatorPassword,
                      CommaField(operatorNumber) + "," + CommaField(operatorPassword) + "," + CommaField(newPassword),
                      SuccessRule::ExchangeOnly, "SetOperatorPassword(); //");
}

bool TK530KZ::SetOperatorName(const std::string& operatorNumber, const std::string& operatorPassword,
                              const std::string& name)
{
    const std::string safeNumber = CommaField(operatorNumber);
    const std::string safeName = FieldText(name);
    // The log shows the operator number and name but never the password.
    return RunCommand(kSetOperatorName, safeNumber + "," + CommaField(operatorPassword) + "," + safeName,
                      SuccessRule::ExchangeOnly,
                      "SetOperatorName(OpCode=" + safeNumber + ",OpName=" + safeName + "); //");
}

bool TK530KZ::SetDepartmentName(int department, const std::u16string& line1, const std::u16string& line2)
{
    // The department number leads, followed by line1 of at most 36 bytes.
    std::string data = IntToStr(department) + "," + PrintedText(line1, kDepartmentLine1Bytes);
    // The LF between the lines is the only one: the lines themselves cannot add another.
    if (!line2.empty()) data += Concat({"\n", PrintedText(line2, kDepartmentLine2Bytes)});
    // With an empty line2 no LF is sent, so the data ends after line1.
    return RunCommand(kSetDepartmentName, data, SuccessRule::ExchangeOnly, "SetDepartmentName(); //");
}

bool TK530KZ::GetDepartmentInfo(int department, int& salesCount, float& sum1, int& count2, float& sum2,
                                std::u16string& line1, std::u16string& line2)
{
    return RunCommand(kGetDepartmentInfo, IntToStr(department), SuccessRule::ExchangeOnly, "GetDepartmentInfo(); //",
                      [&](std::string& reply) {
                          // Any first field other than "P" zeroes the counts and sums and sets
                          // both lines to one space. The call still returns the exchange result.
                          if (TakeToken(reply, ',') != "P") {
                              salesCount = 0;
                              sum1 = 0;
                              count2 = 0;
                              sum2 = 0;
                              line1 = u" ";
                              line2 = u" ";
                              return;
                          }
                          salesCount = ParseDigitsToInt(TakeToken(reply, ','));
                          sum1 = ParseFloat(TakeToken(reply, ','));
                          count2 = ParseDigitsToInt(TakeToken(reply, ','));
                          sum2 = ParseFloat(TakeToken(reply, ','));
                          // Line1 runs up to the LF and line2 is the rest, matching the layout
                          // SetDepartmentName writes.
                          line1 = AnsiToWide(TakeToken(reply, '\n'));
                          line2 = AnsiToWide(reply);
                      });
}

bool TK530KZ::SetAddTypesOfPayment(uint8_t index, std::u16string& name)
{
    const std::string letter = PaymentLetter(index);
    std::string reply;
    // An empty name means a read: only the letter is sent, and the reply becomes the name, since
    // name is both input and output.
    if (name.empty()) {
        const bool ok = Transact(kAddTypesOfPayment, letter, SuccessRule::Standard, reply);
        if (ok) name = AnsiToWide(reply);
        LogOutcome("SetAddTypesOfPayment(); //", ok);
        return ok;
    }
    const bool ok = Transact(kAddTypesOfPayment, letter + "," + PrintedText(name, kPaymentNameBytes),
                             SuccessRule::Standard, reply) &&
                    reply == "P";
    LogOutcome("SetAddTypesOfPayment(); //", ok);
    return ok;
}

bool TK530KZ::SetDateTime(const std::string& date, const std::string& time)
{
    // The printer splits at '-', ' ' and ':'; control bytes inside would split its frame.
    return RunCommand(kSetDateTime, FieldText(TrimBlanks(date)) + " " + FieldText(TrimBlanks(time)),
                      SuccessRule::Standard, "SetDateTime(\"" + date + "\", \"" + time + "\"); //");
}

bool TK530KZ::GetDateTime(int16_t& day, int16_t& month, int16_t& year, int16_t& hour, int16_t& minute, int16_t& second)
{
    std::string reply;
    // ExchangeOnly: error flags do not fail the read; only the range check below can refuse it.
    bool ok = Transact(kGetDateTime, {}, SuccessRule::ExchangeOnly, reply);
    if (ok) {
        ClockFields clock;
        // The reply is read as day-month-year, then hour:minute:second, split in that order.
        clock.day = ParseInt(TakeToken(reply, '-'));
        clock.month = ParseInt(TakeToken(reply, '-'));
        clock.year = ParseInt(TakeToken(reply, ' '));
        clock.hour = ParseInt(TakeToken(reply, ':'));
        clock.minute = ParseInt(TakeToken(reply, ':'));
        clock.second = ParseInt(reply);
        // A time no clock can show is a refused read, not a date to act on.
        if (IsClockInRange(clock)) {
            day = static_cast<int16_t>(clock.day);
            month = static_cast<int16_t>(clock.month);
            year = static_cast<int16_t>(clock.year);
            hour = static_cast<int16_t>(clock.hour);
            minute = static_cast<int16_t>(clock.minute);
            second = static_cast<int16_t>(clock.second);
        } else {
            // The outputs stay untouched. The no-data code is what gets logged and what
            // GetErrorCode reports.
            RefuseReply();
            ok = false;
        }
    }
    LogOutcome("GetDateTime(); //", ok);
    return ok;
}
