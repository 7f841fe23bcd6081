/*
 * Runs the queens search over a range of square boards and reports the cost of each run as a table
 * row and a point of a curve. declareReihe ties the options to a damenReihenOptionen, reiheStarten
 * completes it once the command line is read, and reiheLaufen walks the sizes and variants,
 * handing each pair to lauf. The series runner created there is shared by all these runs: it takes
 * their rows and points and decides whether the series goes on.
 */
#include "damenreihe.h"

#include "damenproblem.h"

#include "common/console/screen.h"
#include "common/series/runner.h"
#include "common/watch/run.h"

namespace queens {

namespace {

// Room for the counts of a run stopped at the longest limit.
constexpr int zahlBreite = 11;

// Fills the last column, where a searched run has "ja" or "nein".
std::string ohneSucheText(std::int32_t damen, std::int32_t n) {
    return "nein, ohne Suche: " + std::to_string(damen) + " Damen auf " + std::to_string(n) +
           " Zeilen";
}

// The run of the series for board n and variant v, the `kurve`-th compared.
void lauf(series::runner& laeufe, const damenReihe& reihe, std::int32_t n, int v,
          std::int32_t kurve) {
    // v is the position in the list of variant names, which has to keep the order of the enum: 0
    // is klassisch, 1 is zeilenweise.
    const auto variante = static_cast<damenVariante>(v);
    const series::variants& varianten = reihe.varianten;
    const std::int32_t anzahl = reihe.damen == 0 ? n : reihe.damen;
    // As in a single run: more queens than rows are answered without a search.
    if (zuVieleDamen(anzahl, n, n)) {
        // Reached only with a fixed number of queens, as n queens are never more than n rows. With
        // 8 queens the boards 1 to 7 end here, with zeros for the counts and a note instead of a
        // point on the curve.
        laeufe.answered(
            varianten.row({n, 0, 0, 0, series::milliseconds({}), ohneSucheText(anzahl, n)}, v),
            {n, "ohne Suche", kurve});
        return;
    }
    laeufe.run(
        varianten.label("n = " + std::to_string(n), v), varianten.row({n}, v), n,
        [&](series::currentRun& lauf) {
            // A board of its own for each run, because a successful search leaves its queens
            // standing and the next run would find their cells taken.
            brett feld = {};
            init(feld, n, n);
            watch::plan plan;
            plan.count = true;
            plan.progress = reihe.fortschritt;
            // The run, its progress line gone, ends before its row is printed. Its time is
            // the search's alone: making the run and its progress line asks the console
            // about standard error, which takes wine's console a while.
            watch::run<series::inSeries<damenSuche>> suche(
                plan, {{feld, n, n, anzahl, variante}, lauf.label(), lauf.seconds()});
            // Set before the search starts, so that it holds for the whole of it.
            suche.limit(lauf.limit());
            const bool gefunden = suche([&](auto& beobachter) {
                                      return dame(variante, anzahl, feld, n, n, beobachter);
                                  }) != 0;
            const series::cell zeit = lauf.time(suche.time());
            const damenStand& stand = suche.counted();
            // The cells follow the order of damenSpalten, without the variant, which goes in as v;
            // a column changed there must change here and in the answered row above. The number of
            // calls is also the height of the point.
            return series::result{varianten.row({n, stand.aufrufe, stand.gesetzt, stand.genommen,
                                                 zeit, gefunden ? "ja" : "nein"},
                                                v),
                                  {n, stand.aufrufe, kurve}};
        },
        kurve);
}

} // namespace

void declareReihe(commandLine& line, damenReihenOptionen& target,
                  const std::vector<std::string>& einzeln) {
    target.auftrag.varianten.declare(
        line, "die Suche: klassisch (jedes freie Feld, wie bisher) oder zeilenweise (eine Dame "
              "je Zeile, jede Ebene ab der Zeile nach der Dame davor); mit --reihe auch eine "
              "Liste wie klassisch,zeilenweise, die beide vergleicht");
    line.text("reihe", "VON..BIS",
              "statt zu fragen eine Reihe von Suchen, fuer jedes n von VON bis BIS (1 bis 50) mit "
              "n Damen auf einem Brett von n x n Feldern: eine Tabelle mit den Aufrufen von dame, "
              "gesetzten und genommenen Damen und der Zeit",
              series::rangeCheck(kleinsteReihe, groessteReihe), target.reihe);
    // The range starts at 1, which leaves 0 free as the mark for as many queens as rows.
    line.number("damen", "K", "mit --reihe: K Damen auf jedem Brett (1 bis 50)", 1, maxBoardSize,
                target.auftrag.damen);
    line.needs({"damen"}, {"reihe"});
    series::declare(line, target.auftrag.dateien,
                    "mit --reihe: einen Lauf nach SEKUNDEN abbrechen; dort endet die Reihe",
                    {"reihe"}, "die Aufrufe von dame", einzeln);
}

int reiheStarten(const commandLine& line, damenReihenOptionen& gelesen) {
    // Dereferenced without a test because the text has already passed rangeCheck with the same two
    // bounds in declareReihe. An empty text, meaning no series, must not come here; main tests for
    // it first.
    gelesen.auftrag.groessen = *series::readRange(gelesen.reihe, kleinsteReihe, groessteReihe);
    gelesen.auftrag.fortschritt = console::errorsOnTerminal();
    return series::runSeries(line, gelesen.auftrag.dateien, {},
                             [&] { return reiheLaufen(gelesen.auftrag, stdout); });
}

std::vector<series::column> damenSpalten(const series::variants& varianten) {
    std::vector<series::column> spalten{{"n", series::digits(groessteReihe)}};
    // The variant gets a column only when several are compared; with one it would repeat the same
    // word in each row.
    if (varianten.compared()) {
        spalten.emplace_back("Variante", varianten.width(), false);
    }
    // The range-for keeps the temporary vector alive for the whole loop, so its columns can be
    // moved out one by one.
    for (series::column& spalte : std::vector<series::column>{{"Aufrufe von dame", zahlBreite},
                                                              {"gesetzt", zahlBreite},
                                                              {"genommen", zahlBreite},
                                                              {"Zeit (ms)", 10},
                                                              {"gefunden", 4, false}}) {
        spalten.push_back(std::move(spalte));
    }
    return spalten;
}

series::chart damenKurve(std::int32_t damen, const series::variants& varianten) {
    const std::string wer =
        damen == 0 ? "Damenproblem" : "Damenproblem mit " + std::to_string(damen) + " Damen";
    return varianten.about({wer + ": Aufrufe von dame je Brettgröße n",
                            "Brettgröße n (n x n Felder)", "Aufrufe von dame"});
}

int reiheLaufen(const damenReihe& reihe, std::FILE* out) {
    const std::vector<int> varianten = reihe.varianten.chosen();
    const auto sorten = static_cast<std::int32_t>(varianten.size());
    series::runner laeufe("queens", out, damenSpalten(reihe.varianten),
                          damenKurve(reihe.damen, reihe.varianten), reihe.dateien,
                          (reihe.groessen.to - reihe.groessen.from + 1) * sorten, false);
    for (std::int32_t n = reihe.groessen.from; laeufe.going() && n <= reihe.groessen.to; ++n) {
        // Variants alternate within a size, so their rows for one n stand together. Both loops ask
        // going(), so once it turns false neither another variant nor a larger board is started.
        for (std::int32_t kurve = 0; laeufe.going() && kurve < sorten; ++kurve) {
            // kurve counts the chosen variants and v names one: with zeilenweise alone, kurve is 0
            // while v is 1.
            const int v = varianten[static_cast<std::size_t>(kurve)];
            lauf(laeufe, reihe, n, v, kurve);
        }
    }
    laeufe.summary(laeufe.total() +
                   (reihe.damen != 0 ? ", je " + std::to_string(reihe.damen) + " Damen" : ""));
    laeufe.stopLine();
    return laeufe.finish();
}

} // namespace queens
