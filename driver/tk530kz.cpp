#include "tk530kz.h"

#include <thread>

TK530KZ::TK530KZ(DriverBuild build)
    : port(std::make_unique<ComPort>()), statusBits(std::make_unique<StatusBits>()), build(build),
      pause([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); })
{
    statusBits->ClearStatusBits();
}

TK530KZ::~TK530KZ() = default;

bool TK530KZ::IsOpen() { return port->open; }

bool TK530KZ::OpenPort(int portNumber, int baud)
{
    if (portNumber >= 0) port->portNumber = portNumber;
    if (baud >= 0) port->baudRate = baud;
    port->Close();
    if (!port->Open(port->portNumber)) return false;
    if (port->Configure()) return true;
    // A port left open at a rate it could not take would look connected to the caller.
    port->Close();
    return false;
}
