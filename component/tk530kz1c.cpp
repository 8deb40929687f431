/*
 * Implements the 1C-facing helpers of the device object on top of the TK530KZ protocol calls. The
 * getters turn printer queries into plain values or store them in the fields the host reads, such
 * as Date, Time and LDName. The constructor creates the empty logical-device list.
 */
#include "tk530kz1c.h"

#include "number_text.h"
#include "text_fields.h"

TK530KZ1C::TK530KZ1C() : DeviceList(std::make_unique<DeviceArray>(kDeviceListStep, true)) { }

TK530KZ1C::~TK530KZ1C() = default;

bool TK530KZ1C::QueryStatusAndDateTime()
{
    // The status result is ignored, so only the clock read decides the return value.
    GetStatusFP();
    int16_t day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!GetDateTime(day, month, year, hour, minute, second)) return false;
    // Each part is padded to two digits: day 5, month 3 and year 24 give "05-03-24".
    const auto two = [](int value) { return PadTwoDigits(IntToStr(value)); };
    Date = two(day) + "-" + two(month) + "-" + two(year);
    Time = two(hour) + ":" + two(minute) + ":" + two(second);
    return true;
}

std::string TK530KZ1C::GetStatusRawLD()
{
    LDName = GetStatusRaw();
    return LDName;
}

int32_t TK530KZ1C::GetDeviceCount() { return static_cast<int32_t>(DeviceList->count()); }

std::string TK530KZ1C::GetECRFlags() { return statusBits->StatusBitsText(); }

void TK530KZ1C::SetStringForPrinting(std::string text)
{
    ReplaceChar(text, '\n', ' ');
    StringForPrinting = std::move(text);
}

int32_t TK530KZ1C::GetDocumentNumber()
{
    // The call's success flag is ignored and only the out value counts, so the zero start is what
    // a silent printer leaves.
    int number = 0;
    GetLastPrintedDocNumber(number);
    return number;
}

TK530KZ1C::CashFigures TK530KZ1C::QueryCash()
{
    CashFigures figures;
    std::string exitCode;
    // The empty texts and zero amount keep this a read of the figures, and the exit code is
    // discarded.
    ParishOrConsumption("", "", 0, u"", u"", exitCode, figures.sum, figures.in, figures.out);
    return figures;
}

// Each of these three runs the whole query again, so reading all three makes three printer
// requests. The figures can differ if cash moves between them.
double TK530KZ1C::GetCashSum() { return QueryCash().sum; }

double TK530KZ1C::GetCashIn() { return QueryCash().in; }

double TK530KZ1C::GetCashOut() { return QueryCash().out; }

int32_t TK530KZ1C::GetSessionSec()
{
    int seconds = 0;
    SessionSec(seconds);
    return seconds;
}
