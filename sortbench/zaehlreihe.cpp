#include "zaehlreihe.h"

#include "bubblesort-count.h"
#include "inversionen.h"
#include "sortansicht.h"

#include <chrono>

namespace sortcounter {

namespace {

using uhr = std::chrono::steady_clock;

// The most comparisons a sort of 10000 values makes, 49995000, takes 8 digits.
constexpr int zahlBreite = 8;

} // namespace

std::vector<series::column> zaehlSpalten() {
    return {{"n", series::digits(sortbench::groessteReihe)},
            {"Vergleiche", zahlBreite},
            {"Vertauschungen", zahlBreite},
            {"Inversionen", zahlBreite},
            {"Durchläufe", series::digits(sortbench::groessteReihe)},
            {"Zeit (ms)", 9}};
}

series::chart zaehlKurve(sortbench::eingabeArt art) {
    return {"Bubblesort, Eingabe " + sortbench::eingabeNamen[static_cast<std::size_t>(art)] +
                ": Vertauschungen je Anzahl n",
            "Anzahl der Werte n", "Vertauschungen"};
}

std::string gesetzZeile(const std::string& gesetz, const std::vector<std::int32_t>& verletzt) {
    if (verletzt.empty()) {
        return gesetz + ": gilt in jeder Zeile";
    }
    std::string zeilen;
    for (const std::int32_t n : verletzt) {
        zeilen += (zeilen.empty() ? "" : ", ") + std::to_string(n);
    }
    return gesetz + ": gilt nicht bei n = " + zeilen;
}

int reiheLaufen(const sortbench::sortReihe& reihe, std::FILE* out) {
    series::output ausgabe("sortcounter", out, zaehlSpalten(), zaehlKurve(reihe.art),
                           reihe.ausgabe);
    sortbench::sortFortschritt fortschritt(reihe);
    std::vector<std::int32_t> ohneInversionen;
    std::vector<std::int32_t> ohneVergleiche;
    uhr::duration zusammen{};
    std::size_t fertig = 0;
    std::int32_t zuLang = 0;
    for (const std::int32_t n : reihe.groessen) {
        fortschritt.vorher(n, fertig + 1);
        std::vector<int> werte = sortbench::eingabeFolge(n, reihe.art);
        const std::int64_t inversionen = sortbench::zaehleInversionen(werte.data(), n);
        watch::plan plan;
        plan.count = true;
        sortbench::sortLauf lauf(plan, sortbench::sortSuche{werte.data(), n});
        const uhr::time_point anfang = uhr::now();
        lauf([&](auto& beobachter) { bubblesort(werte.data(), n, beobachter); });
        const uhr::duration dauer = uhr::now() - anfang;
        fortschritt.nachher();

        const sortbench::sortZaehlung& z = lauf.counted();
        if (z.vertauschungen != inversionen) {
            ohneInversionen.push_back(n);
        }
        if (z.vergleiche != static_cast<long long>(n) * (n - 1) / 2) {
            ohneVergleiche.push_back(n);
        }
        ausgabe.row({n, z.vergleiche, z.vertauschungen, inversionen, z.durchlaeufe,
                     series::milliseconds(dauer)},
                    {n, z.vertauschungen});
        zusammen += dauer;
        ++fertig;
        // A sort is never cut short; the series ends after one that took too long.
        if (dauer > std::chrono::seconds(reihe.ausgabe.seconds())) {
            zuLang = n;
            break;
        }
    }
    sortbench::reiheZusammenfassen(ausgabe, reihe, fertig, zusammen, zuLang);
    ausgabe.summary(gesetzZeile("Vertauschungen = Inversionen", ohneInversionen));
    ausgabe.summary(gesetzZeile("Vergleiche = n(n-1)/2", ohneVergleiche));
    return ausgabe.finish();
}

} // namespace sortcounter
