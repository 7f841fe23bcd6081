// Times the way search where it must try every path: a 5 x 5 maze, free but for the two
// neighbours of the exit; and the largest member of the family that a series searches in
// under 10 s, k = 6, as a single run with --zaehlen and as a series of that one member,
// which must cost what its run costs. The search with memory (merken) on the family from
// k = 6 to the largest, 47, whose calls grow with its cells: so few that the maze built
// and the way printed take most of its time.
//
// The report goes to standard error.
#include "familie.h"
#include "labyrinth.h"
#include "weganzeige.h"
#include "wegreihe.h"

#include "common/watch/run.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>

using namespace maze;

namespace {

void BM_OpenFiveByFiveExitCutOff(benchmark::State& state) {
    constexpr std::int32_t groesse = 5;
    gitter lab = {};
    lab[groesse - 2][groesse - 1] = wand;
    lab[groesse - 1][groesse - 2] = wand;
    for (auto _ : state) {
        // A failed search leaves every cell as it found it, so each round starts alike.
        benchmark::DoNotOptimize(sucheWeg(lab, groesse, groesse, 0, 0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenFiveByFiveExitCutOff)->Unit(benchmark::kMicrosecond);

constexpr std::int32_t groessteTascheUnterZehnSekunden = 6;

// maze --variante=merken on the family's member k, nobody watching.
void BM_FamilyWithMemory(benchmark::State& state) {
    const auto k = static_cast<std::int32_t>(state.range(0));
    gitter lab = {};
    keinBeobachter niemand;
    familienLabyrinth l{};
    for (auto _ : state) {
        l = baueFamilienLabyrinth(k, lab);
        benchmark::DoNotOptimize(
            sucheWeg(wegVariante::merken, lab, l.spalten, l.zeilen, 0, 0, niemand));
        benchmark::ClobberMemory();
    }
    const double calls = (k + 1) * (k + 1) + 4;
    state.counters["Aufrufe"] = calls;
    state.counters["je Aufruf"] = benchmark::Counter(
        calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FamilyWithMemory)->Arg(6)->Arg(12)->Arg(24)->Arg(47)->Unit(benchmark::kMicrosecond);

// The run of maze --zaehlen on the family's member, nobody watching.
void BM_FamilySixCounted(benchmark::State& state) {
    for (auto _ : state) {
        gitter lab = {};
        const familienLabyrinth l = baueFamilienLabyrinth(groessteTascheUnterZehnSekunden, lab);
        watch::plan plan;
        plan.count = true;
        watch::run<wegSuche> suche(plan, wegSuche{lab, l.spalten, l.zeilen});
        benchmark::DoNotOptimize(suche([&](auto& beobachter) {
            return sucheWeg(lab, l.spalten, l.zeilen, 0, 0, beobachter);
        }));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FamilySixCounted)->Unit(benchmark::kMillisecond);

// maze --reihe=6..6, its table into a scratch file, nobody watching.
void BM_FamilySixSeries(benchmark::State& state) {
    std::FILE* tabelle = std::tmpfile();
    wegReihe reihe;
    reihe.familie = series::range{groessteTascheUnterZehnSekunden, groessteTascheUnterZehnSekunden};
    for (auto _ : state) {
        benchmark::DoNotOptimize(reiheLaufen(reihe, tabelle));
    }
    std::fclose(tabelle);
}
BENCHMARK(BM_FamilySixSeries)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::FILE* nirgends = std::freopen("/dev/null", "w", stdout);
    if (nirgends == nullptr) {
        return 1;
    }
    benchmark::ConsoleReporter bericht;
    bericht.SetOutputStream(&std::cerr);
    bericht.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
