// Times the placement search: a board it solves and one it must search to the end; and
// 12 queens on 12 x 12 as a single run with --zaehlen counts them and as a series of that
// one size, which must cost what its run costs.
#include "damenanzeige.h"
#include "damenproblem.h"
#include "damenreihe.h"

#include "common/watch/run.h"

#include <benchmark/benchmark.h>

#include <cstdio>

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

constexpr std::int32_t reihenGroesse = 12;

void BM_TwelveQueensPlain(benchmark::State& state) {
    placeQueens(state, reihenGroesse, reihenGroesse);
}
BENCHMARK(BM_TwelveQueensPlain)->Unit(benchmark::kMillisecond);

// The run of queens --zaehlen, nobody watching.
void BM_TwelveQueensCounted(benchmark::State& state) {
    brett feld = {};
    for (auto _ : state) {
        init(feld, reihenGroesse, reihenGroesse);
        watch::plan plan;
        plan.count = true;
        watch::run<damenSuche> suche(plan,
                                     damenSuche{feld, reihenGroesse, reihenGroesse, reihenGroesse});
        benchmark::DoNotOptimize(suche([&](auto& beobachter) {
            return dame(reihenGroesse, feld, reihenGroesse, reihenGroesse, beobachter);
        }));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TwelveQueensCounted)->Unit(benchmark::kMillisecond);

// queens --reihe=12..12, its table into a scratch file, nobody watching.
void BM_TwelveQueensSeries(benchmark::State& state) {
    std::FILE* tabelle = std::tmpfile();
    damenReihe reihe;
    reihe.groessen = {reihenGroesse, reihenGroesse};
    for (auto _ : state) {
        benchmark::DoNotOptimize(reiheLaufen(reihe, tabelle));
    }
    std::fclose(tabelle);
}
BENCHMARK(BM_TwelveQueensSeries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
