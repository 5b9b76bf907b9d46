// Time of Convert's conversions against the same stream code written by hand.
// Wall time on a shared machine is noisy; count-instructions gives steadier figures.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "Convert.h"
#include "Vitrine.h"

namespace {

void convertToString(benchmark::State& state)
{
    Vitrine<int> holder(42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Convert<Vitrine<int>>::toString(holder));
    }
}

void handWrittenToString(benchmark::State& state)
{
    int value = 42;
    for (auto _ : state) {
        std::ostringstream out;
        out << value;
        benchmark::DoNotOptimize(out.str());
    }
}

void convertFromString(benchmark::State& state)
{
    const std::string text = "3.14159";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Convert<Vitrine<double>>::fromString(text).value());
    }
}

void handWrittenFromString(benchmark::State& state)
{
    const std::string text = "3.14159";
    for (auto _ : state) {
        std::istringstream in(text);
        double value{};
        in >> value;
        benchmark::DoNotOptimize(value);
    }
}

}  // namespace

BENCHMARK(convertToString);
BENCHMARK(handWrittenToString);
BENCHMARK(convertFromString);
BENCHMARK(handWrittenFromString);

BENCHMARK_MAIN();
