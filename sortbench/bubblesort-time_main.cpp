// sorttimer: sorts "tosort.txt" into "sorted.txt" and tells how long each phase took.
#include "bubblesort-time.h"
#include "numberfile.h"
#include "sortanzeige.h"
#include "sortreihe.h"
#include "zeitreihe.h"

#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "common/options.h"
#include "common/watch/lesson.h"
#include "common/watch/options.h"

#include <cstdio>
#include <ctime>
#include <optional>

using namespace sortbench;
using namespace sorttimer;

int main(int argc, char* argv[]) {
    commandLine optionen{
        "sorttimer",
        "Sortiert die Zahlen aus \"tosort.txt\" mit Bubblesort und zeigt, wie viele Sekunden\n"
        "Einlesen, Sortieren, Schreiben und der ganze Lauf gedauert haben. Mit --zeigen\n"
        "oder --schritt zaehlt das Zuschauen zur Zeit des Sortierens.",
        "Liest \"tosort.txt\" (von numgen geschrieben) und schreibt die sortierten Zahlen\n"
        "nach \"sorted.txt\", beide im aktuellen Ordner. Mit --reihe liest es keine Datei und\n"
        "schreibt nur die mit --csv und --svg genannten."};
    watch::options zuschauen;
    watch::learner lernen;
    sortReihenOptionen reihe;
    declareReihe(optionen, reihe, "die Zeiten",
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

    watch::lesson lektion("sorttimer", sortFragen);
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
    const std::time_t runStart = std::time(nullptr);
    // A phase that does not happen takes no time: its two points stay equal. A task brings
    // its own values instead of the file's, and so does --werte: neither reads anything.
    const numbersRead read = lektion.given()
                                 ? numbersRead{aufgabe.kopieren(values), runStart, runStart}
                                 : werteLesen(optionen, reihe, "tosort.txt", values, runStart);
    // Watching is part of the sort phase: its figure includes the time on the screen.
    const std::time_t sortStart = std::time(nullptr);
    const std::optional<sortErgebnis> ergebnis = sortiere(
        zuschauen, values, read.count,
        [&](auto& b) { bubblesort(values, read.count, b, variante); }, fragen, variante);
    if (!ergebnis) {
        return usageError;
    }
    const std::time_t sortEnd = std::time(nullptr);
    const writtenFile written = writeSorted(values, read.count, sortEnd);
    const std::time_t runEnd = std::time(nullptr);

    std::printf("Einlesen: %f sec\n", std::difftime(read.readEnd, read.readStart));
    std::printf("Sortieren: %f sec\n", std::difftime(sortEnd, sortStart));
    std::printf("Schreiben: %f sec\n", std::difftime(written.writeEnd, written.writeStart));
    std::printf("Insgesammt: %f sec\n", std::difftime(runEnd, runStart));
    if (zuschauen.count) {
        watch::printCounts(zaehlungen(ergebnis->zaehlung));
    }
    console::getKey();
    // Answers that were meant for the results file and did not reach it are a failure.
    return written.status != 0 ? written.status : ergebnis->ergebnisFehlt ? 1 : 0;
}
