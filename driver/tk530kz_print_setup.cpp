/*
 * Sends print-setup items and uses them to read and write the logo setting. PrintSetup joins the
 * item code and its text, runs one exchange and logs the outcome. GetLogoPrinting queries item "I"
 * with text "L" and splits the answer. SetLogoPrinting writes item "L" as a flag, a ',' and a
 * height.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "field_text.h"
#include "number_text.h"
#include "text_fields.h"

namespace {

}  // namespace

bool TK530KZ::PrintSetup(const std::string& item, const std::string& text, std::string& reply)
{
    // The logo option's text carries its own ',' ("1,120"), so only control bytes are blanked.
    const std::string safeItem = FieldText(item);
    const std::string safeText = FieldText(text);
    std::string answer;
    const bool ok = Transact(kPrintSetup, safeItem + safeText, SuccessRule::ExchangeOnly, answer);
    // On a failed exchange the caller's reply keeps whatever it held before.
    if (ok) reply = answer;
    LogOutcome("PrintSetup(Item=" + safeItem + ",Text=" + safeText + "); //", ok);
    return ok;
}

bool TK530KZ::GetLogoPrinting(bool& enabled, int& height)
{
    std::string reply;
    if (!PrintSetup("I", "L", reply)) return false;
    enabled = TakeToken(reply, ',') == "1";
    // TakeToken has already removed the flag and its ',', so a reply of "1,120" gives enabled true
    // and height 120.
    height = ParseInt(reply);
    return true;
}

bool TK530KZ::SetLogoPrinting(bool enabled, int height)
{
    std::string reply;
    return PrintSetup("L", std::string(enabled ? "1," : "0,") + IntToStr(height), reply);
}
