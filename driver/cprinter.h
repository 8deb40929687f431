#pragma once

#include <cstdint>
#include <string>

// The abstract printer the programs on top of the driver talk to.
class CPrinter {
public:
    virtual ~CPrinter() = default;
    virtual bool IsOpen() = 0;
    virtual bool OpenPort(int portNumber, int baud) = 0;
    virtual bool CheckPrinter() = 0;
    virtual bool CashInOut(int32_t value, double amount) = 0;
    virtual bool ReadCashSum(double& sum) = 0;
    virtual bool Beep(int frequency, int duration) = 0;
    virtual bool PrintZReport() = 0;
    virtual bool PrintXReport() = 0;
    virtual bool PrintText(const std::u16string& text) = 0;

    // 10 to the power of decimals, in single precision as the printer's amounts are scaled.
    float DecimalMultiplier() const;

    uint8_t decimals = 0;
};
