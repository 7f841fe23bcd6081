// Times the placement search: dame beside the board scan it stands for (klassischeDame), on
// a board it solves, one it must search to the end and n queens on n x n for n = 8 to 13,
// each with its time per call of dame; the search one queen a row (zeilenweise) for n = 8
// to 28, whose calls grow far slower; and 12 queens on 12 x 12 as a single run with
// --zaehlen counts them and as a series of that one size, which must cost what its run costs.
#include "damenanzeige.h"
#include "damenproblem.h"
#include "damenreihe.h"

#include "common/watch/run.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace queens;

namespace {

// Counts the calls only, for the time per call.
struct aufrufZaehler {
    long long aufrufe = 0;
    void aufruf(std::int32_t) { ++aufrufe; }
    void gesetzt(std::int32_t, std::int32_t) {}
    void genommen(std::int32_t, std::int32_t) {}
};

long long aufrufe(std::int32_t anzahl, std::int32_t groesse,
                  damenVariante variante = damenVariante::klassisch) {
    brett feld = {};
    aufrufZaehler zaehler;
    dame(variante, anzahl, feld, groesse, groesse, zaehler);
    return zaehler.aufrufe;
}

// The time a call, beside the time a search, and the calls.
void jeAufruf(benchmark::State& state, std::int32_t anzahl, std::int32_t groesse,
              damenVariante variante = damenVariante::klassisch) {
    const auto calls = static_cast<double>(aufrufe(anzahl, groesse, variante));
    state.counters["je Aufruf"] = benchmark::Counter(
        calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["Aufrufe"] = calls;
}

template <bool brettScan>
void placeQueens(benchmark::State& state, std::int32_t anzahl, std::int32_t groesse) {
    brett feld = {};
    keinBeobachter niemand;
    for (auto _ : state) {
        init(feld, groesse, groesse);
        if constexpr (brettScan) {
            benchmark::DoNotOptimize(klassischeDame(anzahl, feld, groesse, groesse, niemand));
        } else {
            benchmark::DoNotOptimize(dame(anzahl, feld, groesse, groesse));
        }
        benchmark::ClobberMemory();
    }
    jeAufruf(state, anzahl, groesse);
}

void BM_EightQueensOnEightByEight(benchmark::State& state) {
    placeQueens<false>(state, 8, 8);
}
BENCHMARK(BM_EightQueensOnEightByEight)->Unit(benchmark::kMicrosecond);

void BM_EightQueensOnEightByEightBoardScan(benchmark::State& state) {
    placeQueens<true>(state, 8, 8);
}
BENCHMARK(BM_EightQueensOnEightByEightBoardScan)->Unit(benchmark::kMicrosecond);

void BM_SevenQueensOnSixBySixFail(benchmark::State& state) {
    placeQueens<false>(state, 7, 6);
}
BENCHMARK(BM_SevenQueensOnSixBySixFail)->Unit(benchmark::kMillisecond);

void BM_SevenQueensOnSixBySixFailBoardScan(benchmark::State& state) {
    placeQueens<true>(state, 7, 6);
}
BENCHMARK(BM_SevenQueensOnSixBySixFailBoardScan)->Unit(benchmark::kMillisecond);

// n queens on n x n: the time per call stays the same as the board grows.
void BM_NQueens(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    placeQueens<false>(state, n, n);
}
BENCHMARK(BM_NQueens)->DenseRange(8, 13)->Unit(benchmark::kMillisecond);

// The board scan's time per call grows with the board.
void BM_NQueensBoardScan(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    placeQueens<true>(state, n, n);
}
BENCHMARK(BM_NQueensBoardScan)->DenseRange(8, 13)->Unit(benchmark::kMillisecond);

// One queen a row, as queens --variante=zeilenweise runs it without watching.
void BM_NQueensRowByRow(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    brett feld = {};
    keinBeobachter niemand;
    for (auto _ : state) {
        init(feld, n, n);
        benchmark::DoNotOptimize(dame(damenVariante::zeilenweise, n, feld, n, n, niemand));
        benchmark::ClobberMemory();
    }
    jeAufruf(state, n, n, damenVariante::zeilenweise);
}
BENCHMARK(BM_NQueensRowByRow)
    ->DenseRange(8, 13)
    ->DenseRange(16, 28, 4)
    ->Unit(benchmark::kMillisecond);

constexpr std::int32_t reihenGroesse = 12;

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
    jeAufruf(state, reihenGroesse, reihenGroesse);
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
    jeAufruf(state, reihenGroesse, reihenGroesse);
}
BENCHMARK(BM_TwelveQueensSeries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
