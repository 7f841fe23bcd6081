/*
 * Checks the functions that turn one step of the sort into the parts of its picture: the role,
 * mark, colour and height of a bar, the text panel and the current line of the pseudocode. The
 * steps are built by hand, so no sort and no terminal runs. Places in a step count from 0 while
 * the panel's text counts from 1, and a null pointer means that there is no step to show.
 */
#include "bubblesort-time.h"
#include "sortansicht.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace sortbench;

namespace {

// Fills in fixed counts of 7 and 3, so it suits tests that do not look at the counts; the panel
// test spells out a step with its own.
sortSchritt schritt(sortSchritt::art art, int i, int j, int ebene, int anzahl) {
    return sortSchritt{art, i, j, ebene, anzahl, sortZaehlung{7, 3, ebene}};
}

TEST(SortAnsicht, RolesMarkThePairAndThePartInItsFinalPlace) {
    // Pass 2 of five values: the last one is in place, the first two are compared.
    const sortSchritt vergleich = schritt(sortSchritt::art::vergleich, 0, 1, 2, 4);
    EXPECT_EQ(rolle(0, &vergleich), balkenRolle::verglichen);
    EXPECT_EQ(rolle(1, &vergleich), balkenRolle::verglichen);
    EXPECT_EQ(rolle(2, &vergleich), balkenRolle::offen);
    EXPECT_EQ(rolle(3, &vergleich), balkenRolle::offen);
    EXPECT_EQ(rolle(4, &vergleich), balkenRolle::fertig);

    // With `anzahl` 4, places 0 to 3 are still being sorted. The pair at 2 and 3 takes the role of
    // the step, and place 1 stays open.
    const sortSchritt tausch = schritt(sortSchritt::art::tausch, 2, 3, 2, 4);
    EXPECT_EQ(rolle(2, &tausch), balkenRolle::getauscht);
    EXPECT_EQ(rolle(3, &tausch), balkenRolle::getauscht);
    EXPECT_EQ(rolle(1, &tausch), balkenRolle::offen);

    // The last call finds a single value: everything is in place.
    const sortSchritt ende = schritt(sortSchritt::art::aufruf, 0, 0, 5, 1);
    // Place 0 is below `anzahl` 1 and yet done, because a single value is already in order. The i
    // and j of a call mark no pair.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(rolle(k, &ende), balkenRolle::fertig) << k;
    }
    EXPECT_EQ(rolle(0, nullptr), balkenRolle::offen);
}

TEST(SortAnsicht, EveryRoleHasItsOwnMarkAndColour) {
    const balkenRolle rollen[] = {balkenRolle::offen, balkenRolle::verglichen,
                                  balkenRolle::getauscht, balkenRolle::fertig};
    for (const balkenRolle a : rollen) {
        for (const balkenRolle b : rollen) {
            if (a != b) {
                EXPECT_NE(markierung(a), markierung(b));
                EXPECT_NE(farbe(a), farbe(b));
            }
        }
    }
    EXPECT_EQ(markierung(balkenRolle::verglichen), '^');
    EXPECT_EQ(markierung(balkenRolle::offen), ' ');
}

TEST(SortAnsicht, BarsRunFromOneToTheFullHeight) {
    EXPECT_EQ(balkenHoehe(10, 10, 50, 9), 1);
    EXPECT_EQ(balkenHoehe(50, 10, 50, 9), 9);
    // 30 lies 20 above the lowest in a span of 40: 1 + 20 * 8 / 40 = 5 rows.
    EXPECT_EQ(balkenHoehe(30, 10, 50, 9), 5);
    // Equal values all stand at full height; the span of two ints fits.
    EXPECT_EQ(balkenHoehe(7, 7, 7, 9), 9);
    // The span here is 4294967295, more than a 32-bit int holds, so the difference needs a wider
    // type.
    EXPECT_EQ(balkenHoehe(INT_MIN, INT_MIN, INT_MAX, 20), 1);
    EXPECT_EQ(balkenHoehe(INT_MAX, INT_MIN, INT_MAX, 20), 20);
}

TEST(SortAnsicht, PanelNamesPassPairCountsAndTheCurrentLineOfCode) {
    const sortSchritt tausch{sortSchritt::art::tausch, 2, 3, 2, 4, sortZaehlung{6, 2, 2}};
    const std::vector<std::string> zeilen = tafel(&tausch);
    ASSERT_EQ(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[0], "Durchlauf 2: bubblesort mit n = 4");
    EXPECT_EQ(zeilen[1], "Tausche Stelle 3 und Stelle 4");
    EXPECT_EQ(zeilen[2], "Paar: 3 und 4  Vergleiche: 6  Vertauschungen: 2");
    EXPECT_EQ(zeilen[3], "");
    EXPECT_EQ(zeilen[4], "  bubblesort(werte, n):");
    EXPECT_EQ(zeilen[8], ">       tausche werte[i] und werte[i + 1]");
    for (std::size_t z = 4; z < zeilen.size(); ++z) {
        // Comparing with z == 8 checks both ways: the current line has the marker, and no other
        // line of the code has it.
        EXPECT_EQ(zeilen[z].rfind("> ", 0) == 0, z == 8) << zeilen[z];
        EXPECT_LE(zeilen[z].size(), static_cast<std::size_t>(tafelBreite));
    }
    // tafelZeilen() counts one line more than tafel() returns: 11 for the 10 lines here.
    EXPECT_EQ(static_cast<int>(zeilen.size()) + 1, tafelZeilen());
}

TEST(SortAnsicht, CurrentLineFollowsTheStep) {
    const sortSchritt aufruf = schritt(sortSchritt::art::aufruf, 0, 0, 1, 5);
    const sortSchritt letzter = schritt(sortSchritt::art::aufruf, 0, 0, 5, 1);
    const sortSchritt vergleich = schritt(sortSchritt::art::vergleich, 0, 1, 1, 5);
    const sortSchritt tausch = schritt(sortSchritt::art::tausch, 0, 1, 1, 5);
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(aktuelleZeile(&aufruf))],
              "bubblesort(werte, n):");
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(aktuelleZeile(&letzter))],
              "  wenn n <= 1: fertig");
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(aktuelleZeile(&vergleich))],
              "    wenn werte[i] > werte[i + 1]:");
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(aktuelleZeile(&tausch))],
              "      tausche werte[i] und werte[i + 1]");
    // -1 stands for no current line, so it must not be used as an index into pseudoCode().
    EXPECT_EQ(aktuelleZeile(nullptr), -1);
    EXPECT_EQ(tafel(&letzter)[1], "Nichts mehr zu tun: alles sortiert");
}

TEST(SortAnsicht, TooManyValuesNamesASmallerFile) {
    EXPECT_EQ(zuVieleWerte(10000, 80),
              "Zu viele Werte fuer 80 Spalten (10000): numgen --anzahl=80 schreibt eine kleinere "
              "Datei\n");
}

} // namespace
