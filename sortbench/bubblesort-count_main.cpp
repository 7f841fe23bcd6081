// sortcounter: sorts the values of "tosort.txt" and tells how many exchanges it took.
#include "bubblesort-count.h"
#include "common/console.h"
#include "common/options.h"
#include "common/terminal_mode.h"
#include "common/watch/options.h"
#include "common/watch/run.h"
#include "numberfile.h"
#include "sortansicht.h"
#include "sortreihe.h"
#include "zaehlreihe.h"

#include <algorithm>
#include <cstdio>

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
    watch::options sehen;
    watch::declare(optionen, sehen, zuschauTexte);
    watch::learner lernen;
    watch::declare(optionen, lernen, sortFragen);
    sortReihenOptionen reihe;
    declareReihe(optionen, reihe, "die Vertauschungen");
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    if (const auto ende = pruefeReihe(optionen, reihe, sehen, lernen)) {
        return *ende;
    }
    if (!reihe.reihe.empty()) {
        // Keys typed during the series would otherwise show in its table.
        enterTerminalMode(terminalMode::quiet);
        const int status = reiheLaufen(reihe.auftrag, stdout);
        leaveTerminalMode();
        return status;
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
    enterTerminalMode(terminalMode::quiet);
    int values[maxValues];
    int count = 0;
    int index = 0;

    // A task brings its own values instead.
    std::FILE* file = lektion.given() ? nullptr : std::fopen("tosort.txt", "r");
    if (lektion.given()) {
        count = static_cast<int>(aufgabe.werte.size());
        index = count;
        std::copy(aufgabe.werte.begin(), aufgabe.werte.end(), values);
    }
    if (file != nullptr) {
        // A file without a count leaves it 0.
        readValue(file, &count);
        index = readValues(file, values, maxValues);
        std::fclose(file);
    }
    // Only values that were read are ever sorted.
    count = usableCount(count, index);

    const watch::plan plan = watch::planFor(sehen, false, fragen);
    if (plan.picture && !balkenPassen(count)) {
        leaveTerminalMode();
        return usageError;
    }
    sortLauf sortieren(plan, sortSuche{values, count});
    sortieren([&](auto& beobachter) { bubblesort(values, count, beobachter); });

    std::printf("\n %d mal unterprogramm aufgerufen\n", swapped);
    if (sehen.count) {
        std::fputs(zaehlungZeilen(sortieren.counted()).c_str(), stdout);
    }

    getKey();
    leaveTerminalMode();
    return sortieren.resultsFailed() ? 1 : 0;
}
