// Times the placement search: a board it solves and one it must search to the end.
#include "damenproblem.h"

#include <benchmark/benchmark.h>

using namespace queens;

namespace {

void placeQueens(benchmark::State& state, std::int32_t anzahl, std::int32_t groesse) {
    brett feld = {};
    for (auto _ : state) {
        init(feld, groesse, groesse);
        benchmark::DoNotOptimize(dame(anzahl, feld, groesse, groesse));
        benchmark::ClobberMemory();
    }
}

void BM_EightQueensOnEightByEight(benchmark::State& state) {
    placeQueens(state, 8, 8);
}
BENCHMARK(BM_EightQueensOnEightByEight)->Unit(benchmark::kMicrosecond);

void BM_SevenQueensOnSixBySixFail(benchmark::State& state) {
    placeQueens(state, 7, 6);
}
BENCHMARK(BM_SevenQueensOnSixBySixFail)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
