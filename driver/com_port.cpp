/*
 * Holds the platform-independent ComPort helpers: the baud index mapping, the single-byte write
 * and the guard on read sizes.
 */
#include "com_port.h"

#include "locale_text.h"

#include <stdexcept>

int32_t ComPort::BaudFromIndex(int32_t value)
{
    static constexpr int32_t kRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    // Indexes 0..7 pick a standard rate, so 7 gives 115200, while 9600 or a negative value passes
    // through unchanged.
    return value >= 0 && value < 8 ? kRates[value] : value;
}

int ComPort::WriteByte(uint8_t byte) { return Write(&byte, 1); }

void ComPort::CheckReadCount(int count)
{
    if (count > kMaxRead) throw std::runtime_error(WStringToString(u"(ComPort::Read) Переполнение буфера!", "rus"));
}
