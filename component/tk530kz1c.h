#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "logical_device.h"
#include "ptr_array.h"
#include "tk530kz.h"

using DeviceArray = PtrArray<LogicalDevice>;

// The device object of the 1C side: the protocol object with the fields the
// host reads and writes as properties, the operations those properties and
// methods need, and the list of logical devices with its settings file.
// Members the constructor would leave undefined start at zero, false or empty.
class TK530KZ1C : public TK530KZ {
public:
    TK530KZ1C();
    ~TK530KZ1C() override;

    // Printer status, then the clock into Date ("dd-mm-yy") and Time
    // ("hh:mm:ss"); a failed clock read keeps both texts as they were.
    bool QueryStatusAndDateTime();
    // The raw status reply, also stored in LDName (empty or partial on failure).
    std::string GetStatusRawLD();
    int32_t GetDeviceCount();
    std::string GetECRFlags();
    // Line feeds become blanks.
    void SetStringForPrinting(std::string text);
    // 0 when the printer does not answer.
    int32_t GetDocumentNumber();
    // Each asks the printer's cash figures anew, moving no cash.
    double GetCashSum();
    double GetCashIn();
    double GetCashOut();
    int32_t GetSessionSec();

    // Logical devices and the settings file (load and save always true).
    bool LoadDeviceSettings();
    bool SaveDeviceSettings();
    // Appends a record numbered one above the largest and saves. A list of
    // kMaxDevices takes no more: false, result code 6, nothing saved.
    bool AddDevice(std::string name, int comNumber, int baudRate, std::string computerName, int timeOut,
                   std::string frType);
    // Removes the record at a position and saves; false when there is none.
    // Removing the active device leaves none active (ActiveLD -1).
    bool DeleteDevice(uint32_t position);
    // The record at a position, or null.
    LogicalDevice* DeviceAt(uint32_t position) const;

    // The most records the list holds, on adding as on loading: no shop has
    // more, and a damaged file must not make the load run for hours.
    static constexpr int32_t kMaxDevices = 256;
    static constexpr std::uint32_t kDeviceListStep = 10;

    std::unique_ptr<DeviceArray> DeviceList;
    int32_t StringQuantity = 5;
    int32_t StringNumber = 0;
    bool ReportType = false;
    std::string BarCode;
    std::string Date;
    std::string Time;
    int32_t Department = 0;
    bool Absolute = false;
    double Discount = 0;
    double Change = 0;
    int32_t DeleteDocNumber = 0;
    int32_t OperatorNumber = 1;
    double Price = 0;
    double Summ1 = 0, Summ2 = 0, Summ3 = 0, Summ4 = 0, Summ5 = 0, Summ6 = 0, Summ7 = 0, Summ8 = 0;
    double Quantity = 0;
    std::string RNN;
    std::string RNM;
    std::string StringHead;
    std::string StringTail;
    std::string StringForPrinting;
    double Tax1 = 0, Tax2 = 0, Tax3 = 0, Tax4 = 0, Tax5 = 0;
    bool OpenCheck = false;
    int32_t Items = 0;
    double Amount = 0;
    double Tender = 0;
    std::string FirstSessionDate;
    std::string LastSessionDate;
    int32_t FirstSessionNumber = 0;
    int32_t LastSessionNumber = 0;
    int32_t LDIndex = 0;
    int32_t LDNumber = 0;
    std::string LDName;
    int32_t LineNumber = 0;
    std::string LineData;
    std::string PayMode = "P";
    int32_t ActiveLD = -1;
    std::string LDComputerName;
    int32_t LDTimeOut = 0;
    int32_t LDBaudrate = 0;
    int32_t LDComNumber = 0;
    std::string LDFrType;
    std::string FrType;
    bool UseReceiptRibbon = true;
    bool UseJournalRibbon = true;

private:
    // The cash figures of a query that moves nothing; zeros when it fails.
    struct CashFigures {
        double sum = 0, in = 0, out = 0;
    };
    CashFigures QueryCash();
};

// The settings file: <common application data>\Harvek\Setup.ini.
std::u16string DeviceSettingsPath();
