// Whole receipts against the emulator pacing its bytes at the line speed: measured time divided
// by the wire time of all bytes on the line, both ways, at 10 bits a byte. 1.0 would be a line
// never idle; what is above is turn-around, the driver's own time and the emulator's.
#include "line_pacing.h"
#include "printer_emulator.h"
#include "tk530kz.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::size_t LineBytes(const emu::PrinterEmulator& emulator)
{
    std::size_t bytes = 0;
    for (const auto& frame : emulator.Requests()) bytes += frame.size();
    for (const auto& reply : emulator.Replies()) bytes += reply.size();
    return bytes;
}

bool RunReceipt(TK530KZ& device)
{
    double subtotal = 0, change = 0;
    return device.OpenFiscalInv(1, "6284", 1) && device.RegisterSale(u"Bread", u"", 0, "\xC0", 150, 2, false, 0, "") &&
           device.RegisterSale(u"Milk", u"", 0, "\xC1", 420.5, 1, false, -10, "") &&
           device.Subtotal("", "", false, 0, subtotal) && device.Total("", "", "P", 1000, change) &&
           device.CloseFiscalInv();
}

void BM_ReceiptWireRatio(benchmark::State& state)
{
    const int baud = static_cast<int>(state.range(0));
    emu::PrinterEmulator emulator;
    emulator.SetLinePacing(true);
    const fs::path folder = fs::temp_directory_path() / ("fiscal_wire_" + std::to_string(::getpid()));
    fs::create_directories(folder / "ports");
    fs::create_symlink(emulator.Start(), folder / "ports" / "COM1");
    setenv("FISCAL_COM_DIR", (folder / "ports").c_str(), 1);
    setenv("FISCAL_LOG_DIR", (folder / "logs").c_str(), 1);
    {
        TK530KZ device;
        if (!device.OpenPort(1, baud) || !device.CheckPrinter()) state.SkipWithError("no printer");
        emulator.ClearRecords();
        std::chrono::nanoseconds measured{0};
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            if (!RunReceipt(device)) state.SkipWithError("receipt failed");
            measured += std::chrono::steady_clock::now() - start;
        }
        const auto wire = emu::WireTime(LineBytes(emulator), baud);
        state.counters["measured/wire"] =
            std::chrono::duration<double>(measured).count() / std::chrono::duration<double>(wire).count();
        state.counters["bytes/receipt"] =
            static_cast<double>(LineBytes(emulator)) / static_cast<double>(state.iterations());
    }
    emulator.Stop();
    fs::remove_all(folder);
}
BENCHMARK(BM_ReceiptWireRatio)->Arg(115200)->Arg(9600)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
