#include "zaehlreihe.h"

#include "bubblesort-count.h"
#include "inversionen.h"
#include "sortanzeige.h"

#include "common/series/runner.h"

namespace sortcounter {

namespace {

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
    series::runner laeufe("sortcounter", out, zaehlSpalten(), zaehlKurve(reihe.art), reihe.ausgabe,
                          static_cast<std::int32_t>(reihe.groessen.size()), reihe.fortschritt,
                          series::sorts);
    std::vector<std::int32_t> ohneInversionen;
    std::vector<std::int32_t> ohneVergleiche;
    for (std::size_t i = 0; laeufe.going() && i < reihe.groessen.size(); ++i) {
        const std::int32_t n = reihe.groessen[i];
        laeufe.run("n = " + std::to_string(n), {n}, n, [&](series::currentRun& lauf) {
            std::vector<int> werte = sortbench::eingabeFolge(n, reihe.art);
            const std::int64_t inversionen = sortbench::zaehleInversionen(werte.data(), n);
            watch::plan plan;
            plan.count = true;
            sortbench::sortLauf sortieren(plan, sortbench::sortSuche{werte.data(), n});
            lauf.begin();
            sortieren([&](auto& beobachter) { bubblesort(werte.data(), n, beobachter); });
            const series::cell zeit = lauf.time();
            const sortbench::sortZaehlung& z = sortieren.counted();
            if (z.vertauschungen != inversionen) {
                ohneInversionen.push_back(n);
            }
            if (z.vergleiche != static_cast<long long>(n) * (n - 1) / 2) {
                ohneVergleiche.push_back(n);
            }
            return series::result{
                {n, z.vergleiche, z.vertauschungen, inversionen, z.durchlaeufe, zeit},
                {n, z.vertauschungen}};
        });
    }
    laeufe.summary(laeufe.total());
    laeufe.summary(sortbench::eingabeZeile(reihe.art));
    laeufe.stopLine();
    laeufe.summary(gesetzZeile("Vertauschungen = Inversionen", ohneInversionen));
    laeufe.summary(gesetzZeile("Vergleiche = n(n-1)/2", ohneVergleiche));
    return laeufe.finish();
}

} // namespace sortcounter
