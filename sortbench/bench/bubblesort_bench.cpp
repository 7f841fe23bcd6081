// How long sorttimer's bubblesort takes on the inputs the workbench is about: numgen's
// 10000 values, 10000 values in descending order, and (showing that no pass is skipped)
// 10000 values already in order.
#include "bubblesort-time.h"
#include "numberfile.h"
#include "zufallszahlen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace sorttimer;
using namespace numgen;
using namespace sortbench;

namespace {

// numgen's file, written and read back exactly as the programs do it.
std::vector<int> numgenValues() {
    std::srand(1); // the sequence of the unseeded rand, whatever ran before
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        std::abort();
    }
    schreibeZufallszahlen(file);
    std::rewind(file);
    int count = 0;
    readValue(file, &count);
    std::vector<int> values(maxValues);
    const int read = readValues(file, values.data(), maxValues);
    std::fclose(file);
    if (count != zahlenAnzahl || read != zahlenAnzahl) {
        std::abort();
    }
    return values;
}

std::vector<int> descendingValues() {
    std::vector<int> values(maxValues);
    for (int i = 0; i < maxValues; ++i) {
        values[i] = maxValues - i;
    }
    return values;
}

std::vector<int> ascendingValues() {
    std::vector<int> values(maxValues);
    for (int i = 0; i < maxValues; ++i) {
        values[i] = i;
    }
    return values;
}

void sortCopies(benchmark::State& state, const std::vector<int>& input) {
    std::vector<int> values;
    for (auto _ : state) {
        state.PauseTiming();
        values = input;
        state.ResumeTiming();
        bubblesort(values.data(), static_cast<int>(values.size()));
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
}

void BM_NumgenFile(benchmark::State& state) {
    sortCopies(state, numgenValues());
}
void BM_Descending(benchmark::State& state) {
    sortCopies(state, descendingValues());
}
void BM_Ascending(benchmark::State& state) {
    sortCopies(state, ascendingValues());
}

} // namespace

BENCHMARK(BM_NumgenFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Descending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ascending)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
