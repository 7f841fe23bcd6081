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

series::cell zeitInMs(std::chrono::nanoseconds dauer) {
    const double ms = std::chrono::duration<double, std::milli>(dauer).count();
    int stellen = 3;
    while (stellen < meisteStellen && ms * std::pow(10, stellen) < 100) {
        ++stellen;
    }
    return series::cell::fraction(ms, stellen);
}

std::vector<series::column> zeitSpalten() {
    return {
        {"n", series::digits(sortbench::groessteReihe)}, {"Zeit (ms)", 9}, {"ns je Vergleich", 6}};
}

series::chart zeitKurve(sortbench::eingabeArt art) {
    return {"Bubblesort, Eingabe " + sortbench::eingabeNamen[static_cast<std::size_t>(art)] +
                ": Zeit (ms) je Anzahl n",
            "Anzahl der Werte n", "Zeit (ms)"};
}

int reiheLaufen(const sortbench::sortReihe& reihe, std::FILE* out) {
    series::runner laeufe("sorttimer", out, zeitSpalten(), zeitKurve(reihe.art), reihe.ausgabe,
                          static_cast<std::int32_t>(reihe.groessen.size()), reihe.fortschritt,
                          series::sorts);
    for (std::size_t i = 0; laeufe.going() && i < reihe.groessen.size(); ++i) {
        const std::int32_t n = reihe.groessen[i];
        laeufe.run("n = " + std::to_string(n), {n}, n, [&](series::currentRun& lauf) {
            std::vector<int> werte = sortbench::eingabeFolge(n, reihe.art);
            // The sort the plain run times: nobody watches, nothing is counted.
            sortbench::sortLauf sortieren(watch::plan{}, sortbench::sortSuche{werte.data(), n});
            lauf.begin();
            sortieren([&](auto& beobachter) { bubblesort(werte.data(), n, beobachter); });
            const auto dauer =
                std::chrono::duration_cast<std::chrono::nanoseconds>(lauf.duration());
            const series::cell zeit = zeitInMs(dauer);
            // Every sort of n values makes n(n-1)/2 comparisons, whatever their order.
            const long long vergleiche = static_cast<long long>(n) * (n - 1) / 2;
            const series::cell jeVergleich =
                vergleiche == 0
                    ? series::cell("-")
                    : series::cell::fraction(
                          std::chrono::duration<double, std::nano>(dauer).count() / vergleiche, 2);
            return series::result{{n, zeit, jeVergleich}, {n, zeit}};
        });
    }
    laeufe.summary(laeufe.total());
    laeufe.summary(sortbench::eingabeZeile(reihe.art));
    laeufe.stopLine();
    return laeufe.finish();
}

} // namespace sorttimer
