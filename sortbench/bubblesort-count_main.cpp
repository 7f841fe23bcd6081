// sortcounter: sorts the values of "tosort.txt" and tells how many exchanges it took.
#include "bubblesort-count.h"
#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "common/options.h"
#include "common/watch/options.h"
#include "common/watch/run.h"
#include "numberfile.h"
#include "sortanzeige.h"
#include "sortreihe.h"
#include "zaehlreihe.h"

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
    watch::options zuschauen;
    watch::declare<sortSuche>(optionen, zuschauen);
    sortReihenOptionen reihe;
    declareReihe(optionen, reihe, "die Vertauschungen");
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    if (const auto ende = pruefeReihe(optionen, reihe, zuschauen)) {
        return *ende;
    }
    if (!reihe.reihe.empty()) {
        // Keys typed during the series would otherwise show in its table.
        console::enterTerminalMode(console::terminalMode::quiet);
        const int status = reiheLaufen(reihe.auftrag, stdout);
        console::leaveTerminalMode();
        return status;
    }

    // Nothing is read from the keyboard but the final key: keys typed meanwhile must not
    // show in the report.
    console::enterTerminalMode(console::terminalMode::quiet);
    int values[maxValues];
    int count = 0;
    int index = 0;

    std::FILE* file = std::fopen("tosort.txt", "r");
    if (file != nullptr) {
        // A file without a count leaves it 0.
        readValue(file, &count);
        index = readValues(file, values, maxValues);
        std::fclose(file);
    }
    // Only values that were read are ever sorted.
    count = usableCount(count, index);

    const watch::plan plan = watch::planFor(zuschauen, false);
    if (plan.picture && !balkenPassen(count)) {
        console::leaveTerminalMode();
        return usageError;
    }
    sortLauf sortieren(plan, sortSuche{values, count});
    sortieren([&](auto& beobachter) { bubblesort(values, count, beobachter); });

    std::printf("\n %d mal unterprogramm aufgerufen\n", swapped);
    if (zuschauen.count) {
        std::fputs(zaehlungZeilen(sortieren.counted()).c_str(), stdout);
    }

    console::getKey();
    console::leaveTerminalMode();
    return 0;
}
