#include "bubblesort-time.h"
#include "sortansicht.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

SortSchritt schritt(SortSchritt::Art art, int i, int j, int ebene, int anzahl) {
    return SortSchritt{art, i, j, ebene, anzahl, SortZaehlung{7, 3, ebene}};
}

TEST(SortAnsicht, RolesMarkThePairAndThePartInItsFinalPlace) {
    // Pass 2 of five values: the last one is in place, the first two are compared.
    const SortSchritt vergleich = schritt(SortSchritt::Art::vergleich, 0, 1, 2, 4);
    EXPECT_EQ(rolle(0, &vergleich), Rolle::verglichen);
    EXPECT_EQ(rolle(1, &vergleich), Rolle::verglichen);
    EXPECT_EQ(rolle(2, &vergleich), Rolle::offen);
    EXPECT_EQ(rolle(3, &vergleich), Rolle::offen);
    EXPECT_EQ(rolle(4, &vergleich), Rolle::fertig);

    const SortSchritt tausch = schritt(SortSchritt::Art::tausch, 2, 3, 2, 4);
    EXPECT_EQ(rolle(2, &tausch), Rolle::getauscht);
    EXPECT_EQ(rolle(3, &tausch), Rolle::getauscht);
    EXPECT_EQ(rolle(1, &tausch), Rolle::offen);

    // The last call finds a single value: everything is in place.
    const SortSchritt ende = schritt(SortSchritt::Art::aufruf, 0, 0, 5, 1);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(rolle(k, &ende), Rolle::fertig) << k;
    }
    EXPECT_EQ(rolle(0, nullptr), Rolle::offen);
}

TEST(SortAnsicht, EveryRoleHasItsOwnMarkAndColour) {
    const Rolle rollen[] = {Rolle::offen, Rolle::verglichen, Rolle::getauscht, Rolle::fertig};
    for (const Rolle a : rollen) {
        for (const Rolle b : rollen) {
            if (a != b) {
                EXPECT_NE(markierung(a), markierung(b));
                EXPECT_NE(farbe(a), farbe(b));
            }
        }
    }
    EXPECT_EQ(markierung(Rolle::verglichen), '^');
    EXPECT_EQ(markierung(Rolle::offen), ' ');
}

TEST(SortAnsicht, BarsRunFromOneToTheFullHeight) {
    EXPECT_EQ(balkenHoehe(10, 10, 50, 9), 1);
    EXPECT_EQ(balkenHoehe(50, 10, 50, 9), 9);
    EXPECT_EQ(balkenHoehe(30, 10, 50, 9), 5);
    // Equal values all stand at full height; the span of two ints fits.
    EXPECT_EQ(balkenHoehe(7, 7, 7, 9), 9);
    EXPECT_EQ(balkenHoehe(INT_MIN, INT_MIN, INT_MAX, 20), 1);
    EXPECT_EQ(balkenHoehe(INT_MAX, INT_MIN, INT_MAX, 20), 20);
}

TEST(SortAnsicht, PanelNamesPassPairCountsAndTheCurrentLineOfCode) {
    const SortSchritt tausch{SortSchritt::Art::tausch, 2, 3, 2, 4, SortZaehlung{6, 2, 2}};
    const std::vector<std::string> zeilen = tafel(&tausch);
    ASSERT_EQ(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[0], "Durchlauf 2: bubblesort mit n = 4");
    EXPECT_EQ(zeilen[1], "Tausche Stelle 3 und Stelle 4");
    EXPECT_EQ(zeilen[2], "Paar: 3 und 4  Vergleiche: 6  Vertauschungen: 2");
    EXPECT_EQ(zeilen[3], "");
    EXPECT_EQ(zeilen[4], "  bubblesort(werte, n):");
    EXPECT_EQ(zeilen[8], ">       tausche werte[i] und werte[i + 1]");
    for (std::size_t z = 4; z < zeilen.size(); ++z) {
        EXPECT_EQ(zeilen[z].rfind("> ", 0) == 0, z == 8) << zeilen[z];
        EXPECT_LE(zeilen[z].size(), static_cast<std::size_t>(tafelBreite));
    }
    EXPECT_EQ(static_cast<int>(zeilen.size()) + 1, tafelZeilen());
}

TEST(SortAnsicht, CurrentLineFollowsTheStep) {
    const SortSchritt aufruf = schritt(SortSchritt::Art::aufruf, 0, 0, 1, 5);
    const SortSchritt letzter = schritt(SortSchritt::Art::aufruf, 0, 0, 5, 1);
    const SortSchritt vergleich = schritt(SortSchritt::Art::vergleich, 0, 1, 1, 5);
    const SortSchritt tausch = schritt(SortSchritt::Art::tausch, 0, 1, 1, 5);
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(aktuelleZeile(&aufruf))],
              "bubblesort(werte, n):");
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(aktuelleZeile(&letzter))],
              "  wenn n <= 1: fertig");
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(aktuelleZeile(&vergleich))],
              "    wenn werte[i] > werte[i + 1]:");
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(aktuelleZeile(&tausch))],
              "      tausche werte[i] und werte[i + 1]");
    EXPECT_EQ(aktuelleZeile(nullptr), -1);
    EXPECT_EQ(tafel(&letzter)[1], "Nichts mehr zu tun: alles sortiert");
}

TEST(SortAnsicht, TooManyValuesNamesASmallerFile) {
    EXPECT_EQ(zuVieleWerte(10000, 80),
              "Zu viele Werte fuer 80 Spalten (10000): numgen --anzahl=80 schreibt eine kleinere "
              "Datei\n");
}

// Without a terminal: --zaehlen counts without a line of trace, the plain sort counts
// nothing; both sort the same.
TEST(SortAnsicht, SortsAsTheOptionsSay) {
    int plain[] = {3, 1, 2};
    SortOptionen keine;
    const SortZaehlung ohne = sortiereWieGewuenscht(plain, 3, keine, false, bubblesort, bubblesort);
    EXPECT_EQ(ohne.vergleiche, 0);
    EXPECT_EQ(plain[0], 1);
    EXPECT_EQ(plain[2], 3);

    int counted[] = {3, 1, 2};
    SortOptionen zaehlen;
    zaehlen.zaehlen = true;
    testing::internal::CaptureStdout();
    const SortZaehlung mit =
        sortiereWieGewuenscht(counted, 3, zaehlen, false, bubblesort, bubblesort);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(mit.vergleiche, 3);
    EXPECT_EQ(mit.vertauschungen, 2);
    EXPECT_EQ(mit.durchlaeufe, 3);
    EXPECT_EQ(counted[0], 1);
    EXPECT_EQ(counted[2], 3);
}

} // namespace
