/*
 * Wraps the paper, cash-drawer and beep commands. Each method turns its numeric arguments into
 * decimal text and makes one RunCommand call, where success only needs the exchange to complete.
 */
#include "tk530kz.h"

#include "command_bytes.h"

#include "number_text.h"

namespace {

constexpr int kDefaultBeepHertz = 294;
constexpr int kDefaultBeepMilliseconds = 125;

}  // namespace

bool TK530KZ::FeedPaper(int lines)
{
    return RunCommand(kFeedPaper, IntToStr(lines), SuccessRule::ExchangeOnly, "FeedPaper(); //");
}

bool TK530KZ::CutPaper() { return RunCommand(kCutPaper, {}, SuccessRule::ExchangeOnly, "CutPaper(); //"); }

bool TK530KZ::OpenCashDrawer(int number)
{
    // A drawer number of zero or below sends an empty data field instead of a number.
    return RunCommand(kOpenCashDrawer, number > 0 ? IntToStr(number) : std::string(), SuccessRule::ExchangeOnly,
                      "OpenCashDrawer(); //");
}

bool TK530KZ::BeepCommand(int frequency, int duration)
{
    // Zero selects the defaults, so BeepCommand(0, 0) sends "294,125".
    if (frequency == 0) frequency = kDefaultBeepHertz;
    if (duration == 0) duration = kDefaultBeepMilliseconds;
    return RunCommand(kBeep, IntToStr(frequency) + "," + IntToStr(duration), SuccessRule::ExchangeOnly, "Beep(); //");
}
