// sortcounter: sorts the values of "tosort.txt" and tells how many exchanges it took.
#include "bubblesort-count.h"
#include "numberfile.h"
#include "sortanzeige.h"
#include "sortreihe.h"
#include "zaehlreihe.h"

#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "common/options.h"
#include "common/watch/lesson.h"
#include "common/watch/options.h"

#include <cstdio>
#include <ctime>
#include <optional>

using namespace sortbench;
using namespace sortcounter;

int main(int argc, char* argv[]) {
    commandLine optionen{
        "sortcounter",
        "Sortiert die Zahlen aus \"tosort.txt\" mit Bubblesort und zeigt, wie oft die\n"
        "Tauschfunktion aufgerufen wurde.",
        "Liest \"tosort.txt\" (von numgen geschrieben) im aktuellen Ordner; schreibt keine "
        "Dateien. Mit --reihe liest es keine Datei und schreibt nur die mit --csv und --svg "
        "genannten."};
    watch::options zuschauen;
    watch::learner lernen;
    sortReihenOptionen reihe;
    declareReihe(optionen, reihe, "die Vertauschungen",
                 watch::declare<sortSuche>(optionen, zuschauen, lernen, sortFragen));
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    if (!reihe.reihe.empty()) {
        return reiheStarten(optionen, reihe, reiheLaufen);
    }
    sortVariante variante = sortVariante::klassisch;
    if (const auto fehler = reihe.einzeln(optionen, variante)) {
        return *fehler;
    }

    watch::lesson lektion("sortcounter", sortFragen);
    sortAufgabe aufgabe;
    if (const auto ende = aufgabe.read(lektion, lernen)) {
        return *ende;
    }
    const watch::quizPlan fragen = lektion.plan(lernen);
    lektion.introduce();

    // Nothing is read from the keyboard but the final key: keys typed meanwhile must not
    // show in the report.
    const console::scopedMode stille(console::terminalMode::quiet);
    int values[maxValues];
    // A task brings its own values instead of the file's, and so does --werte.
    const int count =
        lektion.given()
            ? aufgabe.kopieren(values)
            : werteLesen(optionen, reihe, "tosort.txt", values, std::time(nullptr)).count;
    const std::optional<sortErgebnis> ergebnis = sortiere(
        zuschauen, values, count, [&](auto& b) { bubblesort(values, count, b, variante); }, fragen,
        variante);
    if (!ergebnis) {
        return usageError;
    }

    std::printf("\n %d mal unterprogramm aufgerufen\n", swapped);
    if (zuschauen.count) {
        watch::printCounts(zaehlungen(ergebnis->zaehlung));
    }
    console::getKey();
    // Answers that were meant for the results file and did not reach it are a failure.
    return ergebnis->ergebnisFehlt ? 1 : 0;
}
