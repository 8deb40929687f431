#pragma once
// The ports of this computer as the port lists of the forms show them.
#include <QStringList>

// On Windows the SetupAPI classes; elsewhere the ports the driver opens by number (the links of
// the port mapping folder, the serial ports /dev/ttyS*), each "COM<N>", after the device's
// description when one is known. With onlyCom, names without "COM" are left out.
QStringList ListComPorts(bool onlyCom);
