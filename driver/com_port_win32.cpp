/*
 * Wraps a Win32 serial handle for the printer. Open creates the handle from the device path,
 * Configure then sets the queues, the line settings and the time-outs, and Write, Read and
 * DiscardInput work on whatever handle is held. The handle has three states: kNullHandle when
 * never opened or closed, kInvalidHandle after a failed open, or a live handle. Usable rejects
 * both sentinels, so every operation on a port that is not open returns 0 or false without calling
 * Windows.
 */
#include "com_port.h"

#include <windows.h>

const ComPort::Handle ComPort::kNullHandle = nullptr;
const ComPort::Handle ComPort::kInvalidHandle = INVALID_HANDLE_VALUE;

namespace {

// Both sentinels must be refused: kNullHandle means nothing was opened, and kInvalidHandle is what
// a failed CreateFileA leaves.
bool Usable(ComPort::Handle handle) { return handle != ComPort::kNullHandle && handle != ComPort::kInvalidHandle; }

// The printer's line: 8N1, binary, RTS held on, DTR off, no flow control.
DCB PrinterLine(int32_t rate)
{
    DCB dcb{};
    // SetCommState expects DCBlength to hold the structure's size, and the zero-initialisation
    // above leaves every unset flag off.
    dcb.DCBlength = sizeof(dcb);
    dcb.BaudRate = static_cast<DWORD>(rate);
    dcb.fBinary = TRUE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.XonLim = 2048;
    dcb.XoffLim = 512;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    return dcb;
}

}  // namespace

std::string ComPortDevicePath(int number)
{
    // The device path also reaches COM10 and above, which the plain name COMn does not.
    return "\\\\.\\COM" + std::to_string(number);
}

ComPort::~ComPort()
{
    if (Usable(handle)) CloseHandle(handle);
}

bool ComPort::Open(int number)
{
    // Any held value, even the invalid one from a failed open, goes through Close, which resets it
    // to null.
    if (handle != kNullHandle) Close();
    portNumber = number;
    // Share mode 0 asks for exclusive access, so the open fails while another handle holds the
    // port.
    handle = CreateFileA(ComPortDevicePath(number).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    open = handle != kInvalidHandle;
    if (open) ++openings;
    return open;
}

bool ComPort::Close()
{
    // The handle is cleared first, so after any return it is null and CloseHandle never sees the
    // invalid value. The result is false only after a failed open.
    Handle held = handle;
    handle = kNullHandle;
    if (held == kInvalidHandle) return false;
    if (held != kNullHandle) CloseHandle(held);
    open = false;
    return true;
}

bool ComPort::Configure()
{
    // This runs before the handle check, so baudRate changes even when configuring fails.
    baudRate = BaudFromIndex(baudRate);
    if (!Usable(handle)) return false;
    if (!SetupComm(handle, 2048, 2048)) return false;
    DCB dcb = PrinterLine(baudRate);
    if (!SetCommState(handle, &dcb)) return false;
    return SetTimeouts();
}

bool ComPort::SetTimeouts()
{
    if (!Usable(handle)) return false;
    COMMTIMEOUTS timeouts{};
    // The interval and constant read limits end a read kTimeoutMs after the last byte or after the
    // start. Multipliers of 0 keep the limit the same for any count.
    timeouts.ReadIntervalTimeout = kTimeoutMs;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = kTimeoutMs;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = kTimeoutMs;
    return SetCommTimeouts(handle, &timeouts) != FALSE;
}

int ComPort::Write(const uint8_t* bytes, int count)
{
    if (!Usable(handle) || count <= 0) return 0;
    // A write cut short by the time-out still reports the bytes that went out.
    DWORD written = 0;
    WriteFile(handle, bytes, static_cast<DWORD>(count), &written, nullptr);
    return static_cast<int>(written);
}

int ComPort::Read(uint8_t* buffer, int count)
{
    CheckReadCount(count);
    if (!Usable(handle) || count <= 0) return 0;
    DWORD got = 0;
    // A read ended by the time-out still succeeds and returns fewer bytes than asked.
    if (!ReadFile(handle, buffer, static_cast<DWORD>(count), &got, nullptr)) return 0;
    return static_cast<int>(got);
}

void ComPort::DiscardInput()
{
    // Bytes received but never read are dropped.
    if (Usable(handle)) PurgeComm(handle, PURGE_RXCLEAR);
}
