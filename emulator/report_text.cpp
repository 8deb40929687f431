/*
 * Formats money with the printer's decimals and computes the tax included in the day's net sales.
 * It also parses DDMMYY dates and builds the title and timestamp head that the reports begin with.
 */
#include "report_text.h"

#include "decimal_text.h"
#include "printer_time.h"
#include "tape_text.h"

namespace emu {

namespace {

constexpr Amount kHundredPercent = 10000;  // rates are kept in hundredths of a percent

}  // namespace

std::string Money(const PrinterState& state, Amount amount) { return FormatFixed(amount, state.taxRates.decimals); }

Amount DayTaxes(const PrinterState& state)
{
    Amount taxes = 0;
    for (std::size_t group = 0; group < state.taxRates.rates.size(); ++group) {
        if (!state.taxRates.enabled[group]) continue;
        const Amount rate = state.taxRates.rates[group];
        const Amount net = state.dayTotals.salesByTaxGroup[group] - state.dayTotals.returnsByTaxGroup[group];
        // This is the tax contained in a gross amount: net × rate / (100% + rate). With a 20% rate
        // (2000) and a net of 12000, it gives 12000×2000/12000 = 2000.
        taxes += ScaleRounded(net, rate, kHundredPercent + rate);
    }
    return taxes;
}

std::optional<TimePoint> DayStart(std::string_view ddmmyy)
{
    if (ddmmyy.size() != 6) return std::nullopt;
    // The text is rebuilt as "DD-MM-YY 00:00:00" so that the clock's own parser reads the date at
    // midnight.
    const std::string text = std::string(ddmmyy.substr(0, 2)) + "-" + std::string(ddmmyy.substr(2, 2)) + "-" +
                             std::string(ddmmyy.substr(4, 2)) + " 00:00:00";
    return ParsePrinterDateTime(text);
}

std::string DateText(TimePoint when) { return PrinterDateTimeText(when).substr(0, 8); }

std::vector<std::string> ReportHead(const PrinterState& state, const std::string& title)
{
    const std::string now = PrinterDateTimeText(state.clock.Now());
    // The date is the first eight characters; the time follows the separator at position 8.
    return {title, TapeRow(now.substr(0, 8), now.substr(9))};
}

}  // namespace emu
