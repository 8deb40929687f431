/*
 * Converts between time points and the printer's clock text, using a time point's UTC civil
 * fields; the parser accepts exactly the form the formatter writes.
 */
#include "printer_time.h"

#include <cstdio>

#include "setup_fields.h"

namespace emu {

namespace {

using namespace std::chrono;

// Two digits at text[at], or -1.
int TwoDigits(std::string_view text, std::size_t at)
{
    const std::string_view pair = text.substr(at, 2);
    // substr clips at the end of the text, so a short pair fails the size check instead of reading
    // past it.
    return IsDigits(pair) && pair.size() == 2 ? (pair[0] - '0') * 10 + (pair[1] - '0') : -1;
}

}  // namespace

std::string PrinterDateTimeText(TimePoint time)
{
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    char text[32];
    // Day, month, year and time of day, each zero-padded to two digits; only the year's last two
    // digits are kept, and the parser reads them back as 2000 + yy.
    std::snprintf(text, sizeof text, "%02u-%02u-%02d %02d:%02d:%02d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()) % 100,
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<TimePoint> ParsePrinterDateTime(std::string_view text)
{
    if (text.size() != 17 || text[2] != '-' || text[5] != '-' || text[8] != ' ' || text[11] != ':' || text[14] != ':')
        return std::nullopt;
    const int dd = TwoDigits(text, 0), mm = TwoDigits(text, 3), yy = TwoDigits(text, 6);
    const int hh = TwoDigits(text, 9), mi = TwoDigits(text, 12), ss = TwoDigits(text, 15);
    if (dd < 0 || mm < 0 || yy < 0 || hh < 0 || mi < 0 || ss < 0) return std::nullopt;
    const year_month_day date{year{2000 + yy}, month{static_cast<unsigned>(mm)}, day{static_cast<unsigned>(dd)}};
    // year_month_day::ok rejects impossible days, such as day 30 in month 02; the time fields are
    // range-checked by hand.
    if (!date.ok() || hh > 23 || mi > 59 || ss > 59) return std::nullopt;
    return TimePoint{sys_days{date} + hours{hh} + minutes{mi} + seconds{ss}};
}

}  // namespace emu
