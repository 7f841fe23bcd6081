// Builds a small ascending list, lists it, deletes a value, lists it again: 1, 2 and 3 and
// then 3, or the values given with --werte and --loeschen.
#include "doppelteListe.h"
#include "listenanzeige.h"
#include "werte.h"

#include "common/console/console.h"
#include "common/options.h"
#include "common/watch/lesson.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <string>
#include <vector>

using namespace listdemo;

namespace {

// The demo as it always ran: each value inserted, the list listed, each value deleted, the
// list listed again.
template <class Beobachter>
void listenDemo(liste* l, const std::vector<int>& rein, const std::vector<int>& raus,
                Beobachter& beobachter) {
    for (const int wert : rein) {
        beobachter.vorEinfuegen(l);
        einfuegen(wert, l);
        beobachter.eingefuegt(l);
    }
    printListe(l);
    for (const int wert : raus) {
        beobachter.vorLoeschen(l);
        loeschen(wert, l);
        beobachter.geloescht(l, wert);
    }
    printListe(l);
}

} // namespace

int main(int argc, char* argv[]) {
    commandLine optionen{
        "listdemo",
        "Fuegt 1, 2 und 3 in eine aufsteigend sortierte doppelt verkettete Liste ein,\n"
        "zeigt sie, loescht die 3 und zeigt sie noch einmal; oder dasselbe mit den\n"
        "Werten von --werte und --loeschen.",
        "Liest und schreibt keine Dateien."};
    watch::options zuschauen;
    watch::learner lernen;
    watch::declare<listenSchau>(optionen, zuschauen, lernen, listenFragen);
    std::string einfuegeText = "1,2,3";
    std::string loeschText = "3";
    optionen.text("werte", "LISTE", "diese Werte statt 1, 2, 3 einfuegen (etwa 5,1,3,3)",
                  werteFehler, einfuegeText);
    optionen.text("loeschen", "LISTE", "diese Werte statt der 3 loeschen (etwa 3,1)", werteFehler,
                  loeschText);
    optionen.section("LISTE",
                     "ganze Zahlen von -2147483648 bis 2147483647, durch Kommas getrennt,\n"
                     "ohne Leerzeichen, hoechstens 20; leer (etwa --loeschen=): keine Werte");
    optionen.section("Unter jeder Kette mit --zeigen", kettenWorte);
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }

    // A task may give the values of --werte and --loeschen itself, in their form.
    watch::lesson lektion("listdemo", listenFragen);
    lektion.file().text("werte", werteFehler, einfuegeText);
    lektion.file().text("loeschen", werteFehler, loeschText);
    if (const auto ende = lektion.read(lernen)) {
        return *ende;
    }
    const watch::quizPlan fragen = lektion.plan(lernen);
    lektion.introduce();

    liste* l = nullptr;
    bool ergebnisFehlt = false;
    if (createList(&l) == 1) {
        watch::run<listenSchau> schau(watch::planFor(zuschauen, false, fragen), listenSchau{});
        schau([&](auto& beobachter) {
            listenDemo(l, werteAus(einfuegeText), werteAus(loeschText), beobachter);
        });
        ergebnisFehlt = schau.resultsFailed();
        listeFreigeben(l);
    }
    console::getKey();
    // Answers that were meant for the results file and did not reach it are a failure.
    return ergebnisFehlt ? 1 : 0;
}
