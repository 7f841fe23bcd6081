// sortcounter: sorts the values of "tosort.txt" and tells how many exchanges it took.
#include "bubblesort-count.h"
#include "common/console.h"
#include "common/optionen.h"
#include "common/terminal_mode.h"
#include "numberfile.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    befehlszeile optionen{
        "sortcounter",
        "Sortiert die Zahlen aus \"tosort.txt\" mit Bubblesort und zeigt, wie oft die\n"
        "Tauschfunktion aufgerufen wurde.",
        "Liest \"tosort.txt\" (von numgen geschrieben) im aktuellen Ordner; schreibt keine "
        "Dateien."};
    if (const auto ende = optionen.lies(argc, argv)) {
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
    bubblesort(values, usableCount(count, index));

    std::printf("\n %d mal unterprogramm aufgerufen\n", swapped);

    getKey();
    leaveTerminalMode();
    return 0;
}
