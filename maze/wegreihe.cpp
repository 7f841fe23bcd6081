/*
 * Turns the options of a series into a table, a spreadsheet file and a plot of what the way search
 * costs from maze to maze. The options are declared first and, once read, reiheStarten completes
 * the order in wegReihe and hands reiheLaufen to series::runSeries. There, members of the family
 * come before the maze files, and both go through one lambda that runs each chosen variant and
 * adds its row and its point. The column list and the rows are built apart, so their order and the
 * place of the variant must agree.
 */
#include "wegreihe.h"

#include "labyrinth.h"
#include "labyrinthdatei.h"

#include "common/console/screen.h"
#include "common/output_file.h"
#include "common/series/runner.h"
#include "common/visible_text.h"
#include "common/watch/run.h"

#include <algorithm>

namespace maze {

namespace {

// Room for the counts of a run stopped at the longest limit.
constexpr int zahlBreite = 11;

std::string familienName(std::int32_t k) {
    return "k = " + std::to_string(k);
}

} // namespace

// Only stores what is given: the range stays text in target.reihe, checked against kleinsteTasche
// and groessteTasche, until reiheStarten reads it into auftrag.familie. --datei may be repeated,
// and each name is kept in auftrag.dateien.
void declareReihe(commandLine& line, wegReihenOptionen& target,
                  const std::vector<std::string>& einzeln) {
    target.auftrag.varianten.declare(
        line, "die Suche: klassisch (jeder Weg ohne doppelte Felder, wie bisher) oder merken "
              "(ein Feld ohne Erfolg bleibt gemerkt und wird nie wieder betreten); mit --reihe "
              "oder --datei auch eine Liste wie klassisch,merken, die beide vergleicht");
    line.text("reihe", "VON..BIS",
              "statt zu fragen eine Reihe von Suchen in erzeugten Labyrinthen: fuer jedes k von "
              "VON bis BIS (1 bis 47) eines mit einem freien Raum von k x k Feldern unter dem "
              "Start, als Tabelle mit Aufrufen von sucheWeg, freigegebenen Feldern, Weglaenge "
              "und Zeit",
              series::rangeCheck(kleinsteTasche, groessteTasche), target.reihe);
    line.texts("datei", "NAME",
               "die Reihe (auch ohne --reihe) um das Labyrinth in NAME ergaenzen: je Zeile eine 0 "
               "(frei) oder 1 (Wand) je Spalte, alle Zeilen gleich lang; mehrmals erlaubt",
               inputCheck, target.auftrag.dateien);
    series::declare(line, target.auftrag.ausgabe,
                    "mit --reihe oder --datei: eine Suche nach SEKUNDEN abbrechen; dort endet "
                    "die Reihe",
                    {"reihe", "datei"}, "die Aufrufe von sucheWeg", einzeln);
}

int reiheStarten(const commandLine& line, wegReihenOptionen& gelesen) {
    std::vector<series::inputFile> eingaben;
    for (const std::string& datei : gelesen.auftrag.dateien) {
        eingaben.push_back({"datei", datei});
    }
    // Without --reihe the family stays unset, and reiheLaufen then runs the files alone. This has
    // to come before runSeries, since reiheLaufen looks at auftrag.familie and never at the text.
    if (!gelesen.reihe.empty()) {
        gelesen.auftrag.familie = series::readRange(gelesen.reihe, kleinsteTasche, groessteTasche);
    }
    // The progress line is wanted only where standard error is a terminal.
    gelesen.auftrag.fortschritt = console::errorsOnTerminal();
    return series::runSeries(line, gelesen.auftrag.ausgabe, eingaben,
                             [&] { return reiheLaufen(gelesen.auftrag, stdout); });
}

std::vector<series::column> wegSpalten(const wegReihe& reihe) {
    // A width of 7 holds two-digit sizes such as "20 x 20".
    std::vector<series::column> spalten{{"Größe", 7, false},
                                        {"frei", series::digits(maxBoardSize * maxBoardSize)}};
    if (reihe.varianten.compared()) {
        spalten.emplace_back("Variante", reihe.varianten.width(), false);
    }
    // The temporary vector lives until the loop ends, so its columns may be moved out of it.
    for (series::column& spalte :
         std::vector<series::column>{{"Aufrufe", zahlBreite},
                                     {"freigegeben", zahlBreite},
                                     {"Weglänge", series::digits(maxBoardSize * maxBoardSize)},
                                     {"Zeit (ms)", 10}}) {
        spalten.push_back(std::move(spalte));
    }
    // The names get what the other columns leave of a line; a longer one shows its end.
    int rest = series::tableColumns;
    // A column takes the wider of its width and its header, plus 2 for the gap: "Aufrufe" has 7
    // characters but a width of 11, so it takes 13 from the line.
    for (const series::column& spalte : spalten) {
        rest -=
            std::max(spalte.width, static_cast<int>(series::asciiText(spalte.header).size())) + 2;
    }
    int name = 0;
    // The number only gets longer as k grows, so the last member has the widest name: for 8..12
    // that is "k = 12" with 6 characters.
    if (reihe.familie) {
        name = static_cast<int>(familienName(reihe.familie->to).size());
    }
    for (const std::string& datei : reihe.dateien) {
        name = std::max(name, static_cast<int>(visibleText(datei).size()));
    }
    // Goes in front only now, so that the loop above measured the other columns alone. This also
    // puts the variant at index 3, after name, size and free cells, the 3 that reiheLaufen passes
    // to row().
    spalten.insert(spalten.begin(), {"Labyrinth", std::min(name, rest), false, true});
    return spalten;
}

series::chart wegKurve(const series::variants& varianten) {
    return varianten.about({"Labyrinth: Aufrufe von sucheWeg je Zahl freier Felder", "freie Felder",
                            "Aufrufe von sucheWeg"});
}

// All the loops ask going() before they start another search, so once it turns false no further
// maze, file or variant is begun, while the summary is still written.
int reiheLaufen(const wegReihe& reihe, std::FILE* out) {
    std::int32_t anzahl = static_cast<std::int32_t>(reihe.dateien.size());
    if (reihe.familie) {
        // Both ends of the range count. With 1..10, two files and both variants the total is (10 +
        // 2) * 2 = 24 searches.
        anzahl += reihe.familie->to - reihe.familie->from + 1;
    }
    const std::vector<int> varianten = reihe.varianten.chosen();
    anzahl *= static_cast<std::int32_t>(varianten.size());
    series::runner laeufe("maze", out, wegSpalten(reihe), wegKurve(reihe.varianten), reihe.ausgabe,
                          anzahl, false);
    // The search of the maze of n columns and m rows, for each variant on a copy of its own.
    const auto suche = [&](const std::string& name, const gitter& labyrinth, std::int32_t n,
                           std::int32_t m) {
        for (std::size_t kurve = 0; laeufe.going() && kurve < varianten.size(); ++kurve) {
            const int v = varianten[kurve];
            const auto variante = static_cast<wegVariante>(v);
            // The curve is the place among the chosen variants, not the variant's own number, so a
            // variant run alone is on curve 0.
            const int linie = static_cast<int>(kurve);
            gitter lab;
            // The search marks cells in the maze it walks, so a second variant on the same grid
            // would meet the marks of the first.
            grid::copy(labyrinth, lab);
            const std::string groesse = std::to_string(m) + " x " + std::to_string(n);
            // Counted before the search, which turns free cells into cells of the way. It is also
            // the x value of the point in the plot.
            const std::int32_t freie = felderMit(lab, n, m, frei);
            // As in a single run: where no chain of free cells leads out, there is no search.
            if (wegMoeglich(lab, n, m) != 1) {
                // The reason stands where the calls would be, and the point carries a text instead
                // of a count. Each variant gets such a row, since the test does not depend on the
                // variant.
                laeufe.answered(
                    reihe.varianten.row(
                        {name, groesse, freie, "ohne Suche: keine Kette freier Felder zum Ausgang"},
                        v, 3),
                    {freie, "kein Weg", linie});
                continue;
            }
            laeufe.run(
                reihe.varianten.label(name, v), reihe.varianten.row({name, groesse, freie}, v, 3),
                freie,
                [&](series::currentRun& lauf) {
                    watch::plan plan;
                    plan.count = true;
                    plan.progress = reihe.fortschritt;
                    watch::run<series::inSeries<wegSuche>> weg(
                        plan, {{lab, n, m, variante}, lauf.label(), lauf.seconds()});
                    weg.limit(lauf.limit());
                    // A way was possible, so the search finds it. The row's time is the search's
                    // own: making the run and its progress line asks the console about standard
                    // error, which takes wine's console a while.
                    const bool gefunden =
                        weg([&](auto& beobachter) {
                            return sucheWeg(variante, lab, n, m, 0, 0, beobachter);
                        }) == 1;
                    const series::cell zeit = lauf.time(weg.time());
                    // Where wegBeobachter derives the counts, it reads them off the marks left in
                    // lab, so the grid must stay untouched until here. After 30 calls with 12
                    // cells still marked as weg, 18 were freed.
                    const wegStand& stand = weg.counted();
                    // The marked cells form a way to the exit only if the search succeeded;
                    // otherwise the length is given as 0.
                    return series::result{
                        reihe.varianten.row({name, groesse, freie, stand.aufrufe, stand.freigegeben,
                                             gefunden ? stand.laenge : 0, zeit},
                                            v, 3),
                        {freie, stand.aufrufe, linie}};
                },
                linie);
        }
    };
    if (reihe.familie) {
        for (std::int32_t k = reihe.familie->from; laeufe.going() && k <= reihe.familie->to; ++k) {
            gitter lab = {};
            const familienLabyrinth l = baueFamilienLabyrinth(k, lab);
            // Columns go before rows here, as the lambda takes n and then m.
            suche(familienName(k), lab, l.spalten, l.zeilen);
        }
    }
    std::int32_t abgelehnt = 0;
    for (std::size_t i = 0; laeufe.going() && i < reihe.dateien.size(); ++i) {
        gitter lab = {};
        std::int32_t n = 0;
        std::int32_t m = 0;
        // The name as the table and the file show it: a control character in it must not
        // reach the terminal or the spreadsheet.
        const std::string name = visibleText(reihe.dateien[i]);
        // Opens the file by its raw name, as the visible one may differ from it. An empty answer
        // means the maze was loaded.
        const std::string grund = ladeLabyrinthDatei(reihe.dateien[i], lab, n, m);
        if (!grund.empty()) {
            // A refused file gets a row with the reason and the series goes on with the next one;
            // the count only feeds the summary.
            laeufe.refused({name, "abgelehnt: " + grund});
            ++abgelehnt;
            continue;
        }
        suche(name, lab, n, m);
    }
    laeufe.summary(laeufe.total() + (abgelehnt == 0 ? ""
                                                    : ", " + std::to_string(abgelehnt) +
                                                          (abgelehnt == 1 ? " Datei abgelehnt"
                                                                          : " Dateien abgelehnt")));
    laeufe.stopLine();
    return laeufe.finish();
}

} // namespace maze
