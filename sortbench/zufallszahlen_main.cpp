// numgen: writes "tosort.txt" for the two sorters. rand is never seeded, so every run
// writes the same numbers.
#include "zufallszahlen.h"

#include "common/options.h"
#include "common/output_file.h"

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
        "Schreibt \"tosort.txt\" in den aktuellen Ordner und ersetzt eine vorhandene Datei\n"
        "erst, wenn die neue ganz geschrieben ist; laesst sie sich nicht schreiben, sagt es\n"
        "das und endet mit Status 1."};
    optionen.number("anzahl", "N", "nur die ersten N dieser Zahlen schreiben (1 bis 10000)", 1,
                    zahlenAnzahl, anzahl);
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }

    // A cut number file must never stand under its name: the sorters would take it for all.
    outputFile datei("tosort.txt");
    if (datei.opened()) {
        schreibeZufallszahlen(datei.stream(), anzahl);
    }
    if (!datei.commit()) {
        std::fprintf(stderr, "%s\n", datei.failure("numgen").c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
