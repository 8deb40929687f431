// The exchange against the emulator over a pseudo-terminal. Wall time per iteration gives the
// frames per second; CPU time is the calling thread's, so it is the driver's own cost (the
// emulator answers on its own thread).
#include "printer_emulator.h"
#include "tk530kz.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Bench {
    Bench()
    {
        folder = fs::temp_directory_path() / ("fiscal_bench_" + std::to_string(::getpid()));
        fs::create_directories(folder / "ports");
        fs::create_symlink(emulator.Start(), folder / "ports" / "COM1");
        setenv("FISCAL_COM_DIR", (folder / "ports").c_str(), 1);
        setenv("FISCAL_LOG_DIR", (folder / "logs").c_str(), 1);
        device.OpenPort(1, 115200);
    }
    ~Bench()
    {
        device.port->Close();
        emulator.Stop();
        fs::remove_all(folder);
    }
    emu::PrinterEmulator emulator;
    TK530KZ device;
    fs::path folder;
};

void BM_GetStatusFP(benchmark::State& state)
{
    Bench bench;
    for (auto _ : state)
        if (!bench.device.GetStatusFP()) state.SkipWithError("exchange failed");
    state.counters["exchanges/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetStatusFP)->UseRealTime();

void BM_GetErrorCode(benchmark::State& state)
{
    TK530KZ device;
    device.port->open = true;
    (*device.statusBits)[16] = 1;
    for (auto _ : state) benchmark::DoNotOptimize(device.GetErrorCode());
    device.port->open = false;
}
BENCHMARK(BM_GetErrorCode);

}  // namespace
