/*
 * Builds log date and time stamps from the local clock, padding every field except the year to two
 * digits.
 */
#include "date_stamps.h"

#include "number_text.h"

namespace {

std::string TwoDigits(int value) { return PadTwoDigits(IntToStr(value)); }

std::tm LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // Both functions fill the caller's tm rather than a shared buffer, but they take their
    // arguments in opposite orders.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

}  // namespace

std::string DateStampOf(const std::tm& time)
{
    // tm_mday 5 and tm_mon 2 give "0503", followed by the four-digit year.
    return TwoDigits(time.tm_mday) + TwoDigits(time.tm_mon + 1) + IntToStr(time.tm_year + 1900);
}

std::string TimeStampOf(const std::tm& time)
{
    return TwoDigits(time.tm_mday) + "." + TwoDigits(time.tm_mon + 1) + "." + IntToStr(time.tm_year + 1900) + " " +
           TwoDigits(time.tm_hour) + ":" + TwoDigits(time.tm_min) + ":" + TwoDigits(time.tm_sec);
}

std::string DateStamp() { return DateStampOf(LocalNow()); }

std::string TimeStamp() { return TimeStampOf(LocalNow()); }
