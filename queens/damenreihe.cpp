#include "damenreihe.h"

#include "damenproblem.h"

#include "common/watch/run.h"

#include <chrono>

namespace queens {

namespace {

using uhr = std::chrono::steady_clock;

// Room for the counts of a run stopped at the longest limit.
constexpr int zahlBreite = 11;

std::string ohneSucheText(std::int32_t damen, std::int32_t n) {
    return "nein, ohne Suche: " + std::to_string(damen) + " Damen auf " + std::to_string(n) +
           " Zeilen";
}

} // namespace

std::vector<std::string> damenReihenSuche::progress(const damenStand& stand,
                                                    long long sekunden) const {
    return {lauf, ": seit " + std::to_string(sekunden) + " s",
            ", " + std::to_string(stand.aufrufe) + " Aufrufe",
            " (Grenze " + std::to_string(grenze) + " s)", " - Strg+C bricht ab"};
}

std::vector<series::column> damenSpalten() {
    return {{"n", series::digits(groessteReihe)},
            {"Aufrufe von dame", zahlBreite},
            {"gesetzt", zahlBreite},
            {"genommen", zahlBreite},
            {"Zeit (ms)", 10},
            {"gefunden", 4, false}};
}

series::chart damenKurve(std::int32_t damen) {
    const std::string wer =
        damen == 0 ? "Damenproblem" : "Damenproblem mit " + std::to_string(damen) + " Damen";
    return {wer + ": Aufrufe von dame je Brettgröße n", "Brettgröße n (n x n Felder)",
            "Aufrufe von dame"};
}

int reiheLaufen(const damenReihe& reihe, std::FILE* out) {
    series::output ausgabe("queens", out, damenSpalten(), damenKurve(reihe.damen), reihe.dateien);
    const std::int32_t laeufe = reihe.groessen.to - reihe.groessen.from + 1;
    uhr::duration zusammen{};
    std::int32_t fertig = 0;
    std::string abbruch;
    for (std::int32_t n = reihe.groessen.from; n <= reihe.groessen.to; ++n) {
        const std::int32_t anzahl = reihe.damen == 0 ? n : reihe.damen;
        // As in a single run: more queens than rows are answered without a search.
        if (zuVieleDamen(anzahl, n, n)) {
            ausgabe.row({n, 0, 0, 0, series::milliseconds({}), ohneSucheText(anzahl, n)},
                        {n, "ohne Suche"});
            ++fertig;
            continue;
        }
        brett feld = {};
        init(feld, n, n);
        watch::plan plan;
        plan.count = true;
        plan.progress = reihe.fortschritt;
        damenReihenSuche suche{{feld, n, n, anzahl},
                               "n = " + std::to_string(n) + " (" + std::to_string(fertig + 1) +
                                   " von " + std::to_string(laeufe) + ")",
                               reihe.dateien.seconds()};
        bool gefunden = false;
        damenStand stand;
        uhr::duration dauer{};
        try {
            // The run, its progress line gone, ends before its row is printed. Its time is
            // the search's alone: making the run and its progress line asks the console
            // about standard error, which takes wine's console a while.
            watch::run<damenReihenSuche> lauf(plan, suche);
            lauf.limit(std::chrono::seconds(reihe.dateien.seconds()));
            gefunden =
                lauf([&](auto& beobachter) { return dame(anzahl, feld, n, n, beobachter); }) != 0;
            dauer = lauf.time();
            stand = lauf.counted();
        } catch (const watch::timeUp&) {
            abbruch = "n = " + std::to_string(n);
            const std::string text = series::stoppedText(reihe.dateien.seconds());
            ausgabe.row({n, text}, {n, text});
            break;
        }
        zusammen += dauer;
        ++fertig;
        ausgabe.row({n, stand.aufrufe, stand.gesetzt, stand.genommen, series::milliseconds(dauer),
                     gefunden ? "ja" : "nein"},
                    {n, stand.aufrufe});
    }
    std::string zeile = std::to_string(fertig) + (fertig == 1 ? " Lauf" : " Laeufe") +
                        " in zusammen " + series::milliseconds(zusammen).written() + " ms";
    if (reihe.damen != 0) {
        zeile += ", je " + std::to_string(reihe.damen) + " Damen";
    }
    ausgabe.summary(zeile);
    if (!abbruch.empty()) {
        ausgabe.summary(series::stoppedSummary(abbruch, reihe.dateien.seconds()));
    }
    return ausgabe.finish();
}

} // namespace queens
