// How long sorttimer's bubblesort takes on the inputs the workbench is about: numgen's
// 10000 values, 10000 values in descending order, and (showing that no pass is skipped)
// 10000 values already in order; each plain and, beside it, counted as --zaehlen counts;
// and the sort that ends after a pass without an exchange (fruehesEnde) on the same inputs.
#include "bubblesort-time.h"
#include "common/watch/run.h"
#include "numberfile.h"
#include "sortanzeige.h"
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

// The sort as sorttimer --zaehlen runs it: through the watch layer, with the observer that
// counts and reports no steps. A wrong count stops the benchmark, so a faster count that
// counts wrong cannot pass for one.
void sortCountedCopies(benchmark::State& state, const std::vector<int>& input) {
    watch::plan zaehlen;
    zaehlen.count = true;
    const int count = static_cast<int>(input.size());
    std::vector<int> values;
    for (auto _ : state) {
        state.PauseTiming();
        values = input;
        state.ResumeTiming();
        sortLauf lauf(zaehlen, sortSuche{values.data(), count});
        lauf([&](auto& beobachter) { bubblesort(values.data(), count, beobachter); });
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
        if (lauf.counted().vergleiche != static_cast<long long>(count) * (count - 1) / 2 ||
            lauf.counted().durchlaeufe != count) {
            std::abort();
        }
    }
}

// sorttimer --variante=fruehesEnde, nobody watching.
void sortEarlyEndCopies(benchmark::State& state, const std::vector<int>& input) {
    const int count = static_cast<int>(input.size());
    std::vector<int> values;
    keinBeobachter niemand;
    for (auto _ : state) {
        state.PauseTiming();
        values = input;
        state.ResumeTiming();
        bubblesort(values.data(), count, niemand, sortVariante::fruehesEnde);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
}

void BM_NumgenFileEarlyEnd(benchmark::State& state) {
    sortEarlyEndCopies(state, numgenValues());
}
void BM_DescendingEarlyEnd(benchmark::State& state) {
    sortEarlyEndCopies(state, descendingValues());
}
void BM_AscendingEarlyEnd(benchmark::State& state) {
    sortEarlyEndCopies(state, ascendingValues());
}

void BM_NumgenFile(benchmark::State& state) {
    sortCopies(state, numgenValues());
}
void BM_NumgenFileCounted(benchmark::State& state) {
    sortCountedCopies(state, numgenValues());
}
void BM_Descending(benchmark::State& state) {
    sortCopies(state, descendingValues());
}
void BM_DescendingCounted(benchmark::State& state) {
    sortCountedCopies(state, descendingValues());
}
void BM_Ascending(benchmark::State& state) {
    sortCopies(state, ascendingValues());
}
void BM_AscendingCounted(benchmark::State& state) {
    sortCountedCopies(state, ascendingValues());
}

} // namespace

BENCHMARK(BM_NumgenFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumgenFileCounted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Descending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescendingCounted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ascending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AscendingCounted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumgenFileEarlyEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescendingEarlyEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AscendingEarlyEnd)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
