// Cost of the number and text helpers that every command runs on its data.
// Linked with the benchmark library's main.
#include <benchmark/benchmark.h>

#include <string>

#include "ansi_text.h"
#include "number_text.h"

namespace {

void BM_FormatDoubleAmount(benchmark::State& state)
{
    double value = 1234.565;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatDouble(value, 2));
        value += 0.01;
    }
}
BENCHMARK(BM_FormatDoubleAmount);

void BM_FormatDoubleSmall(benchmark::State& state)
{
    double value = 0.000123456;  // many exact digits to print and round
    for (auto _ : state) benchmark::DoNotOptimize(FormatDouble(value, 3));
}
BENCHMARK(BM_FormatDoubleSmall);

void BM_ParseDouble(benchmark::State& state)
{
    const std::string field = "1234.56,0.00,PN";
    for (auto _ : state) benchmark::DoNotOptimize(ParseDouble(field));
}
BENCHMARK(BM_ParseDouble);

void BM_AnsiToWide(benchmark::State& state)
{
    // A receipt line in Windows-1251: "Хлеб пшеничный" and a price.
    const std::string line = "\xD5\xEB\xE5\xE1 \xEF\xF8\xE5\xED\xE8\xF7\xED\xFB\xE9            1 x 250.00 = 250.00";
    for (auto _ : state) benchmark::DoNotOptimize(AnsiToWide(line));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_AnsiToWide);

void BM_WideToAnsi(benchmark::State& state)
{
    const std::u16string line = u"Хлеб пшеничный            1 x 250.00 = 250.00";
    for (auto _ : state) benchmark::DoNotOptimize(WideToAnsi(line));
}
BENCHMARK(BM_WideToAnsi);

}  // namespace
