// Builds a small ascending list, lists it, deletes a value, lists it again: 1, 2 and 3 and
// then 3, or the values given with --werte and --loeschen.
#include "common/console.h"
#include "common/options.h"
#include "common/screen.h"
#include "common/watch/options.h"
#include "common/watch/player.h"
#include "common/watch/step_pause.h"
#include "doppelteListe.h"
#include "werte.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    commandLine optionen{
        "listdemo",
        "Fuegt 1, 2 und 3 in eine aufsteigend sortierte doppelt verkettete Liste ein,\n"
        "zeigt sie, loescht die 3 und zeigt sie noch einmal; oder dasselbe mit den\n"
        "Werten von --werte und --loeschen.",
        "Liest und schreibt keine Dateien."};
    watch::options zuschauen;
    watch::declare(
        optionen, zuschauen,
        watch::textTexts{
            "nach jedem Einfuegen und Loeschen die Kette vorwaerts und rueckwaerts zeigen",
            "wie --zeigen, mit einem Tastendruck nach jedem Zustand"});
    std::string einfuegeText = "1,2,3";
    std::string loeschText = "3";
    optionen.text("werte", "LISTE", "diese Werte statt 1, 2, 3 einfuegen (etwa 5,1,3,3)",
                  listdemo::werteFehler, einfuegeText);
    optionen.text("loeschen", "LISTE", "diese Werte statt der 3 loeschen (etwa 3,1)",
                  listdemo::werteFehler, loeschText);
    optionen.section("LISTE",
                     "ganze Zahlen von -2147483648 bis 2147483647, durch Kommas getrennt,\n"
                     "ohne Leerzeichen, hoechstens 20; leer (etwa --loeschen=): keine Werte");
    optionen.section("Unter jeder Kette mit --zeigen",
                     "wohin der Wert kam und warum: ist er nicht groesser als der erste Wert,\n"
                     "an den Anfang; sonst, ist er nicht kleiner als der letzte, ans Ende;\n"
                     "sonst vor den ersten Knoten, dessen Wert nicht kleiner ist. Ein gleicher\n"
                     "Wert kommt so vor den alten, nur am Ende dahinter; in der Kette steht\n"
                     "vor dem neuen Knoten ein *. Dazu, welche Knoten geloescht wurden, und\n"
                     "welche Links sich dabei aenderten, in Worten.");
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    const bool zeigen = zuschauen.shown();
    bool warten = zuschauen.startPaused && onTerminal();

    listdemo::liste* l = nullptr;
    // The chain after every change of the list, the node inserted marked, and what the
    // change did.
    const auto zustand = [&](const std::string& erklaerung, const listdemo::knoten* neu) {
        if (!zeigen) {
            return;
        }
        // Broken at blanks to the window, the further lines of each indented under it.
        std::fputs(
            watch::wrappedLines(listdemo::kette(l, neu) + erklaerung, watch::lineColumns(), 2)
                .c_str(),
            stdout);
        if (warten) {
            warten = watch::stepPause();
        }
    };
    if (listdemo::createList(&l) == 1) {
        for (const int wert : listdemo::werteAus(einfuegeText)) {
            const std::vector<const listdemo::knoten*> vorher = listdemo::knotenVon(l);
            listdemo::einfuegen(wert, l);
            const listdemo::knoten* neu = listdemo::neuerKnoten(l, vorher);
            // No new node when there was no memory for one: its message is out, and the
            // chain is shown as it stayed.
            zustand(zeigen && neu != nullptr ? listdemo::einfuegenErklaerung(l, neu) : "", neu);
        }
        listdemo::printListe(l);
        for (const int wert : listdemo::werteAus(loeschText)) {
            const std::size_t vorher = listdemo::knotenVon(l).size();
            listdemo::loeschen(wert, l);
            const std::size_t geloescht = vorher - listdemo::knotenVon(l).size();
            zustand(zeigen ? listdemo::loeschenErklaerung(l, wert, static_cast<int>(geloescht))
                           : "",
                    nullptr);
        }
        listdemo::printListe(l);
        listdemo::listeFreigeben(l);
    }
    getKey();
    return 0;
}
