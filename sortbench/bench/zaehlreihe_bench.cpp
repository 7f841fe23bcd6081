// sortcounter on 10000 values of numgen: the sort of a single run with --zaehlen, and a
// series of that one size, which must cost what its run costs (it also makes its input
// and counts the input's inversions apart).
#include "bubblesort-count.h"
#include "eingabefolge.h"
#include "sortanzeige.h"
#include "zaehlreihe.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int reihenGroesse = 10000;

// The sort of sortcounter --zaehlen, nobody watching.
void BM_TenThousandCounted(benchmark::State& state) {
    const std::vector<int> eingabe =
        sortbench::eingabeFolge(reihenGroesse, sortbench::eingabeArt::zufall);
    for (auto _ : state) {
        std::vector<int> werte = eingabe;
        watch::plan plan;
        plan.count = true;
        sortbench::sortLauf lauf(plan, sortbench::sortSuche{werte.data(), reihenGroesse});
        lauf([&](auto& beobachter) {
            sortcounter::bubblesort(werte.data(), reihenGroesse, beobachter);
        });
        benchmark::DoNotOptimize(werte.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TenThousandCounted)->Unit(benchmark::kMillisecond);

// sortcounter --reihe=10000, its table into a scratch file, nobody watching.
void BM_TenThousandSeries(benchmark::State& state) {
    std::FILE* tabelle = std::tmpfile();
    sortbench::sortReihe reihe;
    reihe.groessen = {reihenGroesse};
    for (auto _ : state) {
        benchmark::DoNotOptimize(sortcounter::reiheLaufen(reihe, tabelle));
    }
    std::fclose(tabelle);
}
BENCHMARK(BM_TenThousandSeries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
