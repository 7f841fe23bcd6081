/*
 * Times bubblesort on inputs of growing size and divides each time by the number of comparisons.
 * reiheLaufen gives the runner the columns and the chart, then one function per size and variant
 * that sorts and returns a table row with its plot point. The comparisons come from a formula or
 * from a separate counting sort, so that the timed sort carries no counting. zeitInMs chooses the
 * decimals for the table and the plot alike.
 */
#include "zeitreihe.h"

#include "bubblesort-time.h"
#include "sortanzeige.h"

#include "common/series/runner.h"

#include <chrono>
#include <cmath>
#include <string>

namespace sorttimer {

namespace {

// A nanosecond, the finest the clocks give, is the sixth decimal of a millisecond.
constexpr int meisteStellen = 6;

} // namespace

// Adds decimals until the time, counted in units of its last decimal, reaches 100 and so has three
// digits. 30123 ns is 0.030123 ms: three decimals give 30.1 units, four give 301.2, so four are
// kept. The limit of six also ends the loop for a time of zero, which never reaches 100.
series::cell zeitInMs(std::chrono::nanoseconds dauer) {
    const double ms = std::chrono::duration<double, std::milli>(dauer).count();
    int stellen = 3;
    while (stellen < meisteStellen && ms * std::pow(10, stellen) < 100) {
        ++stellen;
    }
    return series::cell::fraction(ms, stellen);
}

// The two columns added here must keep the order in which reiheLaufen lists its values after n:
// first the time, then the quotient.
std::vector<series::column> zeitSpalten(const sortbench::sortReihe& reihe) {
    std::vector<series::column> spalten = sortbench::groessenSpalten(reihe);
    spalten.emplace_back("Zeit (ms)", 9);
    spalten.emplace_back("ns je Vergleich", 6);
    return spalten;
}

series::chart zeitKurve(const sortbench::sortReihe& reihe) {
    return reihe.varianten.about({"Bubblesort, Eingabe " +
                                      sortbench::eingabeNamen[static_cast<std::size_t>(reihe.art)] +
                                      ": Zeit (ms) je Anzahl n",
                                  "Anzahl der Werte n", "Zeit (ms)"});
}

int reiheLaufen(const sortbench::sortReihe& reihe, std::FILE* out) {
    const std::vector<int> varianten = reihe.varianten.chosen();
    series::runner laeufe("sorttimer", out, zeitSpalten(reihe), zeitKurve(reihe), reihe.ausgabe,
                          static_cast<std::int32_t>(reihe.groessen.size() * varianten.size()),
                          reihe.fortschritt, series::sorts);
    for (std::size_t i = 0; laeufe.going() && i < reihe.groessen.size(); ++i) {
        const std::int32_t n = reihe.groessen[i];
        for (std::size_t kurve = 0; laeufe.going() && kurve < varianten.size(); ++kurve) {
            const int v = varianten[kurve];
            const auto variante = static_cast<sortbench::sortVariante>(v);
            const int linie = static_cast<int>(kurve);
            laeufe.run(
                reihe.varianten.label("n = " + std::to_string(n), v), reihe.varianten.row({n}, v),
                n,
                [&](series::currentRun& lauf) {
                    std::vector<int> werte = sortbench::eingabeFolge(n, reihe.art);
                    // Every classic sort of n values makes n(n-1)/2 comparisons, whatever
                    // their order; the early end's are counted on a copy, untimed.
                    long long vergleiche = static_cast<long long>(n) * (n - 1) / 2;
                    if (variante != sortbench::sortVariante::klassisch) {
                        // Counting on werte itself would sort it, and the timed sort below would
                        // then start from values already in order.
                        std::vector<int> kopie = werte;
                        watch::plan zaehlen;
                        zaehlen.count = true;
                        sortbench::sortLauf gezaehlt(
                            zaehlen, sortbench::sortSuche{kopie.data(), n, variante});
                        gezaehlt([&](auto& beobachter) {
                            bubblesort(kopie.data(), n, beobachter, variante);
                        });
                        vergleiche = gezaehlt.counted().vergleiche;
                    }
                    // The sort the plain run times: nobody watches, nothing is counted.
                    sortbench::sortLauf sortieren(watch::plan{},
                                                  sortbench::sortSuche{werte.data(), n, variante});
                    // Begins only after the counting sort and the setup, which would otherwise add
                    // to the measured time.
                    lauf.begin();
                    sortieren([&](auto& beobachter) {
                        bubblesort(werte.data(), n, beobachter, variante);
                    });
                    const auto dauer =
                        std::chrono::duration_cast<std::chrono::nanoseconds>(lauf.duration());
                    const series::cell zeit = zeitInMs(dauer);
                    // A single value makes 1 * 0 / 2 = 0 comparisons, so its row shows "-" instead
                    // of a division by zero. Otherwise the quotient uses the full nanoseconds, not
                    // the rounded time in zeit: 4000000 ns for 2000 values, over 1999000
                    // comparisons, gives 2,00.
                    const series::cell jeVergleich =
                        vergleiche == 0
                            ? series::cell("-")
                            : series::cell::fraction(
                                  std::chrono::duration<double, std::nano>(dauer).count() /
                                      static_cast<double>(vergleiche),
                                  2);
                    // The plot point takes the same cell as the row, so the bar's length and the
                    // time in the table rest on one rounded value.
                    return series::result{reihe.varianten.row({n, zeit, jeVergleich}, v),
                                          {n, zeit, linie}};
                },
                linie);
        }
    }
    laeufe.summary(laeufe.total());
    laeufe.summary(sortbench::eingabeZeile(reihe.art));
    laeufe.stopLine();
    return laeufe.finish();
}

} // namespace sorttimer
