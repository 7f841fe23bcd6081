/*
 * Measures how well the network recalls its pictures as more cells are flipped. declareReihe binds
 * the command line to the fields of a rauschReihenOptionen, reiheStarten turns the range text into
 * numbers and hands over to series::runSeries, and reiheLaufen does the experiment: it learns the
 * pictures, then for each k and variant flips k cells of a learned picture, recalls it and counts
 * the outcome as right, another picture or none. The random generator is carried from one k to the
 * next, so the flips at one k depend on the k values run before it.
 */
#include "rauschreihe.h"

#include "muster.h"
#include "neuronet.h"

#include "common/console/screen.h"
#include "common/output_file.h"
#include "common/series/random.h"
#include "common/series/runner.h"
#include "common/visible_text.h"

#include <chrono>
#include <cstdlib>
#include <memory>

namespace assocmem {

namespace {

// Words the count for the message about a short file: 0 gives "keine Zahl", 1 gives "nur 1 Zahl"
// and 40 gives "nur 40 Zahlen".
std::string zahlenText(int zahlen) {
    if (zahlen == 0) {
        return "keine Zahl";
    }
    return "nur " + std::to_string(zahlen) + (zahlen == 1 ? " Zahl" : " Zahlen");
}

} // namespace

void declareReihe(commandLine& line, rauschReihenOptionen& target,
                  const std::vector<std::string>& einzeln) {
    rauschReihe& reihe = target.auftrag;
    line.text("rauschen", "VON..BIS",
              "statt zu fragen eine Reihe von Abrufen: fuer jede Zahl k von VON bis BIS (0 bis 16) "
              "in jedem gelernten Bild k zufaellige Zellen kippen und das Bild abrufen, als "
              "Tabelle mit dem Anteil richtig, anders und nicht erkannter Bilder und den "
              "Durchlaeufen",
              series::rangeCheck(0, netzNeuronen), target.rauschen);
    line.number("abrufe", "N",
                "mit --rauschen: Abrufe je gelerntem Bild und k, jeder mit neu gekippten Zellen "
                "(1 bis 100000, Vorgabe 50)",
                1, meisteAbrufe, reihe.abrufe);
    reihe.varianten.declare(
        line, "der Abruf: klassisch (alle Zellen zugleich, wie bisher) oder einzeln (eine Zelle "
              "nach der anderen in der Reihenfolge der Zellen, mit --saat in zufaelliger; pendelt "
              "nie); mit --rauschen auch eine Liste wie klassisch,einzeln, die beide vergleicht");
    line.number("saat", "S",
                "mit --rauschen: der Anfang der Zufallszahlen (0 bis 2147483647, Vorgabe 1); "
                "dieselbe Saat gibt auf jedem System dieselbe Tabelle; mit --variante=einzeln "
                "ohne --rauschen: die Reihenfolge der Zellen in jedem Durchlauf zufaellig",
                0, 2147483647, reihe.saat);
    line.text("muster", "DATEI",
              "mit --rauschen: die Bilder aus DATEI lernen, im Format von \"muster\" (ohne diese "
              "Option die Bilder der Beispieldatei \"muster\")",
              inputCheck, reihe.muster);
    line.needs({"abrufe", "muster"}, {"rauschen"});
    line.needs({"saat"}, {"rauschen", "variante"});
    series::declare(line, reihe.ausgabe,
                    "mit --rauschen: die Abrufe eines k nach SEKUNDEN abbrechen; dort endet die "
                    "Reihe",
                    {"rauschen"}, "die Anteile richtig erkannter Bilder", einzeln);
}

int reiheStarten(const commandLine& line, rauschReihenOptionen& gelesen) {
    rauschReihe& reihe = gelesen.auftrag;
    // Dereferenced without a test: this relies on rangeCheck in declareReihe, which has the same
    // bounds, and on main coming here only when the text is not empty. Change the bounds in both
    // places together.
    reihe.rauschen = *series::readRange(gelesen.rauschen, 0, netzNeuronen);
    reihe.fortschritt = console::errorsOnTerminal();
    return series::runSeries(line, reihe.ausgabe, {{"muster", reihe.muster}},
                             [&] { return reiheLaufen(reihe, stdout); });
}

const std::vector<int>& beispielBilder() {
    // lerneBilder reads 4 times 16 values from this list without checking its length, so the list
    // must hold every picture in full, row after row.
    static const std::vector<int> bilder{
        1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, // a frame
        0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, // a plus
        1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, // an X
        1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, // two blocks
    };
    return bilder;
}

series::cell prozent(long long teil, long long ganzes) {
    if (ganzes <= 0) {
        return "-";
    }
    // Rounds to whole tenths in integers, halves upwards: 1 of 16 is 6.25 %, and (2000 + 16) / 32
    // gives 63, shown as 6.3.
    const long long zehntel = (teil * 2000 + ganzes) / (2 * ganzes);
    return series::cell::fraction(static_cast<double>(zehntel) / 10, 1);
}

series::cell mittel(long long summe, long long anzahl) {
    if (anzahl <= 0) {
        return "-";
    }
    // The same rounding to hundredths: 5 passes over 8 recalls are 0.625, and (1000 + 8) / 16
    // gives 63, shown as 0.63.
    const long long hundertstel = (summe * 200 + anzahl) / (2 * anzahl);
    return series::cell::fraction(static_cast<double>(hundertstel) / 100, 2);
}

std::vector<series::column> rauschSpalten(const series::variants& varianten) {
    std::vector<series::column> spalten{{"k", series::digits(netzNeuronen)}};
    if (varianten.compared()) {
        spalten.emplace_back("Variante", varianten.width(), false);
    }
    // The list is held in a vector because the elements of an initializer list are const and could
    // not be moved from. The order must match the cells that reiheLaufen puts in a row.
    for (series::column& spalte : std::vector<series::column>{
             {"richtig %", 5}, {"anderes %", 5}, {"keines %", 5}, {"Durchläufe", 5}}) {
        spalten.push_back(std::move(spalte));
    }
    return spalten;
}

series::chart rauschKurve(const series::variants& varianten) {
    // Shares stay linear: a log scale would switch on at the first small share and make the
    // same experiment look different from one run to the next.
    return varianten.about({"Hopfield-Netz: richtig erkannt (%) je Zahl k gekippter Zellen",
                            "gekippte Zellen k", "richtig erkannt (%)", series::scale::linear});
}

int reiheLaufen(const rauschReihe& reihe, std::FILE* out, series::clockReading jetzt) {
    neuronet netz(netzNeuronen, netzBilder);
    muster probe(netzNeuronen);
    if (!netz.usable() || !probe.usable()) {
        return EXIT_FAILURE;
    }
    if (reihe.muster.empty()) {
        netz.lerneBilder(beispielBilder());
    } else {
        const std::string name = visibleText(reihe.muster);
        std::FILE* datei = oeffneBilddatei(reihe.muster.c_str());
        if (datei == nullptr) {
            std::fprintf(stderr, "assocmem: \"%s\" kann nicht gelesen werden\n", name.c_str());
            return EXIT_FAILURE;
        }
        // muster::set fills a cell without a number from the last one it read, so the pictures
        // themselves do not show that the file was short; this count does. Four pictures of 16
        // cells need 64 numbers.
        const int zahlen = netz.lerneAus(datei);
        std::fclose(datei);
        // Short of its pictures the series would measure a network that learned nothing.
        if (zahlen < netzBilder * netzNeuronen) {
            std::fprintf(stderr, "assocmem: \"%s\" enthaelt %s, %d Bilder brauchen %d\n",
                         name.c_str(), zahlenText(zahlen).c_str(), netzBilder,
                         netzBilder * netzNeuronen);
            return EXIT_FAILURE;
        }
    }

    const std::vector<int> varianten = reihe.varianten.chosen();
    // One run is planned for each pair of k and variant: 0..16 with two variants makes 17 * 2 =
    // 34.
    series::runner laeufe("assocmem", out, rauschSpalten(reihe.varianten),
                          rauschKurve(reihe.varianten), reihe.ausgabe,
                          (reihe.rauschen.to - reihe.rauschen.from + 1) *
                              static_cast<std::int32_t>(varianten.size()),
                          reihe.fortschritt, series::searches, jetzt);
    series::generator zufall(static_cast<std::uint64_t>(reihe.saat));
    // Recalls in one run, and the divisor of its shares: 4 pictures with 50 recalls each make 200.
    const long long jeK = static_cast<long long>(netzBilder) * reihe.abrufe;
    for (std::int32_t k = reihe.rauschen.from; laeufe.going() && k <= reihe.rauschen.to; ++k) {
        // Every variant recalls the same noisy probes: each starts from the same random state.
        const series::generator vorher = zufall;
        for (std::size_t kurve = 0; laeufe.going() && kurve < varianten.size(); ++kurve) {
            const int v = varianten[kurve];
            // The curve is numbered by the variant's place in the chosen list, not by the variant
            // itself: with einzeln alone chosen, v is 1 and linie is 0.
            const int linie = static_cast<int>(kurve);
            zufall = vorher;
            // No seed is passed, so passes made one cell at a time go in the order of the cells
            // and draw nothing from `zufall`, which serves the flips alone.
            netz.aktualisierung(static_cast<abrufVariante>(v));
            laeufe.run(
                reihe.varianten.label("k = " + std::to_string(k), v), reihe.varianten.row({k}, v),
                k,
                [&](series::currentRun&) {
                    rauschZeile zeile;
                    for (int bild = 0; bild < netzBilder; ++bild) {
                        const muster& gelernt = netz.patternAt(bild);
                        for (std::int32_t abruf = 0; abruf < reihe.abrufe; ++abruf) {
                            // Recalls finished before this one: with 50 per picture, abruf 10 of
                            // picture 2 gives 2 * 50 + 10 = 110.
                            const long long fertig =
                                bild * static_cast<long long>(reihe.abrufe) + abruf;
                            laeufe.look({", " + std::to_string(fertig) + " von " +
                                         std::to_string(jeK) + " Abrufen"});
                            // erinnere changes the probe in place, so each recall needs a fresh
                            // copy of the learned picture.
                            for (int j = 0; j < netzNeuronen; ++j) {
                                probe.setValue(j, gelernt.value(j));
                            }
                            // Flipping a cell turns its bipolar value round: -1 and +1 change
                            // places.
                            for (const std::int32_t zelle :
                                 series::pickDistinct(k, netzNeuronen, zufall)) {
                                // The drawn cells are distinct, so none is turned back and the
                                // probe differs in exactly k cells. Bipolar values are odd and so
                                // never 0, which negation would leave as it was.
                                probe.setValue(zelle, -probe.value(zelle));
                            }
                            const erinnerung e = netz.erinnere(probe);
                            if (e.bild < 0) {
                                // Left out of the pass total: such a recall stopped at the pass
                                // limit, which says nothing about how long a recognition takes.
                                ++zeile.keines;
                                continue;
                            }
                            // By its picture, not its number: a training file may hold one twice.
                            if (abstand(netz.patternAt(e.bild), gelernt) == 0) {
                                // With pictures 0 and 2 alike, a probe made from picture 2 is
                                // reported as 0, the first match, and still counts here.
                                ++zeile.richtig;
                            } else {
                                ++zeile.anderes;
                            }
                            zeile.durchlaeufe += e.durchlauf;
                        }
                    }
                    // The three counts of a completed run add up to jeK, but the rounded shares
                    // need not make 100: 4, 4 and 4 of 12 show as 33.3 each.
                    return series::result{
                        reihe.varianten.row(
                            {k, prozent(zeile.richtig, jeK), prozent(zeile.anderes, jeK),
                             prozent(zeile.keines, jeK),
                             mittel(zeile.durchlaeufe, zeile.richtig + zeile.anderes)},
                            v),
                        {k, prozent(zeile.richtig, jeK), linie}};
                },
                linie);
        }
    }
    laeufe.summary("Je k " + std::to_string(jeK) + " Abrufe: " + std::to_string(reihe.abrufe) +
                   " je gelerntem Bild, " + std::to_string(netzBilder) + " Bilder, Saat " +
                   std::to_string(reihe.saat));
    laeufe.summary("Durchlaeufe: wie viele ein Abruf im Mittel brauchte, der bei einem "
                   "gelernten Bild endete");
    laeufe.stopLine();
    return laeufe.finish();
}

} // namespace assocmem
