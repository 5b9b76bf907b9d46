// Time of Convert's conversions against the same stream code written by hand.
// Wall time on a shared machine is noisy; count-instructions gives steadier figures.

#include <benchmark/benchmark.h>

#include <string>

#include "Conversions.h"

namespace {

void convertToStringTime(benchmark::State& state)
{
    Vitrine<int> holder(42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(convertToString(holder));
    }
}

void handWrittenToStringTime(benchmark::State& state)
{
    const int value = 42;
    for (auto _ : state) {
        benchmark::DoNotOptimize(handWrittenToString(value));
    }
}

void convertFromStringTime(benchmark::State& state)
{
    const std::string text = "3.14159";
    for (auto _ : state) {
        benchmark::DoNotOptimize(convertFromString(text));
    }
}

void handWrittenFromStringTime(benchmark::State& state)
{
    const std::string text = "3.14159";
    for (auto _ : state) {
        benchmark::DoNotOptimize(handWrittenFromString(text));
    }
}

}  // namespace

BENCHMARK(convertToStringTime);
BENCHMARK(handWrittenToStringTime);
BENCHMARK(convertFromStringTime);
BENCHMARK(handWrittenFromStringTime);

BENCHMARK_MAIN();
