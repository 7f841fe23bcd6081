/*
 * Counts what bubblesort does on inputs of growing size and holds the counts against two laws.
 * reiheLaufen gives the runner the columns and the chart, then one function per size and variant
 * that makes the input, sorts it and returns a table row with its plot point. Those functions
 * share two lists of the sizes that broke a law, which gesetzZeile turns into lines once the loops
 * have ended.
 */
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

// The five columns added here must stand in the order in which reiheLaufen lists its values after
// n, or counts would appear under the wrong heading.
std::vector<series::column> zaehlSpalten(const sortbench::sortReihe& reihe) {
    std::vector<series::column> spalten = sortbench::groessenSpalten(reihe);
    for (series::column& spalte :
         std::vector<series::column>{{"Vergleiche", zahlBreite},
                                     {"Vertauschungen", zahlBreite},
                                     {"Inversionen", zahlBreite},
                                     {"Durchläufe", series::digits(sortbench::groessteReihe)},
                                     {"Zeit (ms)", 9}}) {
        spalten.push_back(std::move(spalte));
    }
    return spalten;
}

// The axis has to name the count that reiheLaufen puts in its plot points. Both choose comparisons
// when variants are compared and exchanges otherwise, so a change to one choice needs the same
// change in the other.
series::chart zaehlKurve(const sortbench::sortReihe& reihe) {
    // Comparing the variants, the plots show what the early end saves: comparisons; the
    // exchanges are the same in both.
    const bool vergleich = reihe.varianten.compared();
    return reihe.varianten.about(
        {"Bubblesort, Eingabe " + sortbench::eingabeNamen[static_cast<std::size_t>(reihe.art)] +
             (vergleich ? ": Vergleiche je Anzahl n" : ": Vertauschungen je Anzahl n"),
         "Anzahl der Werte n", vergleich ? "Vergleiche" : "Vertauschungen"});
}

// Sizes appear in the order they were noted, and a size noted for more than one variant is
// repeated. An empty list means that the law held.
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
    const std::vector<int> varianten = reihe.varianten.chosen();
    const bool vergleich = varianten.size() > 1;
    series::runner laeufe("sortcounter", out, zaehlSpalten(reihe), zaehlKurve(reihe), reihe.ausgabe,
                          static_cast<std::int32_t>(reihe.groessen.size() * varianten.size()),
                          reihe.fortschritt, series::sorts);
    std::vector<std::int32_t> ohneInversionen;
    std::vector<std::int32_t> ohneVergleiche;
    bool klassischDabei = false;
    for (std::size_t i = 0; laeufe.going() && i < reihe.groessen.size(); ++i) {
        const std::int32_t n = reihe.groessen[i];
        // Variants form the inner loop, so the rows of one n follow each other and can be compared
        // directly.
        for (std::size_t kurve = 0; laeufe.going() && kurve < varianten.size(); ++kurve) {
            const int v = varianten[kurve];
            const auto variante = static_cast<sortbench::sortVariante>(v);
            const int linie = static_cast<int>(kurve);
            laeufe.run(
                reihe.varianten.label("n = " + std::to_string(n), v), reihe.varianten.row({n}, v),
                n,
                [&](series::currentRun& lauf) {
                    std::vector<int> werte = sortbench::eingabeFolge(n, reihe.art);
                    // Has to come before the sort, which orders werte in place and leaves no
                    // inversion to count.
                    const std::int64_t inversionen = sortbench::zaehleInversionen(werte.data(), n);
                    watch::plan plan;
                    plan.count = true;
                    sortbench::sortLauf sortieren(plan,
                                                  sortbench::sortSuche{werte.data(), n, variante});
                    // Input, inversion count and setup are done by now, so they stay out of the
                    // time read right after the sort.
                    lauf.begin();
                    sortieren([&](auto& beobachter) {
                        bubblesort(werte.data(), n, beobachter, variante);
                    });
                    const series::cell zeit = lauf.time();
                    const sortbench::sortZaehlung& z = sortieren.counted();
                    // Exchanging two neighbours in the wrong order removes exactly one inversion,
                    // so both counts must agree in either variant: 3, 1, 2 has the inversions
                    // (3,1) and (3,2) and takes two exchanges.
                    if (z.vertauschungen != inversionen) {
                        ohneInversionen.push_back(n);
                    }
                    // The early end makes fewer comparisons by design: the law is the
                    // classic's.
                    if (variante == sortbench::sortVariante::klassisch) {
                        klassischDabei = true;
                        // The cast widens the product before it is formed; from n = 46342 on,
                        // n(n-1) no longer fits 32 bits. For n = 10 the law asks for 45
                        // comparisons.
                        if (z.vergleiche != static_cast<long long>(n) * (n - 1) / 2) {
                            ohneVergleiche.push_back(n);
                        }
                    }
                    return series::result{
                        reihe.varianten.row(
                            {n, z.vergleiche, z.vertauschungen, inversionen, z.durchlaeufe, zeit},
                            v),
                        {n, vergleich ? series::cell(z.vergleiche) : series::cell(z.vertauschungen),
                         linie}};
                },
                linie);
        }
    }
    laeufe.summary(laeufe.total());
    laeufe.summary(sortbench::eingabeZeile(reihe.art));
    laeufe.stopLine();
    laeufe.summary(gesetzZeile("Vertauschungen = Inversionen", ohneInversionen));
    // Without a classic run ohneVergleiche stays empty because nothing was checked, and
    // gesetzZeile would report the law as kept.
    if (klassischDabei) {
        laeufe.summary(
            gesetzZeile(vergleich ? "Vergleiche = n(n-1)/2 (klassisch)" : "Vergleiche = n(n-1)/2",
                        ohneVergleiche));
    }
    return laeufe.finish();
}

} // namespace sortcounter
