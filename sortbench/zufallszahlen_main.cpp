// numgen: writes "tosort.txt" for the two sorters. rand is never seeded, so every run
// writes the same numbers.
#include "zufallszahlen.h"

#include "common/options.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace numgen;

int main(int argc, char* argv[]) {
    std::int32_t anzahl = zahlenAnzahl;
    commandLine optionen{
        "numgen",
        "Schreibt 10000 Zufallszahlen fuer sorttimer und sortcounter in eine Zahlendatei;\n"
        "jeder Lauf schreibt dieselben Zahlen.",
        "Schreibt \"tosort.txt\" in den aktuellen Ordner (eine vorhandene Datei wird ersetzt)."};
    optionen.number("anzahl", "N", "nur die ersten N dieser Zahlen schreiben (1 bis 10000)", 1,
                    zahlenAnzahl, anzahl);
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }

    std::FILE* datei = std::fopen("tosort.txt", "w");
    if (datei == nullptr) {
        // Nothing to say: the program has no other output. The status tells a script.
        return EXIT_FAILURE;
    }
    schreibeZufallszahlen(datei, anzahl);
    std::fclose(datei);
    return EXIT_SUCCESS;
}
