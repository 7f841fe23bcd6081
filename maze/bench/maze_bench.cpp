// Times the way search where it must try every path: a 5 x 5 maze, free but for the two
// neighbours of the exit.
#include "labyrinth.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
