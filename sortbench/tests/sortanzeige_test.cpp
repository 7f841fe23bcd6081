#include "bubblesort-time.h"
#include "sortanzeige.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace sortbench;

namespace {

sortSchritt schritt(sortSchritt::art art, int i, int j, int ebene, int anzahl) {
    return sortSchritt{art, i, j, ebene, anzahl, sortZaehlung{7, 3, ebene}};
}

// The steps the sort reports to a watched run, kept for the test.
struct Mitschrift {
    using stepType = sortSchritt;
    using countType = sortZaehlung;
    static constexpr int callsPerLook = 4096;
    void look(const sortZaehlung&) {}
    void report(const sortSchritt& s) { schritte.push_back(s); }
    void end() {}
    std::vector<sortSchritt> schritte;
};

std::vector<sortSchritt> schritteDerSortierung(std::vector<int> werte) {
    Mitschrift mitschrift;
    sortBeobachter<Mitschrift, true> beobachter(mitschrift);
    bubblesortWith<sorttimer::swap>(werte.data(), static_cast<int>(werte.size()), beobachter);
    return mitschrift.schritte;
}

std::vector<sortSchritt> schritteDesFruehenEndes(std::vector<int> werte) {
    Mitschrift mitschrift;
    sortBeobachter<Mitschrift, true> beobachter(mitschrift);
    bubblesortWith<sorttimer::swap, keineZaehlung, true>(
        werte.data(), static_cast<int>(werte.size()), beobachter);
    return mitschrift.schritte;
}

struct FruehesEnde {
    const char* name;
    std::vector<int> werte;
    int ruhigerDurchlauf; // the pass that exchanged nothing; 0: no early end
    const char* erklaerung;
};

void PrintTo(const FruehesEnde& f, std::ostream* os) {
    *os << f.name;
}

class SortAnsichtFruehesEnde : public testing::TestWithParam<FruehesEnde> {};

// The early end is a step of its own after the quiet pass: all in place, its own head, the
// passes it saved, and the code's last line as the one that ends the sort.
TEST_P(SortAnsichtFruehesEnde, EndsOnAStepOfItsOwnThatSaysWhatItSaved) {
    const FruehesEnde& f = GetParam();
    const std::vector<sortSchritt> schritte = schritteDesFruehenEndes(f.werte);
    ASSERT_FALSE(schritte.empty());
    const sortSchritt& letzter = schritte.back();
    for (std::size_t i = 0; i + 1 < schritte.size(); ++i) {
        EXPECT_FALSE(schritte[i].frueh) << "Schritt " << i + 1;
    }
    if (f.ruhigerDurchlauf == 0) {
        EXPECT_FALSE(letzter.frueh);
        return;
    }
    ASSERT_TRUE(letzter.frueh);
    EXPECT_EQ(letzter.ebene, f.ruhigerDurchlauf);
    for (int x = 0; x < static_cast<int>(f.werte.size()); ++x) {
        EXPECT_EQ(rolle(x, &letzter), balkenRolle::fertig) << x;
    }
    std::vector<int> sortiert = f.werte;
    std::sort(sortiert.begin(), sortiert.end());
    const std::vector<std::string> zeilen =
        tafel(&letzter, true, sortiert, 4, 72, false, sortVariante::fruehesEnde);
    EXPECT_EQ(zeilen[0], "Ende nach Durchlauf " + std::to_string(f.ruhigerDurchlauf) +
                             ": kein Tausch, fruehes Ende");
    EXPECT_EQ(zeilen[1], f.erklaerung);
    // No law of the classic's comparisons at this end.
    EXPECT_EQ(zeilen[2].find(" = "), std::string::npos) << zeilen[2];
    EXPECT_EQ(zeilen.back(), ">   wenn getauscht: bubblesort(werte, n - 1)");
    EXPECT_EQ(zeilen[zeilen.size() - 4], "*   fuer i von 1 bis n - 1:");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SortAnsichtFruehesEnde,
    testing::Values(FruehesEnde{"Sorted",
                                {1, 2, 3, 4},
                                1,
                                "Durchlauf 1 tauschte nichts: sortiert, 3 Durchlaeufe gespart"},
                    FruehesEnde{"OneExchange",
                                {1, 3, 2, 4},
                                2,
                                "Durchlauf 2 tauschte nichts: sortiert, 2 Durchlaeufe gespart"},
                    FruehesEnde{"ThreeOneTwo",
                                {3, 1, 2},
                                2,
                                "Durchlauf 2 tauschte nichts: sortiert, 1 Durchlauf gespart"},
                    // Reversed, every pass exchanges until two values are left, whose pass
                    // exchanges too: the call with one value ends the sort as in the classic.
                    FruehesEnde{"Reversed", {3, 2, 1}, 0, ""}),
    testing::PrintToStringParamName());

TEST(SortAnsicht, RolesMarkThePairAndThePartInItsFinalPlace) {
    // Pass 2 of five values: the last one is in place, the first two are compared.
    const sortSchritt vergleich = schritt(sortSchritt::art::vergleich, 0, 1, 2, 4);
    EXPECT_EQ(rolle(0, &vergleich), balkenRolle::verglichen);
    EXPECT_EQ(rolle(1, &vergleich), balkenRolle::verglichen);
    EXPECT_EQ(rolle(2, &vergleich), balkenRolle::offen);
    EXPECT_EQ(rolle(3, &vergleich), balkenRolle::offen);
    EXPECT_EQ(rolle(4, &vergleich), balkenRolle::fertig);

    const sortSchritt tausch = schritt(sortSchritt::art::tausch, 2, 3, 2, 4);
    EXPECT_EQ(rolle(2, &tausch), balkenRolle::getauscht);
    EXPECT_EQ(rolle(3, &tausch), balkenRolle::getauscht);
    EXPECT_EQ(rolle(1, &tausch), balkenRolle::offen);

    // The last call finds a single value: everything is in place.
    const sortSchritt ende = schritt(sortSchritt::art::aufruf, 0, 0, 5, 1);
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

TEST(SortAnsicht, LegendNamesEveryMarkWithTheColourItIsDrawnIn) {
    // The console's colours by their German names: bright yellow, red and green.
    const std::map<console::attribute, std::string> namen{
        {0x0E, "gelb"}, {0x0C, "rot"}, {0x0A, "gruen"}};
    const std::string legende = balkenBild(nullptr, 0).legend();
    EXPECT_EQ(legende.rfind("# ", 0), 0u) << legende;
    for (const balkenRolle r :
         {balkenRolle::verglichen, balkenRolle::getauscht, balkenRolle::fertig}) {
        ASSERT_EQ(namen.count(farbe(r)), 1u) << markierung(r);
        const std::size_t marke = legende.find(std::string(", ") + markierung(r) + " ");
        ASSERT_NE(marke, std::string::npos) << markierung(r) << " in " << legende;
        // The colour's name comes before the next mark is named.
        const std::size_t ende = std::min(legende.find(", ", marke + 2), legende.size());
        EXPECT_NE(legende.substr(marke, ende - marke).find(": " + namen.at(farbe(r))),
                  std::string::npos)
            << legende;
    }
    // It fits the player's line, and the help's "Zeichen im Bild: " line in 80 columns.
    EXPECT_LE(legende.size() + std::string("Zeichen im Bild: ").size(), 80u);
}

TEST(SortAnsicht, AWindowOfNoKnownSizeGetsAPictureFor24Lines) {
    const int werte[] = {3, 1, 2};
    balkenBild bild(werte, 3);
    console::frame ohneGroesse;
    bild.draw(ohneGroesse, {0, 0, false, {0, 0}}, nullptr);
    // With the player's own lines under it, the height of the usual terminal.
    EXPECT_EQ(ohneGroesse.rows() + watch::playerCore::ownRows, 24);
    console::frame gleich;
    bild.draw(gleich, {0, 0, false, {80, 24 - watch::playerCore::ownRows}}, nullptr);
    EXPECT_EQ(gleich.lines(), ohneGroesse.lines());
}

TEST(SortAnsicht, ThePanelUnderTheMarksIsInTheNormalColour) {
    // At the end every value is in its place: the last mark is green.
    const int werte[] = {1, 2, 3};
    balkenBild bild(werte, 3);
    const std::vector<sortSchritt> schritte = schritteDerSortierung({1, 2, 3});
    ASSERT_FALSE(schritte.empty());
    console::frame ende;
    const long long n = static_cast<long long>(schritte.size());
    bild.draw(ende, {n, n, true, {80, 30}}, &schritte.back());
    int marken = -1;
    for (int row = 0; row < ende.rows(); ++row) {
        if (ende.text(row) == "===") {
            marken = row;
        }
    }
    ASSERT_GE(marken, 0) << "no row of marks";
    EXPECT_NE(ende.lines()[static_cast<std::size_t>(marken)].colors.back(),
              console::normalAttribute);
    for (int row = marken + 1; row < ende.rows(); ++row) {
        for (const console::attribute a : ende.lines()[static_cast<std::size_t>(row)].colors) {
            EXPECT_EQ(a, console::normalAttribute) << ende.text(row);
        }
    }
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

TEST(SortAnsicht, PanelNamesPassWhyPairCountsScaleCallsAndTheCurrentLineOfCode) {
    const sortSchritt tausch{sortSchritt::art::tausch, 2, 3, 2, 4, sortZaehlung{6, 2, 2}};
    // After the exchange of pass 2 over five values: 40 and 20 have changed places.
    const std::vector<int> werte{10, 30, 20, 40, 50};
    const std::vector<std::string> zeilen = tafel(&tausch, false, werte, 7, 80);
    ASSERT_EQ(zeilen.size(), 11u);
    EXPECT_EQ(zeilen[0], "Durchlauf 2: bubblesort mit n = 4");
    EXPECT_EQ(zeilen[1], "Getauscht: jetzt werte[3] = 20 und werte[4] = 40");
    EXPECT_EQ(zeilen[2], "Paar: 3 und 4  Vergleiche: 6  Vertauschungen: 2");
    EXPECT_EQ(zeilen[3], "Balken von 10 (1 Zeile) bis 50 (7 Zeilen)");
    EXPECT_EQ(zeilen[4], "Aufrufe (Tiefe 2): bubblesort(5) > bubblesort(4)");
    EXPECT_EQ(zeilen[5], "  bubblesort(werte, n):");
    EXPECT_EQ(zeilen[7], "    fuer i von 1 bis n - 1:  (i = 3)");
    EXPECT_EQ(zeilen[9], ">       tausche werte[i] und werte[i + 1]");
    EXPECT_EQ(zeilen[8], "*     wenn werte[i] > werte[i + 1]:");
    for (std::size_t z = 5; z < zeilen.size(); ++z) {
        EXPECT_EQ(zeilen[z].rfind("> ", 0) == 0, z == 9) << zeilen[z];
        EXPECT_LE(zeilen[z].size(), static_cast<std::size_t>(tafelBreite));
    }
    EXPECT_EQ(static_cast<int>(zeilen.size()) + 1, tafelZeilen());
}

TEST(SortAnsicht, CurrentLineFollowsTheStep) {
    const sortSchritt aufruf = schritt(sortSchritt::art::aufruf, 0, 0, 1, 5);
    const sortSchritt naechster = schritt(sortSchritt::art::aufruf, 0, 0, 2, 4);
    const sortSchritt letzter = schritt(sortSchritt::art::aufruf, 0, 0, 5, 1);
    const sortSchritt vergleich = schritt(sortSchritt::art::vergleich, 0, 1, 1, 5);
    const sortSchritt tausch = schritt(sortSchritt::art::tausch, 0, 1, 1, 5);
    const auto zeile = [](const sortSchritt* s, bool amEnde = false) {
        return pseudoCode()[static_cast<std::size_t>(aktuelleZeile(s, amEnde))];
    };
    EXPECT_EQ(zeile(&aufruf), "bubblesort(werte, n):");
    // A later pass begins like the first, in its own call; the line of the call before that
    // made it is its reason.
    EXPECT_EQ(zeile(&naechster), "bubblesort(werte, n):");
    EXPECT_EQ(grundZeile(&aufruf), -1);
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(grundZeile(&naechster))],
              "  bubblesort(werte, n - 1)");
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(grundZeile(&vergleich))],
              "  fuer i von 1 bis n - 1:");
    EXPECT_EQ(pseudoCode()[static_cast<std::size_t>(grundZeile(&tausch))],
              "    wenn werte[i] > werte[i + 1]:");
    EXPECT_EQ(zeile(&letzter), "  wenn n <= 1: fertig");
    EXPECT_EQ(zeile(&vergleich), "    wenn werte[i] > werte[i + 1]:");
    EXPECT_EQ(zeile(&tausch), "      tausche werte[i] und werte[i + 1]");
    EXPECT_EQ(zeile(&letzter, true), "  wenn n <= 1: fertig");
    EXPECT_EQ(aktuelleZeile(nullptr), -1);
    EXPECT_EQ(tafel(&letzter, false, {1, 2, 3, 4, 5}, 4, 72)[1],
              "Durchlauf 4 fertig: nur noch ein Wert, alles sortiert");
    EXPECT_EQ(tafel(&letzter, true, {1, 2, 3, 4, 5}, 4, 72)[1],
              "Fertig: alle 5 Werte sind sortiert");
}

TEST(SortAnsicht, EveryLineOfCodeIsMarkedAtSomeStepOfASort) {
    const std::vector<sortSchritt> schritte = schritteDerSortierung({3, 1, 2});
    std::set<std::string> markiert;
    std::set<std::string> mitWert;
    const auto merken = [&](const sortSchritt* s, bool amEnde) {
        for (const std::string& z : codeZeilen(s, amEnde)) {
            if (z.rfind("> ", 0) == 0 || z.rfind("* ", 0) == 0) {
                markiert.insert(z.substr(2, z.find("  (i = ") - 2));
            }
            if (z.find("(i = 1)") != std::string::npos) {
                mitWert.insert(z);
            }
        }
    };
    for (const sortSchritt& s : schritte) {
        merken(&s, false);
    }
    merken(&schritte.back(), true);
    // The loop's line is marked by the i it stands at, and by "* " as the reason of a
    // comparison; the others by "> " or "* ".
    EXPECT_EQ(mitWert, (std::set<std::string>{"    fuer i von 1 bis n - 1:  (i = 1)",
                                              "*   fuer i von 1 bis n - 1:  (i = 1)"}));
    markiert.insert("  fuer i von 1 bis n - 1:");
    EXPECT_EQ(markiert, std::set<std::string>(pseudoCode().begin(), pseudoCode().end()));
}

TEST(SortAnsicht, CallsShowTheDepthAndTheInnermostWhenTheyDoNotFit) {
    EXPECT_EQ(aufrufKette(nullptr, false, 72), "Aufrufe: noch keiner");
    const sortSchritt erster = schritt(sortSchritt::art::aufruf, 0, 0, 1, 5);
    EXPECT_EQ(aufrufKette(&erster, false, 72), "Aufrufe (Tiefe 1): bubblesort(5)");
    EXPECT_EQ(aufrufKette(&erster, true, 72), "Aufrufe: keiner mehr, alle sind zurueckgekehrt");

    // Depth 9000 of 10000 values: bubblesort(10000) > ... > bubblesort(1001).
    const sortSchritt tief = schritt(sortSchritt::art::vergleich, 3, 4, 9000, 1001);
    for (const int breite : {60, 72, 200}) {
        const std::string kette = aufrufKette(&tief, false, breite);
        const std::string anfang = "Aufrufe (Tiefe 9000): ... > ";
        ASSERT_EQ(kette.rfind(anfang, 0), 0u) << kette;
        EXPECT_LE(kette.size(), static_cast<std::size_t>(breite)) << kette;
        // The innermost calls, one after the other, and one more would not fit.
        std::string erwartet = "bubblesort(1001)";
        for (int n = 1002; anfang.size() + erwartet.size() + 15 + std::to_string(n).size() <=
                           static_cast<std::size_t>(breite);
             ++n) {
            erwartet = "bubblesort(" + std::to_string(n) + ") > " + erwartet;
        }
        EXPECT_EQ(kette.substr(anfang.size()), erwartet) << breite;
    }
}

TEST(SortAnsicht, TooManyValuesNamesASmallerFileTheWindowShowsBrokenAtBlanksToIt) {
    EXPECT_EQ(zuVieleWerte(10000, 100),
              "Zu viele Werte fuer 100 Spalten (10000): numgen --anzahl=100 schreibt eine "
              "kleinere Datei\n");
    EXPECT_EQ(zuVieleWerte(10000, 80),
              "Zu viele Werte fuer 80 Spalten (10000): numgen --anzahl=80 schreibt eine\n"
              "kleinere Datei\n");
    // Narrower than the panel: a count that fills the panel's width, and that width.
    EXPECT_EQ(zuVieleWerte(100, 40), "Zu viele Werte fuer 40 Spalten (100):\n"
                                     "numgen --anzahl=72 schreibt eine\n"
                                     "kleinere Datei, und das Bild braucht\n"
                                     "ein Fenster von 72 Spalten\n");
}

struct BildFall {
    const char* name;
    std::vector<int> werte;
    console::windowSize raum; // the view's part of the window
};

void PrintTo(const BildFall& fall, std::ostream* os) {
    *os << fall.name;
}

std::vector<int> absteigend(int anzahl) {
    std::vector<int> werte;
    for (int w = anzahl; w > 0; --w) {
        werte.push_back(w * 1000);
    }
    return werte;
}

// The largest first, the rest ascending: one pass of exchanges, then comparisons only.
std::vector<int> groessterVorn(int anzahl) {
    std::vector<int> werte{anzahl * 1000};
    for (int w = 1; w < anzahl; ++w) {
        werte.push_back(w * 1000);
    }
    return werte;
}

// Extremes of the widest text: eleven characters each, in an order that exchanges often.
std::vector<int> extreme(int anzahl) {
    std::vector<int> werte;
    for (int k = 0; k < anzahl; ++k) {
        werte.push_back(k % 3 == 0 ? INT_MAX - k : INT_MIN + k);
    }
    return werte;
}

std::string stelle(int index) {
    return std::to_string(index + 1);
}

// The sort done by hand beside the picture: at each of its own steps the test knows the
// values, the counts and the pass, and reads the picture of the step the program reported.
class SortAnsichtBild : public testing::TestWithParam<BildFall> {
  protected:
    void SetUp() override {
        werte_ = GetParam().werte;
        raum_ = GetParam().raum;
        anzahl_ = static_cast<int>(werte_.size());
        hoehe_ = std::max(kleinsteBalkenHoehe, raum_.rows - tafelZeilen());
        if (!werte_.empty()) {
            kleinster_ = *std::min_element(werte_.begin(), werte_.end());
            groesster_ = *std::max_element(werte_.begin(), werte_.end());
        }
    }

    // The next step the sort reported, shown as the player shows it.
    void naechsterSchritt(bool amEnde = false) {
        if (!amEnde) {
            ASSERT_LT(gezeigt_, schritte_.size());
            bild_->forward(schritte_[gezeigt_++]);
        }
        const long long schritt = static_cast<long long>(gezeigt_);
        frame_.clear();
        bild_->draw(frame_, {schritt, schritt, amEnde, raum_}, &schritte_[gezeigt_ - 1]);
    }

    // The picture shows the values of the model as bars, the marks of the roles, and only
    // lines that fit the room.
    void pruefeBalken(const std::string& marken) {
        ASSERT_EQ(frame_.rows(), hoehe_ + tafelZeilen());
        for (int x = 0; x < anzahl_; ++x) {
            const long long w = werte_[static_cast<std::size_t>(x)];
            const int erwartet =
                kleinster_ == groesster_
                    ? hoehe_
                    : 1 + static_cast<int>((w - kleinster_) * (hoehe_ - 1) /
                                           (static_cast<long long>(groesster_) - kleinster_));
            int gezaehlt = 0;
            for (int zeile = 0; zeile < hoehe_; ++zeile) {
                gezaehlt += frame_.lines()[static_cast<std::size_t>(zeile)]
                                        .text[static_cast<std::size_t>(x)] == '#'
                                ? 1
                                : 0;
            }
            EXPECT_EQ(gezaehlt, erwartet) << "Wert " << w << " an Stelle " << x + 1;
        }
        EXPECT_EQ(frame_.text(hoehe_), marken);
        for (int zeile = 0; zeile < frame_.rows(); ++zeile) {
            EXPECT_LE(frame_.text(zeile).size(), static_cast<std::size_t>(raum_.columns))
                << frame_.text(zeile);
        }
    }

    std::string zeile(int panelZeile) const { return frame_.text(hoehe_ + 1 + panelZeile); }

    // The line of code marked "> ", or "* ", without the mark.
    std::string markierteZeile(const char* marke = "> ") const {
        for (int z = 5; z < tafelZeilen() - 1; ++z) {
            if (zeile(z).rfind(marke, 0) == 0) {
                return zeile(z).substr(2);
            }
        }
        return "";
    }

    std::string zaehlung() const {
        return "Vergleiche: " + std::to_string(vergleiche_) +
               "  Vertauschungen: " + std::to_string(vertauschungen_);
    }

    std::string skala() const {
        const std::string oben = " (" + std::to_string(hoehe_) + " Zeilen)";
        if (werte_.empty()) {
            return "Balken: keine Werte";
        }
        return kleinster_ == groesster_
                   ? "Balken: alle Werte gleich " + std::to_string(kleinster_) + oben
                   : "Balken von " + std::to_string(kleinster_) + " (1 Zeile) bis " +
                         std::to_string(groesster_) + oben;
    }

    // The calls of a pass at depth `ebene` sorting `n` values: all of them where they fit,
    // else the innermost after "... > ", as many as fit.
    void pruefeAufrufe(int ebene, int n) const {
        const std::string anfang = "Aufrufe (Tiefe " + std::to_string(ebene) + "): ";
        std::string alle = anfang + "bubblesort(" + std::to_string(anzahl_) + ")";
        for (int k = anzahl_ - 1; k >= n; --k) {
            alle += " > bubblesort(" + std::to_string(k) + ")";
        }
        const std::string kette = zeile(4);
        if (alle.size() <= static_cast<std::size_t>(raum_.columns)) {
            EXPECT_EQ(kette, alle);
            return;
        }
        // Built from the innermost outward, as long as the line holds them.
        std::string innen = "bubblesort(" + std::to_string(n) + ")";
        for (int k = n + 1; k <= anzahl_; ++k) {
            const std::string laenger = "bubblesort(" + std::to_string(k) + ") > " + innen;
            if (anfang.size() + 6 + laenger.size() > static_cast<std::size_t>(raum_.columns)) {
                break;
            }
            innen = laenger;
        }
        EXPECT_EQ(kette, anfang + "... > " + innen);
    }

    std::vector<int> werte_;
    console::windowSize raum_{};
    int anzahl_ = 0;
    int hoehe_ = 0;
    int kleinster_ = 0;
    int groesster_ = 0;
    long long vergleiche_ = 0;
    long long vertauschungen_ = 0;
    std::vector<sortSchritt> schritte_;
    std::unique_ptr<balkenBild> bild_;
    std::size_t gezeigt_ = 0;
    console::frame frame_;
};

TEST_P(SortAnsichtBild, EveryStepExplainsTheValuesThePictureShows) {
    schritte_ = schritteDerSortierung(werte_);
    bild_ = std::make_unique<balkenBild>(werte_.data(), anzahl_);
    const std::vector<int> sortiert = [&] {
        std::vector<int> kopie = werte_;
        std::sort(kopie.begin(), kopie.end());
        return kopie;
    }();

    int ebene = 1;
    // What the passes so far show: from which index on all is in place (behind the last
    // exchange of the pass before), and the first pass without an exchange.
    int festAb = anzahl_;
    int letzterTausch = -1;
    int ruhigAb = 0;
    for (int n = anzahl_;; --n, ++ebene) {
        SCOPED_TRACE("Durchlauf " + std::to_string(ebene));
        ASSERT_NO_FATAL_FAILURE(naechsterSchritt());
        if (ebene > 1) {
            festAb = letzterTausch + 1;
            ruhigAb = ruhigAb == 0 && letzterTausch < 0 ? ebene - 1 : ruhigAb;
        }
        letzterTausch = -1;
        // Everything from n on is in its place, and behind the last exchange; after the last
        // call, all of it. What is so marked is so.
        std::string marken(static_cast<std::size_t>(anzahl_), ' ');
        for (int x = std::max(std::min(n <= 1 ? 0 : n, festAb), 0); x < anzahl_; ++x) {
            marken[static_cast<std::size_t>(x)] = '=';
            EXPECT_EQ(werte_[static_cast<std::size_t>(x)], sortiert[static_cast<std::size_t>(x)])
                << "marked in place at " << stelle(x);
        }
        ASSERT_NO_FATAL_FAILURE(pruefeBalken(marken));
        EXPECT_EQ(zeile(0), "Durchlauf " + std::to_string(ebene) +
                                ": bubblesort mit n = " + std::to_string(n));
        const std::string vorher = "Durchlauf " + std::to_string(ebene - 1) + " fertig: ";
        const std::string davor = "Durchlauf " + std::to_string(ebene - 1);
        if (n <= 1) {
            EXPECT_EQ(zeile(1), ebene > 1 ? vorher + "nur noch ein Wert, alles sortiert"
                                : n == 1  ? "Nichts zu tun: ein Wert ist schon sortiert"
                                          : "Nichts zu tun: keine Werte");
            EXPECT_EQ(werte_, sortiert);
            EXPECT_EQ(markierteZeile(), "  wenn n <= 1: fertig");
        } else if (ebene == 1) {
            EXPECT_EQ(zeile(1), "Erster Durchlauf: der groesste der " + std::to_string(n) +
                                    " Werte wandert an Stelle " + std::to_string(n));
            EXPECT_EQ(markierteZeile(), "bubblesort(werte, n):");
        } else if (ruhigAb == ebene - 1) {
            EXPECT_EQ(werte_, sortiert);
            EXPECT_EQ(zeile(1), davor + " tauschte nichts: sortiert, doch alle Durchlaeufe folgen");
        } else if (ruhigAb > 0) {
            EXPECT_EQ(zeile(1), davor + " tauschte nichts, wie jeder seit Durchlauf " +
                                    std::to_string(ruhigAb));
        } else if (festAb < n) {
            EXPECT_EQ(zeile(1), vorher + "ab Stelle " + stelle(festAb) +
                                    " (letzter Tausch) steht alles fest");
        } else {
            // What it says is so: place n + 1 holds the largest of the first n + 1.
            EXPECT_EQ(werte_[static_cast<std::size_t>(n)],
                      *std::max_element(werte_.begin(), werte_.begin() + n + 1));
            EXPECT_EQ(zeile(1), vorher + "der groesste der ersten " + std::to_string(n + 1) +
                                    " Werte steht an Stelle " + std::to_string(n + 1));
        }
        if (n > 1) {
            EXPECT_EQ(markierteZeile(), "bubblesort(werte, n):");
        }
        // A call after the first was made by the last line of the one before.
        EXPECT_EQ(markierteZeile("* "), ebene > 1 ? "  bubblesort(werte, n - 1)" : "");
        EXPECT_EQ(zeile(2), zaehlung());
        EXPECT_EQ(zeile(3), skala());
        pruefeAufrufe(ebene, n);
        if (n <= 1) {
            break;
        }

        for (int i = 0; i + 1 < n; ++i) {
            const int a = werte_[static_cast<std::size_t>(i)];
            const int b = werte_[static_cast<std::size_t>(i + 1)];
            ++vergleiche_;
            ASSERT_NO_FATAL_FAILURE(naechsterSchritt());
            std::string paar = marken;
            paar[static_cast<std::size_t>(i)] = '^';
            paar[static_cast<std::size_t>(i + 1)] = '^';
            ASSERT_NO_FATAL_FAILURE(pruefeBalken(paar));
            EXPECT_EQ(zeile(1), "werte[" + stelle(i) + "] = " + std::to_string(a) +
                                    (a > b ? " > " : " <= ") + "werte[" + stelle(i + 1) + "] = " +
                                    std::to_string(b) + (a > b ? ": tauschen" : ": kein Tausch"));
            EXPECT_EQ(zeile(2), "Paar: " + stelle(i) + " und " + stelle(i + 1) + "  " + zaehlung());
            EXPECT_EQ(zeile(3), skala());
            EXPECT_EQ(markierteZeile(), "    wenn werte[i] > werte[i + 1]:");
            EXPECT_EQ(zeile(7), "*   fuer i von 1 bis n - 1:  (i = " + stelle(i) + ")");
            pruefeAufrufe(ebene, n);
            if (a <= b) {
                continue;
            }
            std::swap(werte_[static_cast<std::size_t>(i)], werte_[static_cast<std::size_t>(i + 1)]);
            ++vertauschungen_;
            letzterTausch = i;
            ASSERT_NO_FATAL_FAILURE(naechsterSchritt());
            paar[static_cast<std::size_t>(i)] = 'x';
            paar[static_cast<std::size_t>(i + 1)] = 'x';
            ASSERT_NO_FATAL_FAILURE(pruefeBalken(paar));
            EXPECT_EQ(zeile(1), "Getauscht: jetzt werte[" + stelle(i) + "] = " + std::to_string(b) +
                                    " und werte[" + stelle(i + 1) + "] = " + std::to_string(a));
            EXPECT_EQ(zeile(2), "Paar: " + stelle(i) + " und " + stelle(i + 1) + "  " + zaehlung());
            EXPECT_EQ(markierteZeile(), "      tausche werte[i] und werte[i + 1]");
            EXPECT_EQ(markierteZeile("* "), "    wenn werte[i] > werte[i + 1]:");
            EXPECT_EQ(zeile(7), "    fuer i von 1 bis n - 1:  (i = " + stelle(i) + ")");
        }
    }
    EXPECT_EQ(gezeigt_, schritte_.size());

    // The last frame: the same step, now as the end of the sort.
    ASSERT_NO_FATAL_FAILURE(naechsterSchritt(true));
    ASSERT_NO_FATAL_FAILURE(pruefeBalken(std::string(static_cast<std::size_t>(anzahl_), '=')));
    // The last call has one value and compares nothing; every pass before compared all its
    // pairs, even those already sorted: hence n(n-1)/2 comparisons.
    EXPECT_EQ(zeile(0), ebene == 1 ? "Ende nach 1 Durchlauf"
                                   : "Ende nach " + std::to_string(ebene) + " Durchlaeufen; der " +
                                         std::to_string(ebene) + ". Aufruf vergleicht nichts");
    EXPECT_EQ(zeile(1),
              anzahl_ > 1 && ruhigAb > 0 ? "Sortiert seit Durchlauf " + std::to_string(ruhigAb) +
                                               ", doch jeder verglich alle seine Paare"
              : anzahl_ > 1  ? "Fertig: alle " + std::to_string(anzahl_) + " Werte sind sortiert"
              : anzahl_ == 1 ? "Fertig: ein Wert ist immer sortiert"
                             : "Fertig: es gab keine Werte zu sortieren");
    if (anzahl_ > 1) {
        EXPECT_EQ(vergleiche_, static_cast<long long>(anzahl_) * (anzahl_ - 1) / 2);
        EXPECT_EQ(zeile(2), "Vergleiche: " + std::to_string(vergleiche_) + " = " +
                                std::to_string(anzahl_) + " * " + std::to_string(anzahl_ - 1) +
                                " / 2  Vertauschungen: " + std::to_string(vertauschungen_));
    } else {
        EXPECT_EQ(zeile(2), zaehlung());
    }
    EXPECT_EQ(zeile(4), "Aufrufe: keiner mehr, alle sind zurueckgekehrt");
    EXPECT_EQ(markierteZeile(), "  wenn n <= 1: fertig");
    EXPECT_EQ(markierteZeile("* "), ebene > 1 ? "  bubblesort(werte, n - 1)" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Werte, SortAnsichtBild,
    testing::Values(
        // numgen's first ten values.
        BildFall{"numgen10",
                 {1804289383, 846930886, 1681692777, 1714636915, 1957747793, 424238335, 719885386,
                  1649760492, 596516649, 1189641421},
                 {80, 19}},
        // numgen's first twelve, the example of docs/programs/sortbench.md: passes 8 to 11
        // exchange nothing.
        BildFall{"numgen12",
                 {1804289383, 846930886, 1681692777, 1714636915, 1957747793, 424238335, 719885386,
                  1649760492, 596516649, 1189641421, 1025202362, 1350490027},
                 {80, 19}},
        BildFall{"threeOneTwo", {3, 1, 2}, {72, 16}},
        BildFall{"descending", absteigend(7), {80, 30}},
        BildFall{"ascending", {-5, 0, 5, 10, 15}, {80, 19}},
        BildFall{"allEqual", {4, 4, 4, 4}, {80, 19}}, BildFall{"two", {2, 1}, {80, 19}},
        BildFall{"one", {7}, {80, 19}}, BildFall{"none", {}, {80, 19}},
        // As many values as the narrowest window has columns, the widest numbers there are.
        BildFall{"extremesInTheNarrowestWindow", extreme(72), {72, 16}},
        BildFall{"deepInAWideWindow", groessterVorn(101), {101, 16}}),
    testing::PrintToStringParamName());

} // namespace
