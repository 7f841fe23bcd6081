// maze: loads a maze from "labyrint.def" and searches a way from the top left to the bottom right.
#include "labyrinth.h"

#include "common/console.h"
#include "common/eingabe.h"
#include "common/optionen.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr attribute titelFarbe = 0x0C;

// Asks for the size until "labyrint.def" matches it and is loaded; false at the end of the
// input.
bool ladeLabyrinth(gitter& lab, std::int32_t& zeilen, std::int32_t& spalten) {
    for (;;) {
        std::printf("\tWie gross soll das Labyrinth werden? (zeile,spalte)\n");
        const int ergebnis = leseGroesse(stdin, zeilen, spalten);
        if (ergebnis == EOF) {
            return false;
        }
        if (ergebnis == 0) {
            continue;
        }
        if (zeilen > maxGroesse || spalten > maxGroesse) {
            std::printf("%s", dimensionsFehler);
            continue;
        }
        if (init(lab, spalten, zeilen) == 1) {
            return true;
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    befehlszeile optionen{
        "maze",
        "Laedt ein Labyrinth der eingegebenen Groesse aus \"labyrint.def\", sucht rekursiv\n"
        "einen Weg von links oben nach rechts unten und zeigt ihn in Farbe.",
        "Liest \"labyrint.def\" im aktuellen Ordner: eine Ziffer je Feld, 0 frei, 1 Wand,\n"
        "Zeile fuer Zeile; schreibt keine Dateien."};
    if (const auto ende = optionen.lies(argc, argv)) {
        return *ende;
    }

    gitter lab = {};
    std::int32_t zeilen = 0;
    std::int32_t spalten = 0;

    std::printf("\n\t\t\t");
    setcolor(titelFarbe);
    std::printf("Labyrinth");
    setcolor(normalAttribute);
    std::printf("\n\n");

    if (!ladeLabyrinth(lab, zeilen, spalten)) {
        return 1;
    }
    // The search tries every path before it gives up, which takes days on an open maze whose
    // exit is cut off; a flood fill gives the same answer at once.
    if (wegMoeglich(lab, spalten, zeilen) != 1 || sucheWeg(lab, spalten, zeilen, 0, 0) != 1) {
        std::printf("\tIch hab mich verlaufen und kann leider keinen Weg hinaus finden\n");
    }
    getKey();
    return 0;
}
