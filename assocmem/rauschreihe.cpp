#include "rauschreihe.h"

#include "muster.h"
#include "neuronet.h"

#include "common/series/random.h"
#include "common/visible_text.h"
#include "common/watch/progress.h"

#include <chrono>
#include <cstdlib>
#include <memory>

namespace assocmem {

namespace {

using uhr = std::chrono::steady_clock;

std::string zahlenText(int zahlen) {
    if (zahlen == 0) {
        return "keine Zahl";
    }
    return "nur " + std::to_string(zahlen) + (zahlen == 1 ? " Zahl" : " Zahlen");
}

} // namespace

const std::vector<int>& beispielBilder() {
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
    const long long zehntel = (teil * 2000 + ganzes) / (2 * ganzes);
    return series::cell::fraction(static_cast<double>(zehntel) / 10, 1);
}

series::cell mittel(long long summe, long long anzahl) {
    if (anzahl <= 0) {
        return "-";
    }
    const long long hundertstel = (summe * 200 + anzahl) / (2 * anzahl);
    return series::cell::fraction(static_cast<double>(hundertstel) / 100, 2);
}

std::vector<series::column> rauschSpalten() {
    return {{"k", series::digits(reihenNeuronen)},
            {"richtig %", 5},
            {"anderes %", 5},
            {"keines %", 5},
            {"Durchläufe", 5}};
}

series::chart rauschKurve() {
    // Shares stay linear: a log scale would switch on at the first small share and make the
    // same experiment look different from one run to the next.
    return {"Hopfield-Netz: richtig erkannt (%) je Zahl k gekippter Zellen", "gekippte Zellen k",
            "richtig erkannt (%)", series::scale::linear};
}

std::vector<std::string> rauschFortschritt(std::int32_t k, std::int32_t nummer, std::int32_t laeufe,
                                           long long fertig, long long jeK, long long sekunden,
                                           int grenze) {
    return {"k = " + std::to_string(k) + " (" + std::to_string(nummer) + " von " +
                std::to_string(laeufe) + ")",
            ": seit " + std::to_string(sekunden) + " s",
            ", " + std::to_string(fertig) + " von " + std::to_string(jeK) + " Abrufen",
            " (Grenze " + std::to_string(grenze) + " s)", " - Strg+C bricht ab"};
}

int reiheLaufen(const rauschReihe& reihe, std::FILE* out) {
    neuronet netz(reihenNeuronen, reihenBilder);
    muster probe(reihenNeuronen);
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
        const int zahlen = netz.lerneAus(datei);
        std::fclose(datei);
        // Short of its pictures the series would measure a network that learned nothing.
        if (zahlen < reihenBilder * reihenNeuronen) {
            std::fprintf(stderr, "assocmem: \"%s\" enthaelt %s, %d Bilder brauchen %d\n",
                         name.c_str(), zahlenText(zahlen).c_str(), reihenBilder,
                         reihenBilder * reihenNeuronen);
            return EXIT_FAILURE;
        }
    }

    series::output ausgabe("assocmem", out, rauschSpalten(), rauschKurve(), reihe.ausgabe);
    series::generator zufall(static_cast<std::uint64_t>(reihe.saat));
    const long long jeK = static_cast<long long>(reihenBilder) * reihe.abrufe;
    const std::int32_t zeilen = reihe.rauschen.to - reihe.rauschen.from + 1;
    std::int32_t abbruch = -1;
    for (std::int32_t k = reihe.rauschen.from; abbruch < 0 && k <= reihe.rauschen.to; ++k) {
        const uhr::time_point grenze = uhr::now() + std::chrono::seconds(reihe.ausgabe.seconds());
        // A line of each run's own, as the runs of the other series have, counting its time.
        std::unique_ptr<watch::progressLine> fortschritt;
        if (reihe.fortschritt) {
            fortschritt = std::make_unique<watch::progressLine>();
        }
        rauschZeile zeile;
        for (int bild = 0; abbruch < 0 && bild < reihenBilder; ++bild) {
            const muster& gelernt = netz.patternAt(bild);
            for (std::int32_t abruf = 0; abruf < reihe.abrufe; ++abruf) {
                if (uhr::now() > grenze) {
                    abbruch = k;
                    break;
                }
                if (fortschritt && fortschritt->due()) {
                    const long long fertig = bild * static_cast<long long>(reihe.abrufe) + abruf;
                    fortschritt->show(rauschFortschritt(k, k - reihe.rauschen.from + 1, zeilen,
                                                        fertig, jeK, fortschritt->seconds(),
                                                        reihe.ausgabe.seconds()));
                }
                for (int j = 0; j < reihenNeuronen; ++j) {
                    probe.setValue(j, gelernt.value(j));
                }
                // Flipping a cell turns its bipolar value round: -1 and +1 change places.
                for (const std::int32_t zelle : series::pickDistinct(k, reihenNeuronen, zufall)) {
                    probe.setValue(zelle, -probe.value(zelle));
                }
                const erinnerung e = netz.erinnere(probe);
                if (e.bild < 0) {
                    ++zeile.keines;
                    continue;
                }
                // By its picture, not its number: a training file may hold one twice.
                if (abstand(netz.patternAt(e.bild), gelernt) == 0) {
                    ++zeile.richtig;
                } else {
                    ++zeile.anderes;
                }
                zeile.durchlaeufe += e.durchlauf;
            }
        }
        if (fortschritt) {
            fortschritt->erase();
        }
        if (abbruch >= 0) {
            const std::string text = series::stoppedText(reihe.ausgabe.seconds());
            ausgabe.row({k, text}, {k, text});
            break;
        }
        ausgabe.row({k, prozent(zeile.richtig, jeK), prozent(zeile.anderes, jeK),
                     prozent(zeile.keines, jeK),
                     mittel(zeile.durchlaeufe, zeile.richtig + zeile.anderes)},
                    {k, prozent(zeile.richtig, jeK)});
    }
    ausgabe.summary("Je k " + std::to_string(jeK) + " Abrufe: " + std::to_string(reihe.abrufe) +
                    " je gelerntem Bild, " + std::to_string(reihenBilder) + " Bilder, Saat " +
                    std::to_string(reihe.saat));
    ausgabe.summary("Durchlaeufe: wie viele ein Abruf im Mittel brauchte, der bei einem "
                    "gelernten Bild endete");
    if (abbruch >= 0) {
        ausgabe.summary(
            series::stoppedSummary("k = " + std::to_string(abbruch), reihe.ausgabe.seconds()));
    }
    return ausgabe.finish();
}

} // namespace assocmem
