// The property accessors of Ivexo_1c: the device's members read and written
// directly, texts through the ANSI code page.

#include "tk530kz1c.h"
#include "value_conversions.h"
#include "vexo_1c_dual.h"

// Checks the out-pointer before the device, so a null pointer gives E_POINTER even when there is
// no device. The read's result is converted to T; for example, a flag's int 1 becomes BYTE 1.
template <typename T, typename Read> HRESULT Vexo1cDual::Get(T* value, Read&& read)
{
    if (value == nullptr) return E_POINTER;
    return WithDevice([&](TK530KZ1C& device) {
        *value = static_cast<T>(read(device));
        return S_OK;
    });
}

// The 8-bit text that read gives goes through StringToBstr into the out-pointer, so a null pointer
// is refused before the device is touched.
template <typename Read> HRESULT Vexo1cDual::GetText(BSTR* value, Read&& read)
{
    if (value == nullptr) return E_POINTER;
    return WithDevice([&](TK530KZ1C& device) {
        *value = StringToBstr(read(device));
        return S_OK;
    });
}

// A put has no pointer to check: the write runs on the device and the result is S_OK, with no
// range or validity check on the value.
template <typename Write> HRESULT Vexo1cDual::Put(Write&& write)
{
    return WithDevice([&](TK530KZ1C& device) {
        write(device);
        return S_OK;
    });
}

// The lambda captures nothing, so the expression can use only d. [[maybe_unused]] covers
// expressions such as Timeout's 0 that ignore d.
#define IVEXO_GET(name, type, expression)                                                                              \
    HRESULT STDMETHODCALLTYPE Vexo1cDual::get_##name(type* value)                                                      \
    {                                                                                                                  \
        return Get(value, []([[maybe_unused]] TK530KZ1C& d) { return (expression); });                                 \
    }
// The expression must yield a string for StringToBstr, for example d.password for Password or
// d.GetLastErrorText() for ResultCodeDescription.
#define IVEXO_GET_TEXT(name, expression)                                                                               \
    HRESULT STDMETHODCALLTYPE Vexo1cDual::get_##name(BSTR* value)                                                      \
    {                                                                                                                  \
        return GetText(value, [](TK530KZ1C& d) { return (expression); });                                              \
    }
// Captures by reference so the statement can use value; for example, IVEXO_PUT(Timeout, LONG,
// (void)value) accepts any value and changes nothing.
#define IVEXO_PUT(name, type, statement)                                                                               \
    HRESULT STDMETHODCALLTYPE Vexo1cDual::put_##name(type value)                                                       \
    {                                                                                                                  \
        return Put([&]([[maybe_unused]] TK530KZ1C& d) { statement; });                                                 \
    }
// Makes a get and a put over one member. For example, IVEXO_NUMBER(ComNumber, LONG,
// port->portNumber) makes get_ComNumber read d.port->portNumber and put_ComNumber assign it.
#define IVEXO_NUMBER(name, type, member) IVEXO_GET(name, type, d.member) IVEXO_PUT(name, type, d.member = value)
// A flag reads as 1 or 0 and stores value != 0, so after a put of 5 a get gives 1.
#define IVEXO_FLAG(name) IVEXO_GET(name, BYTE, d.name ? 1 : 0) IVEXO_PUT(name, BYTE, d.name = value != 0)
// The property and member names may differ, as with Password over password; puts go through
// BstrToString into the 8-bit member.
#define IVEXO_TEXT(name, member) IVEXO_GET_TEXT(name, d.member) IVEXO_PUT(name, BSTR, d.member = BstrToString(value))

// A name defined only with IVEXO_GET or IVEXO_GET_TEXT, such as ECRFlags or CashSum, gets no put
// here and so can only be read.
IVEXO_FLAG(Absolute)
IVEXO_FLAG(ReportType)

IVEXO_TEXT(BarCode, BarCode)
IVEXO_TEXT(Date, Date)
IVEXO_TEXT(FirstSessionDate, FirstSessionDate)
IVEXO_TEXT(LastSessionDate, LastSessionDate)
IVEXO_TEXT(LDComputerName, LDComputerName)
IVEXO_TEXT(LDName, LDName)
IVEXO_TEXT(LineData, LineData)
IVEXO_TEXT(Password, password)
IVEXO_TEXT(PayMode, PayMode)
IVEXO_TEXT(RNM, RNM)
IVEXO_TEXT(RNN, RNN)
// Unlike the 1C property, line feeds stay.
IVEXO_TEXT(StringForPrinting, StringForPrinting)
IVEXO_TEXT(Time, Time)
IVEXO_TEXT(StringHead, StringHead)
IVEXO_TEXT(StringTail, StringTail)
IVEXO_GET_TEXT(ECRFlags, d.GetECRFlags())
IVEXO_GET_TEXT(LDFrType, d.LDFrType)
IVEXO_GET_TEXT(ResultCodeDescription, d.GetLastErrorText())
IVEXO_GET_TEXT(SerialNumber, d.serialNumber)
IVEXO_GET_TEXT(Statuses, d.statusBits->StatusBitsText())

// The port object's values; the port is not reopened.
IVEXO_NUMBER(BaudRate, LONG, port->baudRate)
IVEXO_NUMBER(ComNumber, LONG, port->portNumber)
IVEXO_NUMBER(Department, LONG, Department)
IVEXO_NUMBER(DeleteDocNumber, LONG, DeleteDocNumber)
IVEXO_NUMBER(FirstSessionNumber, LONG, FirstSessionNumber)
IVEXO_NUMBER(LastSessionNumber, LONG, LastSessionNumber)
IVEXO_NUMBER(LDBaudrate, LONG, LDBaudrate)
IVEXO_NUMBER(LDComNumber, LONG, LDComNumber)
IVEXO_NUMBER(LDIndex, LONG, LDIndex)
IVEXO_NUMBER(LDNumber, LONG, LDNumber)
IVEXO_NUMBER(LDTimeout, LONG, LDTimeOut)
IVEXO_NUMBER(LineNumber, LONG, LineNumber)
IVEXO_NUMBER(OperatorNumber, LONG, OperatorNumber)
IVEXO_NUMBER(StringQuantity, LONG, StringQuantity)
IVEXO_NUMBER(StringNumber, LONG, StringNumber)
// The byte time-out is not the component's to set: it reads 0 whatever was put.
IVEXO_GET(Timeout, LONG, 0)
IVEXO_PUT(Timeout, LONG, (void)value)
// These ask the printer at every read.
IVEXO_GET(DocumentNumber, LONG, d.GetDocumentNumber())
IVEXO_GET(SessionSec, LONG, d.GetSessionSec())
IVEXO_GET(LDCount, LONG, d.GetDeviceCount())
IVEXO_GET(ResultCode, LONG, d.GetErrorCode())
IVEXO_GET(Opened, LONG, d.OpenCheck ? 1 : 0)
IVEXO_GET(Items, LONG, d.Items)

IVEXO_NUMBER(Discount, DOUBLE, Discount)
IVEXO_NUMBER(Price, DOUBLE, Price)
IVEXO_NUMBER(Quantity, DOUBLE, Quantity)
IVEXO_NUMBER(Summ1, DOUBLE, Summ1)
IVEXO_NUMBER(Summ2, DOUBLE, Summ2)
IVEXO_NUMBER(Summ3, DOUBLE, Summ3)
IVEXO_NUMBER(Summ4, DOUBLE, Summ4)
IVEXO_NUMBER(Summ5, DOUBLE, Summ5)
IVEXO_NUMBER(Summ6, DOUBLE, Summ6)
IVEXO_NUMBER(Summ7, DOUBLE, Summ7)
IVEXO_NUMBER(Summ8, DOUBLE, Summ8)
IVEXO_NUMBER(Tax1, DOUBLE, Tax1)
IVEXO_NUMBER(Tax2, DOUBLE, Tax2)
IVEXO_NUMBER(Tax3, DOUBLE, Tax3)
IVEXO_NUMBER(Tax4, DOUBLE, Tax4)
IVEXO_NUMBER(Tax5, DOUBLE, Tax5)
IVEXO_GET(CashIn, DOUBLE, d.GetCashIn())
IVEXO_GET(CashOut, DOUBLE, d.GetCashOut())
IVEXO_GET(CashSum, DOUBLE, d.GetCashSum())
IVEXO_GET(Change, DOUBLE, d.Change)
IVEXO_GET(Amount, DOUBLE, d.Amount)
IVEXO_GET(Tender, DOUBLE, d.Tender)
