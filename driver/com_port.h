#pragma once

#include <cstdint>
#include <string>

// One serial port with the printer's fixed line settings (8N1, raw, no flow
// control) and 400 ms read and write time-outs. All platform calls live in
// com_port_posix.cpp or com_port_win32.cpp; this header is the seam.
class ComPort {
public:
#ifdef _WIN32
    using Handle = void*;
#else
    using Handle = intptr_t;  // file descriptor; -1 is the invalid value
#endif
    static const Handle kNullHandle;
    static const Handle kInvalidHandle;

    ComPort() = default;
    // Closes a held handle: an owner that forgets to disconnect must not leak the device.
    virtual ~ComPort();

    ComPort(const ComPort&) = delete;
    ComPort& operator=(const ComPort&) = delete;

    bool Open(int number);
    bool Close();
    bool Configure();
    bool SetTimeouts();
    int Write(const uint8_t* bytes, int count);
    int WriteByte(uint8_t byte);
    // Throws std::runtime_error("(ComPort::Read) Переполнение буфера!" in cp1251) above 255 bytes.
    int Read(uint8_t* buffer, int count);
    // Drops what has arrived and not been read: a late or repeated reply to an earlier request.
    void DiscardInput();

    // Rate of a baud index 0..7; any other value is a literal rate.
    static int32_t BaudFromIndex(int32_t value);

    Handle handle = kNullHandle;
    bool open = false;
    int32_t portNumber = 1;
    int32_t baudRate = 115200;
    // Counts successful opens, so an owner can tell a new session on the line from the last one.
    uint32_t openings = 0;

    static constexpr int kMaxRead = 255;

private:
    // Throws the overflow error for a read above kMaxRead bytes.
    static void CheckReadCount(int count);
    static constexpr int kTimeoutMs = 400;
};

// Path of the device behind port number N (see com_port_path_posix.cpp and com_port_win32.cpp for the rule).
std::string ComPortDevicePath(int number);
