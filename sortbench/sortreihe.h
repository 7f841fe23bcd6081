// What the series of sorts of sorttimer and sortcounter share (--reihe=LISTE,
// --eingabe=zufall|aufsteigend|absteigend): their options, their inputs and the progress
// line between two sorts. Each program runs its own sort in its own series
// (zeitreihe.h, zaehlreihe.h).
#pragma once

#include "eingabefolge.h"
#include "numberfile.h"

#include "common/options.h"
#include "common/series/output.h"
#include "common/watch/lesson.h"
#include "common/watch/options.h"
#include "common/watch/progress.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sortbench {

// The sizes a series may take: as many values as a number file may give the sorters.
constexpr std::int32_t kleinsteReihe = 1;
constexpr std::int32_t groessteReihe = maxValues;

struct sortReihe {
    std::vector<std::int32_t> groessen;
    eingabeArt art = eingabeArt::zufall;
    series::outputOptions ausgabe;
    bool fortschritt = false; // the progress line on standard error
};

// The command line of a series, as it is read.
struct sortReihenOptionen {
    std::string reihe;
    std::string eingabe;
    sortReihe auftrag;
};

// Declares --reihe, --eingabe, --csv, --svg and --grenze; the bars after the table show
// `geplottet` ("die Vertauschungen").
void declareReihe(commandLine& line, sortReihenOptionen& target, const char* geplottet);

// After the command line was read: an exit status when it does not fit together (the
// usage error is written), else nothing; `auftrag` is then filled for a series.
std::optional<int> pruefeReihe(const commandLine& line, sortReihenOptionen& gelesen,
                               const watch::options& sehen, const watch::learner& lernen);

// The summary lines under the table of both sorters: how many sorts took how long, how the
// values came, and, when the sort of `zuLang` values (0: none) took longer than the limit,
// that the series ends after its row, since a sort is never cut short.
void reiheZusammenfassen(series::output& ausgabe, const sortReihe& reihe, std::size_t fertig,
                         std::chrono::steady_clock::duration zusammen, std::int32_t zuLang);

// The sign of life between two sorts of a long series, on standard error on a terminal.
class sortFortschritt {
  public:
    explicit sortFortschritt(const sortReihe& reihe);
    // Before the sort of n values, the `nummer`th of the series.
    void vorher(std::int32_t n, std::size_t nummer);
    // After it, before its row is printed.
    void nachher();

  private:
    std::unique_ptr<watch::progressLine> zeile_;
    std::size_t laeufe_;
};

} // namespace sortbench
