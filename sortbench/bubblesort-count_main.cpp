// sortcounter: sorts the values of "tosort.txt" and tells how many exchanges it took.
#include "bubblesort-count.h"
#include "common/console.h"
#include "common/options.h"
#include "common/screen.h"
#include "common/terminal_mode.h"
#include "numberfile.h"
#include "sortansicht.h"
#include "sortbeobachtung.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    commandLine optionen{
        "sortcounter",
        "Sortiert die Zahlen aus \"tosort.txt\" mit Bubblesort und zeigt, wie oft die\n"
        "Tauschfunktion aufgerufen wurde.",
        "Liest \"tosort.txt\" (von numgen geschrieben) im aktuellen Ordner; schreibt keine "
        "Dateien."};
    SortOptionen sehen;
    sortOptionenAnmelden(optionen, sehen);
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }

    // Nothing is read from the keyboard but the final key: keys typed meanwhile must not
    // show in the report.
    enterTerminalMode(terminalMode::quiet);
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

    sehen.zeigen = sehen.zeigen || sehen.schritt;
    const bool bilder = sehen.zeigen && onTerminal();
    if (bilder && !balkenPassen(count)) {
        leaveTerminalMode();
        return usageError;
    }
    const SortZaehlung kosten =
        sortiereWieGewuenscht(values, count, sehen, bilder, bubblesort, bubblesort);

    std::printf("\n %d mal unterprogramm aufgerufen\n", swapped);
    if (sehen.zaehlen) {
        std::fputs(zaehlungZeilen(kosten).c_str(), stdout);
    }

    getKey();
    leaveTerminalMode();
    return 0;
}
