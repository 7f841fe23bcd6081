// numgen: writes "tosort.txt" for the two sorters. rand is never seeded, so every run
// writes the same numbers.
#include "zufallszahlen.h"

#include "common/optionen.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    befehlszeile optionen{
        "numgen",
        "Schreibt 10000 Zufallszahlen fuer sorttimer und sortcounter in eine Zahlendatei;\n"
        "jeder Lauf schreibt dieselben Zahlen.",
        "Schreibt \"tosort.txt\" in den aktuellen Ordner (eine vorhandene Datei wird ersetzt)."};
    if (const auto ende = optionen.lies(argc, argv)) {
        return *ende;
    }

    std::FILE* datei = std::fopen("tosort.txt", "w");
    if (datei == nullptr) {
        // Nothing to say: the program has no other output. The status tells a script.
        return EXIT_FAILURE;
    }
    schreibeZufallszahlen(datei);
    std::fclose(datei);
    return EXIT_SUCCESS;
}
