// maze: loads a maze from "labyrint.def" and searches a way from the top left to the bottom right.
#include "labyrinth.h"
#include "weganzeige.h"
#include "wegreihe.h"

#include "common/console.h"
#include "common/input.h"
#include "common/options.h"
#include "common/output_file.h"
#include "common/screen.h"
#include "common/series/output.h"
#include "common/series/values.h"
#include "common/terminal_mode.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <cstdint>
#include <cstdio>

using namespace maze;

namespace {

constexpr attribute titelFarbe = 0x0C;

// Asks for the size until "labyrint.def" matches it and is loaded; false at the end of the
// input.
bool ladeLabyrinth(gitter& lab, std::int32_t& zeilen, std::int32_t& spalten) {
    for (;;) {
        std::printf("\tWie gross soll das Labyrinth werden? (zeile,spalte)\n");
        // The prompt must be visible while the program waits, also through a pipe.
        std::fflush(stdout);
        const int ergebnis = readSize(stdin, zeilen, spalten);
        if (ergebnis == EOF) {
            return false;
        }
        if (ergebnis == 0) {
            std::printf("\tBitte zwei ganze Zahlen durch ein Leerzeichen getrennt eingeben!\n");
            continue;
        }
        if (zeilen > maxBoardSize || spalten > maxBoardSize) {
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
    commandLine optionen{
        "maze",
        "Laedt ein Labyrinth der eingegebenen Groesse aus \"labyrint.def\", sucht rekursiv\n"
        "einen Weg von links oben nach rechts unten und zeigt ihn in Farbe.",
        "Liest \"labyrint.def\" im aktuellen Ordner: eine Ziffer je Feld, 0 frei, 1 Wand,\n"
        "Zeile fuer Zeile; schreibt keine Dateien. Mit --reihe oder --datei liest es nur die\n"
        "mit --datei genannten und schreibt nur die mit --csv und --svg genannten."};
    watch::options zuschauen;
    watch::declare(
        optionen, zuschauen,
        watch::pictureTexts{"die Suche Schritt fuer Schritt zeigen: im Terminal als Bild, sonst\n"
                            "eine Zeile je Schritt: betreten ZEILE SPALTE, freigeben ZEILE SPALTE",
                            "nach der Suche zeigen: Aufrufe von sucheWeg, freigegebene Felder,\n"
                            "Laenge des Weges, Zeit der Suche (ohne die Zeit des Bildes)",
                            maze::wegSprung});
    std::string reihe;
    wegReihe auftrag;
    optionen.text("reihe", "VON..BIS",
                  "statt zu fragen eine Reihe von Suchen in erzeugten Labyrinthen: fuer jedes k "
                  "von VON bis BIS (1 bis 47) eines mit einem freien Raum von k x k Feldern "
                  "unter dem Start, als Tabelle mit Aufrufen von sucheWeg, freigegebenen "
                  "Feldern, Weglaenge und Zeit",
                  series::rangeCheck(kleinsteTasche, groessteTasche), reihe);
    optionen.texts("datei", "NAME",
                   "die Reihe (auch ohne --reihe) um das Labyrinth in NAME ergaenzen: je Zeile "
                   "eine 0 (frei) oder 1 (Wand) je Spalte, alle Zeilen gleich lang; mehrmals "
                   "erlaubt",
                   inputCheck, auftrag.dateien);
    series::declare(optionen, auftrag.ausgabe,
                    "mit --reihe oder --datei: eine Suche nach SEKUNDEN abbrechen; dort endet "
                    "die Reihe",
                    "--reihe oder --datei", "die Aufrufe von sucheWeg");
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    const bool inReihe = !reihe.empty() || !auftrag.dateien.empty();
    const std::string fehler = series::optionMisuse("--reihe oder --datei", inReihe,
                                                    {{"--csv", !auftrag.ausgabe.csv.empty()},
                                                     {"--svg", !auftrag.ausgabe.svg.empty()},
                                                     {"--grenze", auftrag.ausgabe.limit != 0}},
                                                    {{"--zeigen", zuschauen.show},
                                                     {"--schritt", zuschauen.startPaused},
                                                     {"--tempo", optionen.given("tempo")},
                                                     {"--zaehlen", zuschauen.count}});
    if (!fehler.empty()) {
        return optionen.refuse(stderr, fehler);
    }
    if (inReihe) {
        std::vector<series::inputFile> eingaben;
        for (const std::string& datei : auftrag.dateien) {
            eingaben.push_back({"datei", datei});
        }
        if (const std::string doppelt = series::outputClash(auftrag.ausgabe, eingaben);
            !doppelt.empty()) {
            return optionen.refuse(stderr, doppelt);
        }
        if (!reihe.empty()) {
            auftrag.familie = series::readRange(reihe, kleinsteTasche, groessteTasche);
        }
        auftrag.fortschritt = errorsOnTerminal();
        // Keys typed during the series would otherwise show in its table.
        enterTerminalMode(terminalMode::quiet);
        const int status = reiheLaufen(auftrag, stdout);
        leaveTerminalMode();
        return status;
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
    // Keys typed during the search would otherwise show in the maze.
    enterTerminalMode(terminalMode::quiet);
    const bool moeglich = wegMoeglich(lab, spalten, zeilen) == 1;
    bool gefunden = false;
    wegStand stand;
    long long millisekunden = 0;
    if (moeglich) {
        // A way is possible, so the start cell is inside the maze.
        watch::run<wegSuche> suche(watch::planFor(zuschauen, true), wegSuche{lab, spalten, zeilen});
        gefunden = suche([&](auto& beobachter) {
                       return sucheWeg(lab, spalten, zeilen, 0, 0, beobachter);
                   }) == 1;
        stand = suche.counted();
        millisekunden = suche.milliseconds();
    }
    if (!gefunden) {
        std::printf("\tIch hab mich verlaufen und kann leider keinen Weg hinaus finden\n");
    }
    if (zuschauen.count) {
        zaehlungAusgeben(stand, gefunden ? stand.laenge : 0, millisekunden,
                         moeglich ? nullptr
                                  : "Ohne Suche beantwortet: keine Kette freier Felder fuehrt "
                                    "vom Start zum Ausgang.");
    }
    getKey();
    leaveTerminalMode();
    return 0;
}
