#pragma once

#include <string>

// One named set of connection settings for a printer, as the settings file
// keeps it. Texts are 8-bit (the ANSI code page).
struct LogicalDevice {
    int Number = 0;
    std::string Name;
    int ComNumber = 0;
    // A baud index 0..7 or a literal rate; the serial port maps both.
    int BaudRate = 0;
    std::string ComputerName;
    int TimeOut = 0;
    std::string FrType;
};
