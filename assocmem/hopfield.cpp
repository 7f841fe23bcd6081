// assocmem: a Hopfield network learns four 4 x 4 pictures from the file "muster" and
// recalls the closest one from a noisy picture named by the user.
#include "abrufanzeige.h"
#include "muster.h"
#include "neuronet.h"
#include "rauschreihe.h"

#include "common/input.h"
#include "common/options.h"
#include "common/output_file.h"
#include "common/watch/lesson.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace assocmem;

namespace {

// Room for a file name of up to 1023 characters and its terminator.
constexpr int nameCapacity = 1024;

} // namespace

int main(int argc, char* argv[]) {
    commandLine optionen{
        "assocmem",
        "Ein Hopfield-Netz lernt aus der Datei \"muster\" vier Bilder von 4 x 4 Feldern\n"
        "und erkennt in einem verrauschten Bild, Durchlauf fuer Durchlauf, eines davon\n"
        "wieder. Ein Durchlauf erneuert alle 16 Zellen zugleich, jede nach dem Bild\n"
        "davor; die Ausgabe nennt ihn \"Iteration\", und \"nach 99 Versuchen\" zaehlt\n"
        "dieselben Durchlaeufe.",
        "Liest \"muster\" und die verrauschte Bilddatei, deren Namen es erfragt, aus dem\n"
        "aktuellen Ordner; schreibt nur die mit --bild genannte Datei. Mit --rauschen liest\n"
        "es nur die mit --muster genannte Datei und schreibt nur die mit --csv und --svg\n"
        "genannten."};
    watch::options zuschauen;
    watch::learner lernen;
    std::vector<std::string> einzeln =
        watch::declare<abrufSchau>(optionen, zuschauen, lernen, abrufFragen);
    optionen.section("Unter jedem Bild mit --zeigen", bildWorte);
    bool gewichte = false;
    optionen.flag("gewichte", gewichteWorte, gewichte);
    einzeln.emplace_back("gewichte");
    std::string bild;
    optionen.text("bild", "DATEI",
                  "jeden Abruf auch als SVG-Bild in DATEI schreiben: die Eingabe, das Bild nach "
                  "jedem Durchlauf und das gefundene, als Gitter von 4 x 4 Feldern nebeneinander "
                  "(ein weiterer Abruf schreibt DATEI neu)",
                  outputCheck, bild);
    einzeln.emplace_back("bild");
    rauschReihenOptionen reihe;
    declareReihe(optionen, reihe, einzeln);
    // A pass in an order drawn at random cannot be foreseen cell by cell.
    optionen.excludes({"raten", "selbst", "aufgabe"}, {"saat"});
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    if (!reihe.rauschen.empty()) {
        return reiheStarten(optionen, reihe);
    }
    int variante = 0;
    if (const auto fehler = reihe.auftrag.varianten.single(optionen, variante)) {
        return *fehler;
    }

    watch::lesson lektion("assocmem", abrufFragen);
    abrufAufgabe aufgabe;
    if (const auto ende = aufgabe.read(lektion, lernen)) {
        return *ende;
    }
    const watch::quizPlan fragen = lektion.plan(lernen);
    lektion.introduce();

    // Errors show where they happen, also where the runtime would buffer standard error
    // when it is not a console (Windows) and let them come after everything else.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    neuronet netz(netzNeuronen, netzBilder);
    muster probe(netzNeuronen);
    if (!netz.usable() || !probe.usable()) {
        return EXIT_FAILURE;
    }
    std::fputs("Neuronales Netz - Final\n\n", stdout);
    if (netz.learn() && gewichte) {
        std::fputs(gewichteTabelle(netz).c_str(), stdout);
    }
    // One at a time, in the order of the cells, or with a seed in an order drawn each pass.
    netz.aktualisierung(static_cast<abrufVariante>(variante),
                        optionen.given("saat") ? std::optional<std::uint64_t>(
                                                     static_cast<std::uint64_t>(reihe.auftrag.saat))
                                               : std::nullopt);
    bool ergebnisFehlt = false;
    if (lektion.given()) {
        // A task recalls its own picture, once.
        std::printf("Aus der Aufgabe: %s\n", aufgabe.datei.c_str());
        const bool gelesen =
            abrufen(netz, probe, aufgabe.datei.c_str(), zuschauen, gewichte, fragen, ergebnisFehlt);
        return gelesen && !ergebnisFehlt ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    for (int antwort = 'j'; antwort == 'j' || antwort == 'J';) {
        char name[nameCapacity];
        const wordRead gelesen = frageDateiname(name, nameCapacity);
        if (gelesen == wordRead::endOfInput) {
            break;
        }
        if (fragen.mode != watch::learning::watching) {
            // The answers to the questions begin on the next line.
            discardLine(stdin);
        }
        if (gelesen == wordRead::tooLong ||
            !abrufen(netz, probe, name, zuschauen, gewichte, fragen, ergebnisFehlt, bild)) {
            continue;
        }
        antwort = frageNochmal();
    }
    // Answers that were meant for the results file and did not reach it are a failure.
    return ergebnisFehlt ? EXIT_FAILURE : EXIT_SUCCESS;
}
