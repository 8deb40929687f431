// libFuzzer target: printer bytes of any kind into the exchange and into every operation's reply
// parser. The first input byte chooses raw bytes on the line or sound frames around the input's
// chunks; the rest is the printer's side. Nothing may crash, hang or read out of bounds.
#include "memory_port.h"
#include "tk530kz.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Operation = std::function<void(TK530KZ&)>;

// Each entry calls one driver operation with fixed arguments and throwaway outputs, so only the
// printer's bytes vary between runs.
const std::vector<Operation>& Operations()
{
    // Built once, on first use, as a function-local static.
    static const std::vector<Operation> operations = {
        [](TK530KZ& d) { d.GetStatusFP(); },
        [](TK530KZ& d) {
            // Outputs are initialised so that an operation whose reply fails to parse still leaves
            // defined values.
            bool open = false;
            int items = 0;
            double sum = 0, paid = 0;
            d.FiscalTransactionsStatus(open, items, sum, paid);
        },
        [](TK530KZ& d) {
            int seconds = 0;
            d.SessionSec(seconds);
        },
        [](TK530KZ& d) { d.GetStatusRaw(); },
        [](TK530KZ& d) { d.DiagnosticInfo(); },
        [](TK530KZ& d) {
            int number = 0;
            d.GetLastPrintedDocNumber(number);
        },
        [](TK530KZ& d) {
            std::string record, date;
            int receipts = 0;
            float sales = 0, taxes = 0;
            d.GetLastFiscalRecordInfo(record, receipts, sales, taxes, date);
        },
        [](TK530KZ& d) {
            int count = 0;
            d.FreeFieldsByFiscalMemory(count);
        },
        [](TK530KZ& d) { d.ServiceClearEJ(); },
        [](TK530KZ& d) { d.ReportOnTaxRates("010126", "311226"); },
        [](TK530KZ& d) {
            std::string f[10];
            d.DailyReportByTypesOfPayment(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]);
        },
        [](TK530KZ& d) {
            double t[5] = {};
            d.AmountOfSavingsPerDay(t[0], t[1], t[2], t[3], t[4]);
        },
        [](TK530KZ& d) { d.ZReportSequence(); },
        [](TK530KZ& d) { d.OpenFiscalInv(1, "1", 1); },
        [](TK530KZ& d) { d.CloseFiscalInv(); },
        [](TK530KZ& d) { d.RegisterSale(u"a", u"b", 1, "\xC0", 1.5, 2, true, 0.5, "^"); },
        [](TK530KZ& d) {
            double subtotal = 0;
            d.Subtotal("1", "0", true, 1, subtotal);
        },
        [](TK530KZ& d) {
            double result = 0;
            d.Total("a", "b", "P", 10, result);
        },
        [](TK530KZ& d) {
            int number = 0;
            d.CloseServiceInv(number);
        },
        [](TK530KZ& d) { d.OpenServiceInv(9999, ""); },
        [](TK530KZ& d) { d.OpenServiceInv(10000, "dump"); },
        [](TK530KZ& d) {
            std::string exitCode;
            double cash = 0, in = 0, out = 0;
            d.ParishOrConsumption("a", "b", 5, u"h", u"f", exitCode, cash, in, out);
        },
        [](TK530KZ& d) {
            std::string reply;
            d.PrintSetup("I", "0", reply);
        },
        [](TK530KZ& d) {
            bool enabled = false;
            int height = 0;
            d.GetLogoPrinting(enabled, height);
        },
        [](TK530KZ& d) {
            std::string pixels;
            d.getGraphicLogo(3, pixels);
        },
        [](TK530KZ& d) {
            std::string decimals, rounding, a, b, v, g;
            bool ea = false, eb = false, ev = false, eg = false;
            d.GetTaxRates(decimals, rounding, ea, eb, ev, eg, a, b, v, g);
        },
        [](TK530KZ& d) { d.SetTaxRates(2, "1", "12.00", "", "5.00", ""); },
        [](TK530KZ& d) {
            std::string rnn, rnm;
            d.GetRNNAndRNM(rnn, rnm);
        },
        [](TK530KZ& d) {
            std::string reply;
            d.Fiscalization("1", "2", reply);
        },
        [](TK530KZ& d) {
            int sales = 0, count = 0;
            float sum1 = 0, sum2 = 0;
            std::u16string l1, l2;
            d.GetDepartmentInfo(1, sales, sum1, count, sum2, l1, l2);
        },
        [](TK530KZ& d) {
            std::u16string name;
            d.SetAddTypesOfPayment(2, name);
        },
        [](TK530KZ& d) {
            int16_t f[6] = {};
            d.GetDateTime(f[0], f[1], f[2], f[3], f[4], f[5]);
        },
        [](TK530KZ& d) { d.SwitchesFromBaud(9600); },
        [](TK530KZ& d) { d.CheckPrinter(); },
        [](TK530KZ& d) {
            double sum = 0;
            d.ReadCashSum(sum);
        },
    };
    return operations;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The device log goes nowhere: a folder that cannot be made is skipped silently.
    setenv("FISCAL_LOG_DIR", "/dev/null/fuzz-logs", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first two bytes choose the line mode and the first operation; shorter inputs are
    // ignored.
    if (size < 2) return 0;
    MemoryLine& line = TheLine();
    // The shared line is reset for each input, so no position or data carries over from the
    // previous run.
    line = MemoryLine{};
    // Bit 0 of the first byte picks framed replies or raw bytes.
    line.framed = (data[0] & 1) != 0;
    // The second byte, taken modulo the number of operations, picks the starting one. With the 35
    // listed, a byte of 40 starts at index 5.
    const std::size_t first = data[1] % Operations().size();
    // The line points into the fuzzer's buffer without copying, so it is valid only during this
    // call; the device is local and is gone before the buffer is.
    line.data = data + 2;
    line.size = size - 2;

    TK530KZ device;
    device.OpenPort(1, 115200);
    // Every operation in turn from the chosen one, the result code derived after each, until the
    // printer's side is used up.
    for (std::size_t i = 0; i < Operations().size() && line.position < line.size; ++i) {
        // The index wraps around, so each operation runs at most once per input.
        Operations()[(first + i) % Operations().size()](device);
        device.GetErrorCode();
    }
    return 0;
}
