#include "zeitreihe.h"

#include "bubblesort-time.h"
#include "sortansicht.h"

#include <chrono>
#include <cmath>
#include <string>

namespace sorttimer {

namespace {

using uhr = std::chrono::steady_clock;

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
    series::output ausgabe("sorttimer", out, zeitSpalten(), zeitKurve(reihe.art), reihe.ausgabe);
    sortbench::sortFortschritt fortschritt(reihe);
    uhr::duration zusammen{};
    std::size_t fertig = 0;
    std::int32_t zuLang = 0;
    for (const std::int32_t n : reihe.groessen) {
        fortschritt.vorher(n, fertig + 1);
        std::vector<int> werte = sortbench::eingabeFolge(n, reihe.art);
        // The sort the plain run times: nobody watches, nothing is counted.
        sortbench::sortLauf lauf(watch::plan{}, sortbench::sortSuche{werte.data(), n});
        const uhr::time_point anfang = uhr::now();
        lauf([&](auto& beobachter) { bubblesort(werte.data(), n, beobachter); });
        const uhr::duration dauer = uhr::now() - anfang;
        fortschritt.nachher();

        const series::cell zeit =
            zeitInMs(std::chrono::duration_cast<std::chrono::nanoseconds>(dauer));
        // Every sort of n values makes n(n-1)/2 comparisons, whatever their order.
        const long long vergleiche = static_cast<long long>(n) * (n - 1) / 2;
        const series::cell jeVergleich =
            vergleiche == 0
                ? series::cell("-")
                : series::cell::fraction(
                      std::chrono::duration<double, std::nano>(dauer).count() / vergleiche, 2);
        ausgabe.row({n, zeit, jeVergleich}, {n, zeit});
        zusammen += dauer;
        ++fertig;
        // A sort is never cut short; the series ends after one that took too long.
        if (dauer > std::chrono::seconds(reihe.ausgabe.seconds())) {
            zuLang = n;
            break;
        }
    }
    sortbench::reiheZusammenfassen(ausgabe, reihe, fertig, zusammen, zuLang);
    return ausgabe.finish();
}

} // namespace sorttimer
