// The watched search: the same way as the plain one, and the counts, the trace lines and
// the observer's events all telling the same story.
#include "familie.h"
#include "labyrinth.h"
#include "weganzeige.h"

#include "common/testing/recorded_steps.h"
#include "common/testing/trace_record.h"

#include "common/console/frame.h"
#include "common/testing/capture.h"
#include "common/watch/player.h"
#include "common/watch/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace maze;

namespace {

// Writes down every event, in the trace's own words.
struct Mitschrift {
    long long aufrufe = 0;
    TraceRecord schritte;
    void aufruf() { ++aufrufe; }
    void betreten(std::int32_t x, std::int32_t y, std::int32_t) { schritte.add("betreten", y, x); }
    void freigegeben(std::int32_t x, std::int32_t y) { schritte.add("freigeben", y, x); }
};

struct Labyrinth {
    const char* name;
    std::int32_t zeilen;
    std::int32_t spalten;
    const char* zellen; // row after row
};

void PrintTo(const Labyrinth& l, std::ostream* os) {
    *os << l.name;
}

void laden(gitter& lab, const Labyrinth& l) {
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            lab[y][x] = l.zellen[y * l.spalten + x] - '0';
        }
    }
}

std::int32_t wegZellen(const gitter& lab, const Labyrinth& l) {
    std::int32_t zahl = 0;
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            zahl += lab[y][x] == weg ? 1 : 0;
        }
    }
    return zahl;
}

class WatchedWaySearch : public testing::TestWithParam<Labyrinth> {};

TEST_P(WatchedWaySearch, FindsThePlainSearchsWayAndCountsEveryStep) {
    const Labyrinth& l = GetParam();
    gitter ohne = {};
    gitter mit = {};
    gitter gezaehlt = {};
    laden(ohne, l);
    laden(mit, l);
    laden(gezaehlt, l);

    std::int32_t erwartet = -1;
    const std::string ausgabeOhne =
        printedBy([&] { erwartet = sucheWeg(ohne, l.spalten, l.zeilen, 0, 0); });
    Mitschrift mitschrift;
    std::int32_t ergebnis = -1;
    EXPECT_EQ(printedBy([&] { ergebnis = sucheWeg(mit, l.spalten, l.zeilen, 0, 0, mitschrift); }),
              ausgabeOhne);
    EXPECT_EQ(ergebnis, erwartet);
    EXPECT_EQ(std::memcmp(ohne, mit, sizeof(gitter)), 0);

    watch::plan spurUndZaehlung;
    spurUndZaehlung.trace = true;
    spurUndZaehlung.count = true;
    watch::run<wegSuche> suche(spurUndZaehlung, wegSuche{gezaehlt, l.spalten, l.zeilen});
    const std::string ausgabe = printedBy([&] {
        ergebnis = suche([&](auto& beobachter) {
            return sucheWeg(gezaehlt, l.spalten, l.zeilen, 0, 0, beobachter);
        });
    });
    EXPECT_EQ(ergebnis, erwartet);

    // The trace lines come before the find and its drawing.
    EXPECT_EQ(ausgabe, mitschrift.schritte.text() + ausgabeOhne);
    const wegStand& stand = suche.counted();
    EXPECT_EQ(stand.aufrufe, mitschrift.aufrufe);
    EXPECT_EQ(stand.aufrufe, mitschrift.schritte.count("betreten"));
    EXPECT_EQ(stand.freigegeben, mitschrift.schritte.count("freigeben"));
    EXPECT_EQ(stand.laenge, stand.aufrufe - stand.freigegeben);
    EXPECT_EQ(stand.laenge, erwartet == 1 ? wegZellen(gezaehlt, l) : 0);

    // Counting alone derives its figures instead of counting each step: the same figures.
    gitter nurGezaehlt = {};
    laden(nurGezaehlt, l);
    watch::plan zaehlung;
    zaehlung.count = true;
    watch::run<wegSuche> nurZaehlen(zaehlung, wegSuche{nurGezaehlt, l.spalten, l.zeilen});
    printedBy([&] {
        nurZaehlen([&](auto& beobachter) {
            return sucheWeg(nurGezaehlt, l.spalten, l.zeilen, 0, 0, beobachter);
        });
    });
    EXPECT_EQ(nurZaehlen.counted().aufrufe, stand.aufrufe);
    EXPECT_EQ(nurZaehlen.counted().freigegeben, stand.freigegeben);
    EXPECT_EQ(nurZaehlen.counted().laenge, stand.laenge);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, WatchedWaySearch,
    testing::Values(Labyrinth{"ThreeByThree", 3, 3, "010000110"},
                    Labyrinth{"DeadEndFirst", 3, 3, "000010110"},
                    Labyrinth{"Snake", 5, 4, "00001110000001110000"},
                    Labyrinth{"TwoByTwoFree", 2, 2, "0000"}, Labyrinth{"OneByOneWall", 1, 1, "1"},
                    Labyrinth{"ExitWalled", 3, 3, "000000001"},
                    Labyrinth{"OpenFiveByFiveExitCutOff", 5, 5, "0000000000000000000100010"}),
    testing::PrintToStringParamName());

// A run that writes down the counts of every look the observer takes during the search.
struct LookingRun {
    using stepType = wegZug;
    using countType = wegStand;
    static constexpr int callsPerLook = 4096;

    wegSuche beschreibung;
    std::vector<wegStand> blicke;

    const wegSuche& search() const { return beschreibung; }
    void look(const wegStand& stand) { blicke.push_back(stand); }
    void report(const wegZug&) {}
    void end(const wegStand&) {}
};

std::vector<wegStand> blickeDerSuche(bool schritte) {
    gitter lab = {};
    const familienLabyrinth l = baueFamilienLabyrinth(5, lab);
    LookingRun lauf{{lab, l.spalten, l.zeilen}, {}};
    printedBy([&] {
        if (schritte) {
            wegBeobachter<LookingRun, true> beobachter(lauf);
            sucheWeg(lab, l.spalten, l.zeilen, 0, 0, beobachter);
        } else {
            wegBeobachter<LookingRun, false> beobachter(lauf);
            sucheWeg(lab, l.spalten, l.zeilen, 0, 0, beobachter);
        }
    });
    return lauf.blicke;
}

// The progress line looks in the middle of the search, with the way half walked: what the
// counting observer derives there is what the observer of every step has counted.
TEST(WaySearchLooks, CountingAloneSeesWhatEveryStepCounted) {
    const std::vector<wegStand> gezaehlt = blickeDerSuche(true);
    const std::vector<wegStand> abgeleitet = blickeDerSuche(false);
    // 153760 calls, a look after every 4096.
    ASSERT_EQ(gezaehlt.size(), 37U);
    ASSERT_EQ(abgeleitet.size(), gezaehlt.size());
    for (std::size_t i = 0; i < gezaehlt.size(); ++i) {
        EXPECT_EQ(abgeleitet[i].aufrufe, 4096 * static_cast<long long>(i + 1)) << "look " << i;
        EXPECT_EQ(abgeleitet[i].aufrufe, gezaehlt[i].aufrufe) << "look " << i;
        EXPECT_EQ(abgeleitet[i].freigegeben, gezaehlt[i].freigegeben) << "look " << i;
        EXPECT_EQ(abgeleitet[i].laenge, gezaehlt[i].laenge) << "look " << i;
    }
}

// The figures the transcript of the maze with a dead end shows.
TEST(WatchedWaySearchFigures, DeadEndIsEnteredAndSetBackBeforeTheWayRight) {
    const Labyrinth l{"DeadEndFirst", 3, 3, "000010110"};
    gitter lab = {};
    laden(lab, l);
    Mitschrift mitschrift;
    std::int32_t ergebnis = 0;
    printedBy([&] { ergebnis = sucheWeg(lab, 3, 3, 0, 0, mitschrift); });
    ASSERT_EQ(ergebnis, 1);
    EXPECT_EQ(
        mitschrift.schritte.steps,
        (std::vector<std::string>{"betreten 1 1", "betreten 2 1", "freigeben 2 1", "betreten 1 2",
                                  "betreten 1 3", "betreten 2 3", "betreten 3 3"}));
}

TEST(WatchedWaySearchFigures, CountsPrintOneALineInTheirOwnWords) {
    wegStand stand;
    stand.aufrufe = 6;
    stand.freigegeben = 1;
    EXPECT_EQ(printedBy([&] {
                  zaehlungAusgeben(stand, 5, 2, nullptr);
                  zaehlungAusgeben(wegStand{}, 0, 0, "Ohne Suche.");
              }),
              "Aufrufe von sucheWeg: 6\nFelder freigegeben: 1\nLaenge des Weges: 5\n"
              "Zeit der Suche: 2 ms\n"
              "Aufrufe von sucheWeg: 0\nFelder freigegeben: 0\nLaenge des Weges: 0\n"
              "Zeit der Suche: 0 ms\nOhne Suche.\n");
}

// ---- The picture: each explanation against the state it explains -----------------------

// The search's order of directions, as the panel names them.
constexpr std::int32_t nachX[] = {0, 1, 0, -1};
constexpr std::int32_t nachY[] = {1, 0, -1, 0};
const char* const richtung[] = {"unten", "rechts", "oben", "links"};

std::string ortText(std::int32_t x, std::int32_t y) {
    return "Zeile " + std::to_string(y + 1) + ", Spalte " + std::to_string(x + 1);
}

// The panel beside the maze, line by line: it starts after the two blanks, the frame, the
// cells and the two blanks before it.
std::vector<std::string> panelZeilen(const console::frame& bild, std::int32_t n) {
    std::vector<std::string> zeilen;
    const std::size_t anfang = static_cast<std::size_t>(6 + n);
    for (int row = 0; row < bild.rows(); ++row) {
        const std::string text = bild.text(row);
        zeilen.push_back(text.size() > anfang ? text.substr(anfang) : "");
    }
    return zeilen;
}

// The cells as drawn, one string a row.
std::vector<std::string> zellen(const console::frame& bild, std::int32_t n, std::int32_t m) {
    std::vector<std::string> zeilen;
    for (std::int32_t y = 0; y < m; ++y) {
        zeilen.push_back(bild.text(y + 1).substr(3, static_cast<std::size_t>(n)));
    }
    return zeilen;
}

// The panel read back: the step, its reason as one text, the strip, the code lines marked
// with '>' and with '*'.
struct Panel {
    std::string schritt;
    std::string grund;
    std::string streifen;
    std::set<int> markiert;
    std::set<int> grundZeilen;
    std::vector<std::string> zeilen;
};

Panel lesen(const console::frame& bild, std::int32_t n) {
    Panel p;
    p.zeilen = panelZeilen(bild, n);
    p.schritt = p.zeilen.at(0);
    std::size_t i = 1;
    for (; i < p.zeilen.size() && p.zeilen[i].rfind("Tiefe ", 0) != 0; ++i) {
        if (p.zeilen[i].rfind("  ", 0) == 0 && p.zeilen[i].size() > 2) {
            p.grund += (p.grund.empty() ? "" : " ") + p.zeilen[i].substr(2);
        }
    }
    p.streifen = i < p.zeilen.size() ? p.zeilen[i] : "";
    std::size_t code = i;
    while (code < p.zeilen.size() && p.zeilen[code].find("sucheWeg(Feld):") == std::string::npos) {
        ++code;
    }
    for (std::size_t z = code; z < p.zeilen.size(); ++z) {
        if (p.zeilen[z].rfind("> ", 0) == 0) {
            p.markiert.insert(static_cast<int>(z - code));
        }
        if (p.zeilen[z].rfind("* ", 0) == 0) {
            p.grundZeilen.insert(static_cast<int>(z - code));
        }
    }
    return p;
}

std::string zeilenText(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) {
        text += z + "\n";
    }
    return text;
}

// The mark of one cell of the search's grid, as the picture should show it.
char zeichen(std::int32_t wert) {
    return wert == weg    ? 'o'
           : wert == frei ? '.'
           : wert == wand ? '#'
                          : static_cast<char>('0' + wert);
}

// The pseudo-code's lines: 0 the call, 1 betreten, 2 Ausgang, 3 the loop, 4 the call of a
// neighbour, 5 freigeben, 6 kein Weg. Each step marks the line it runs and the line that led
// to it: a cell is entered by its caller's call, freed once its own loop is done.
const std::set<int> anfangZeilen = {0};
const std::set<int> betretenZeilen = {1};
const std::set<int> aufrufZeile = {4};
const std::set<int> freigabeZeilen = {5};
const std::set<int> schleifenZeile = {3};

// One step as the picture showed it, and what the search's grid and recursion, kept by the
// test apart from the picture, say it should have shown.
struct Befund {
    long long schritt;
    Panel panel;
    std::vector<std::string> zellen;
    std::vector<std::string> erwarteteZellen;
    std::string erwarteterSchritt;
    std::string erwarteterGrund; // the whole reason, or how it starts (`grundAnfang`)
    bool grundAnfang;
    bool wiederBetreten; // the note on a cell entered again belongs here
    bool ausgang;
    std::set<int> erwarteteZeilen;
    std::set<int> erwarteteGruende;
    std::vector<std::string> stapel; // the open calls, "(zeile,spalte)", outermost first
    std::string laenge;
};

// Runs beside the search as its observer: the picture follows each step, and each frame is
// written down with what the test expects of it. The checks come after the search, whose
// output is captured, so that their messages can be seen.
struct Pruefer {
    struct Aufruf {
        std::int32_t x;
        std::int32_t y;
        bool versucht[4];
    };

    gitter& lab;
    std::int32_t n;
    std::int32_t m;
    wegBild bild;
    wegStand stand;
    std::vector<Aufruf> stapel;
    std::set<std::int32_t> betretenBisher;
    bool wiederGesagt = false;
    long long schritt = 0;
    std::vector<wegZug> zuege;
    Panel anfang; // the picture before the first step
    std::vector<Befund> befunde;
    std::vector<std::string> frames; // the frame of each step, from step 0
    std::vector<std::string> fehler; // what the recursion did that no picture can explain

    Pruefer(gitter& l, std::int32_t spalten, std::int32_t zeilen)
        : lab(l), n(spalten), m(zeilen), bild(l, spalten, zeilen) {
        console::frame f;
        bild.draw(f, {0, 0, false, {0, 0}}, nullptr);
        anfang = lesen(f, n);
        frames.push_back(zeilenText(anfang.zeilen) + zeilenText(zellen(f, n, m)));
    }

    // The cells as they should be drawn now, the step's own cell marked.
    std::vector<std::string> erwarteteZellen(std::int32_t x, std::int32_t y, char marke) const {
        std::vector<std::string> zeilen;
        for (std::int32_t r = 0; r < m; ++r) {
            std::string zeile;
            for (std::int32_t c = 0; c < n; ++c) {
                zeile += r == y && c == x ? marke : zeichen(lab[r][c]);
            }
            zeilen.push_back(zeile);
        }
        return zeilen;
    }

    void zeigen(const wegZug& zug, Befund befund, char marke) {
        ++schritt;
        zuege.push_back(zug);
        bild.forward(zug);
        console::frame f;
        bild.draw(f, {schritt, schritt, false, {0, 0}}, &zuege.back());
        befund.schritt = schritt;
        befund.panel = lesen(f, n);
        befund.zellen = zellen(f, n, m);
        befund.erwarteteZellen = erwarteteZellen(zug.x, zug.y, marke);
        for (const Aufruf& a : stapel) {
            befund.stapel.push_back("(" + std::to_string(a.y + 1) + "," + std::to_string(a.x + 1) +
                                    ")");
        }
        befund.laenge = "Laenge des Weges: " + std::to_string(stand.laenge);
        frames.push_back(zeilenText(befund.panel.zeilen) + zeilenText(befund.zellen));
        befunde.push_back(std::move(befund));
    }

    void aufruf() { ++stand.aufrufe; }

    // What the call's neighbour in direction r is for the search, as the recursion went:
    // called and failed, or passed over for what the search's grid holds there.
    std::string nachbar(const Aufruf& a, int r) {
        const std::int32_t nx = a.x + nachX[r];
        const std::int32_t ny = a.y + nachY[r];
        if (nx < 0 || nx >= n || ny < 0 || ny >= m) {
            return "Rand";
        }
        if (a.versucht[r]) {
            return "ohne Erfolg versucht";
        }
        if (lab[ny][nx] == weg) {
            return "auf dem Weg";
        }
        if (lab[ny][nx] == wand) {
            return "Wand";
        }
        if (lab[ny][nx] == frei) {
            fehler.push_back("a free neighbour the search did not try: " + ortText(nx, ny));
            return "";
        }
        return "Wand (" + std::to_string(lab[ny][nx]) + ")";
    }

    void betreten(std::int32_t x, std::int32_t y, std::int32_t vorher) {
        ++stand.laenge;
        Befund befund{};
        befund.grundAnfang = true;
        if (stapel.empty()) {
            befund.erwarteterGrund = vorher == frei
                                         ? "Der Start."
                                         : "Der Start hielt eine Wand (" + std::to_string(vorher) +
                                               "): die Suche betritt ihn, was er auch enthaelt.";
            befund.erwarteteZeilen = betretenZeilen;
        } else {
            Aufruf& oben = stapel.back();
            int r = 0;
            while (r < 4 && (oben.x + nachX[r] != x || oben.y + nachY[r] != y)) {
                ++r;
            }
            if (r == 4) {
                fehler.push_back("entered a cell that is no neighbour: " + ortText(x, y));
                r = 0;
            }
            // The directions before this one were each tried or passed over; those after it
            // are still to come.
            befund.erwarteterGrund = "Von " + ortText(oben.x, oben.y) + " nach " + richtung[r];
            if (r == 0) {
                befund.erwarteterGrund += ", der ersten Richtung.";
            } else {
                befund.erwarteterGrund += ". Davor: ";
                for (int vorher = 0; vorher < r; ++vorher) {
                    befund.erwarteterGrund += (vorher == 0 ? "" : ", ") +
                                              std::string(richtung[vorher]) + " " +
                                              nachbar(oben, vorher);
                }
                befund.erwarteterGrund += ".";
            }
            const std::vector<std::string> danach(richtung + r + 1, richtung + 4);
            befund.erwarteterGrund +=
                danach.empty()       ? " Links ist die letzte Richtung."
                : danach.size() == 1 ? " Danach kommt noch " + danach[0] + "."
                : danach.size() == 2 ? " Danach kommen noch " + danach[0] + ", " + danach[1] + "."
                                     : " Danach kommen noch rechts, oben, links.";
            oben.versucht[r] = true;
            befund.erwarteteZeilen = betretenZeilen;
            befund.erwarteteGruende = aufrufZeile;
        }
        stapel.push_back({x, y, {false, false, false, false}});
        const bool wieder = betretenBisher.count(y * n + x) > 0;
        betretenBisher.insert(y * n + x);
        befund.wiederBetreten = wieder && !wiederGesagt;
        wiederGesagt = wiederGesagt || wieder;
        befund.ausgang = x == n - 1 && y == m - 1;
        befund.erwarteterSchritt = "Feld betreten: " + ortText(x, y);
        zeigen({true, x, y, vorher, stand}, std::move(befund), '@');
    }

    void freigegeben(std::int32_t x, std::int32_t y) {
        ++stand.freigegeben;
        --stand.laenge;
        const Aufruf fertig = stapel.back();
        stapel.pop_back();
        if (fertig.x != x || fertig.y != y) {
            fehler.push_back("freed a cell that is not the innermost call: " + ortText(x, y));
        }
        // Each direction as the recursion went.
        Befund befund{};
        for (int r = 0; r < 4; ++r) {
            befund.erwarteterGrund += (r == 0 ? "" : ", ") +
                                      std::string(r == 0 ? "Unten" : richtung[r]) + " " +
                                      nachbar(fertig, r);
        }
        befund.erwarteterGrund += stapel.empty()
                                      ? ". Auch vom Start aus fuehrt kein Weg zum Ausgang."
                                      : ". Kein Weg von hier: zurueck zu " +
                                            ortText(stapel.back().x, stapel.back().y) + ".";
        befund.erwarteteZeilen = freigabeZeilen;
        befund.erwarteteGruende = schleifenZeile;
        befund.erwarteterSchritt = "Feld freigegeben: " + ortText(x, y);
        zeigen({false, x, y, frei, stand}, std::move(befund), 'x');
    }
};

void pruefen(const Befund& b) {
    SCOPED_TRACE("step " + std::to_string(b.schritt));
    const Panel& p = b.panel;
    EXPECT_EQ(b.zellen, b.erwarteteZellen);
    EXPECT_EQ(p.schritt, b.erwarteterSchritt);
    // The whole reason, none of it cut off by the panel's lines.
    if (b.grundAnfang) {
        EXPECT_EQ(p.grund,
                  b.erwarteterGrund + (b.ausgang          ? " Das ist der Ausgang: gefunden."
                                       : b.wiederBetreten ? " Schon einmal freigegeben: die Suche "
                                                            "merkt sich keine Felder ohne Erfolg."
                                                          : ""));
    } else {
        EXPECT_EQ(p.grund, b.erwarteterGrund);
    }
    EXPECT_EQ(p.grund.find("Schon einmal freigegeben: die Suche merkt sich keine Felder ohne "
                           "Erfolg.") != std::string::npos,
              b.wiederBetreten)
        << p.grund;
    EXPECT_EQ(p.grund.find("Das ist der Ausgang: gefunden.") != std::string::npos, b.ausgang)
        << p.grund;
    EXPECT_EQ(p.markiert, b.erwarteteZeilen);
    EXPECT_EQ(p.grundZeilen, b.erwarteteGruende);
    EXPECT_NE(std::find(p.zeilen.begin(), p.zeilen.end(), b.laenge), p.zeilen.end());

    // The strip: the depth, then the innermost calls in their order, as many as the line
    // holds, after "..." when some are left out.
    if (b.stapel.empty()) {
        EXPECT_EQ(p.streifen, "Tiefe 0: kein Aufruf offen");
        return;
    }
    const std::string tiefe = "Tiefe " + std::to_string(b.stapel.size()) + ": ";
    ASSERT_EQ(p.streifen.rfind(tiefe, 0), 0U) << p.streifen;
    EXPECT_LE(p.streifen.size(), 48U) << p.streifen;
    std::vector<std::string> gezeigt;
    const std::string rest = p.streifen.substr(tiefe.size());
    for (std::size_t anfang = 0; anfang <= rest.size();) {
        const std::size_t ende = std::min(rest.find(" > ", anfang), rest.size());
        gezeigt.push_back(rest.substr(anfang, ende - anfang));
        anfang = ende + 3;
    }
    const bool gekuerzt = gezeigt.front() == "...";
    if (gekuerzt) {
        gezeigt.erase(gezeigt.begin());
    }
    ASSERT_LE(gezeigt.size(), b.stapel.size()) << p.streifen;
    EXPECT_EQ(gezeigt, std::vector<std::string>(b.stapel.end() - static_cast<long>(gezeigt.size()),
                                                b.stapel.end()))
        << p.streifen;
    EXPECT_EQ(gekuerzt, gezeigt.size() < b.stapel.size()) << p.streifen;
    if (gekuerzt) {
        // One call more would not have fitted.
        const std::string& naechster = b.stapel[b.stapel.size() - gezeigt.size() - 1];
        const bool alle = gezeigt.size() + 1 == b.stapel.size();
        EXPECT_GT(p.streifen.size() + naechster.size() + 3 - (alle ? 4 : 0), 48U) << p.streifen;
    }
}

// A maze, and what it must show at least once: freed cells, a cell entered again.
struct BildFall {
    Labyrinth labyrinth;
    bool freigaben;
    bool wieder;
};

void PrintTo(const BildFall& f, std::ostream* os) {
    *os << f.labyrinth.name;
}

class WegBild : public testing::TestWithParam<BildFall> {};

TEST_P(WegBild, ExplainsEveryStepAsTheSearchsGridAndRecursionStand) {
    const Labyrinth& l = GetParam().labyrinth;
    gitter lab = {};
    laden(lab, l);
    Pruefer pruefer(lab, l.spalten, l.zeilen);
    std::int32_t ergebnis = 0;
    printedBy([&] { ergebnis = sucheWeg(lab, l.spalten, l.zeilen, 0, 0, pruefer); });
    EXPECT_EQ(pruefer.fehler, std::vector<std::string>{});
    const Panel& vorher = pruefer.anfang;
    EXPECT_EQ(vorher.schritt, "Noch kein Feld betreten");
    EXPECT_EQ(vorher.grund, "Die Suche beginnt am Start, " + ortText(0, 0) +
                                ", und sucht den Ausgang, " + ortText(l.spalten - 1, l.zeilen - 1) +
                                ".");
    EXPECT_EQ(vorher.markiert, anfangZeilen);
    EXPECT_EQ(vorher.streifen, "Tiefe 0: kein Aufruf offen");
    int freigaben = 0;
    int wieder = 0;
    for (const Befund& b : pruefer.befunde) {
        pruefen(b);
        freigaben += b.erwarteterSchritt.rfind("Feld freigegeben", 0) == 0 ? 1 : 0;
        wieder += b.wiederBetreten ? 1 : 0;
    }
    EXPECT_EQ(freigaben > 0, GetParam().freigaben);
    EXPECT_EQ(wieder, GetParam().wieder ? 1 : 0);

    // The end is a step of its own after the last, with the counts at the end.
    const long long schritte = pruefer.schritt;
    const wegZug endeZug = wegSuche{lab, l.spalten, l.zeilen}.endStep(pruefer.stand);
    pruefer.bild.forward(endeZug);
    console::frame ende;
    pruefer.bild.draw(ende, {schritte + 1, schritte + 1, true, {0, 0}}, &endeZug);
    const Panel p = lesen(ende, l.spalten);
    EXPECT_NE(std::find(p.zeilen.begin(), p.zeilen.end(),
                        "Aufrufe von sucheWeg: " + std::to_string(pruefer.stand.aufrufe)),
              p.zeilen.end());
    if (ergebnis == 1) {
        EXPECT_EQ(p.schritt,
                  "Erfolg: der Weg ist " + std::to_string(wegZellen(lab, l)) + " Felder lang");
        // The exit's own call finds it.
        EXPECT_EQ(p.markiert, std::set<int>{2});
        EXPECT_EQ(p.grundZeilen, std::set<int>{});
    } else {
        EXPECT_EQ(p.schritt, "Kein Weg: vom Start aus ist alles versucht");
        EXPECT_EQ(p.markiert, std::set<int>{6});
        EXPECT_EQ(p.grundZeilen, schleifenZeile);
    }
    // No cell is the step's at the end: the grid as the search left it.
    std::vector<std::string> zeilen;
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        std::string zeile;
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            zeile += zeichen(lab[y][x]);
        }
        zeilen.push_back(zeile);
    }
    EXPECT_EQ(zellen(ende, l.spalten, l.zeilen), zeilen);

    // Back step by step to the start: each frame as it was the first time, the last step's
    // and the start cell's wall or digit included.
    pruefer.bild.back(endeZug);
    console::frame letzter;
    pruefer.bild.draw(letzter, {schritte, schritte + 1, true, {0, 0}}, &pruefer.zuege.back());
    EXPECT_EQ(zeilenText(lesen(letzter, l.spalten).zeilen) +
                  zeilenText(zellen(letzter, l.spalten, l.zeilen)),
              pruefer.frames.back())
        << "back at the last step";
    for (long long s = schritte; s > 0; --s) {
        pruefer.bild.back(pruefer.zuege[static_cast<std::size_t>(s - 1)]);
        console::frame f;
        pruefer.bild.draw(f, {s - 1, schritte, true, {0, 0}},
                          s > 1 ? &pruefer.zuege[static_cast<std::size_t>(s - 2)] : nullptr);
        ASSERT_EQ(zeilenText(lesen(f, l.spalten).zeilen) +
                      zeilenText(zellen(f, l.spalten, l.zeilen)),
                  pruefer.frames[static_cast<std::size_t>(s - 1)])
            << "back at step " << s - 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, WegBild,
    testing::Values(BildFall{{"DeadEndFirst", 3, 3, "000010110"}, true, false},
                    BildFall{{"EnteredAgain", 4, 4, "0000100000100010"}, true, true},
                    BildFall{{"Snake", 5, 4, "00001110000001110000"}, false, false},
                    BildFall{{"OneByOne", 1, 1, "0"}, false, false},
                    BildFall{{"WalledStart", 2, 3, "100000"}, false, false},
                    BildFall{{"DigitStartAndDigits", 3, 3, "500030900"}, true, false},
                    BildFall{{"ExitWalled", 3, 3, "000000001"}, true, true},
                    BildFall{{"WalledStartNoWay", 2, 2, "1101"}, true, false},
                    BildFall{{"Sample", 11, 21,
                              "000100010000000000000110101010111011111110000101010001010000010"
                              "011101011101110111010010001000101000100010011101110101011101110"
                              "000100010100000100010110101010101111111010000101010101000000010"
                              "011111010111011111110000000010000010000000"},
                             true,
                             false}),
    testing::PrintToStringParamName());

// The room of the family's maze of side 4 is walked through every path: many cells are
// entered again, and the note comes once, at the first.
TEST(WegBildFamily, SaysOnceWhyACellIsEnteredAgain) {
    gitter lab = {};
    const familienLabyrinth l = baueFamilienLabyrinth(4, lab);
    Pruefer pruefer(lab, l.spalten, l.zeilen);
    printedBy([&] { sucheWeg(lab, l.spalten, l.zeilen, 0, 0, pruefer); });
    EXPECT_EQ(pruefer.fehler, std::vector<std::string>{});
    int wieder = 0;
    int notes = 0;
    for (const Befund& b : pruefer.befunde) {
        wieder += b.wiederBetreten ? 1 : 0;
        notes += b.panel.grund.find("Schon einmal freigegeben") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(wieder, 1);
    EXPECT_EQ(notes, 1);
}

// With memory, a cell left is drawn as remembered and said so, never entered again, and
// going back over every step brings the maze back as it began.
TEST(WegBildMerken, DrawsEachCellLeftAsRememberedAndGoesBackToTheStart) {
    for (std::int32_t k = 1; k <= 4; ++k) {
        SCOPED_TRACE("k = " + std::to_string(k));
        gitter lab = {};
        const familienLabyrinth l = baueFamilienLabyrinth(k, lab);
        wegBild bild(lab, l.spalten, l.zeilen, wegVariante::merken);
        console::frame vorher;
        bild.draw(vorher, {0, 0, false, {0, 0}}, nullptr);
        std::int32_t gefunden = 0;
        const std::vector<wegZug> zuege = recordedSteps(
            wegSuche{lab, l.spalten, l.zeilen, wegVariante::merken}, [&](auto& beobachter) {
                gefunden =
                    sucheWeg(wegVariante::merken, lab, l.spalten, l.zeilen, 0, 0, beobachter);
            });
        ASSERT_EQ(gefunden, 1);
        std::set<std::int32_t> betreten;
        std::set<std::int32_t> gemerkteZellen;
        long long schritt = 0;
        for (const wegZug& zug : zuege) {
            const std::int32_t zelle = zug.y * maxBoardSize + zug.x;
            ++schritt;
            bild.forward(zug);
            console::frame f;
            bild.draw(f, {schritt, schritt, false, {0, 0}}, &zug);
            const Panel p = lesen(f, l.spalten);
            if (zug.betreten) {
                EXPECT_TRUE(betreten.insert(zelle).second) << ortText(zug.x, zug.y);
                EXPECT_EQ(p.schritt, "Feld betreten: " + ortText(zug.x, zug.y));
            } else {
                EXPECT_TRUE(zug.gemerkt);
                gemerkteZellen.insert(zelle);
                EXPECT_EQ(p.schritt, "Feld gemerkt: " + ortText(zug.x, zug.y));
            }
            // Every cell remembered before this step stands as x in light grey.
            for (const std::int32_t g : gemerkteZellen) {
                const std::int32_t x = g % maxBoardSize;
                const std::int32_t y = g / maxBoardSize;
                EXPECT_EQ(
                    zellen(f, l.spalten,
                           l.zeilen)[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)],
                    'x');
            }
        }
        // The family's maze: each free cell entered once.
        EXPECT_EQ(static_cast<std::int32_t>(betreten.size()), (k + 1) * (k + 1) + 4);
        for (auto zug = zuege.rbegin(); zug != zuege.rend(); ++zug) {
            bild.back(*zug);
        }
        console::frame zurueck;
        bild.draw(zurueck, {0, schritt, false, {0, 0}}, nullptr);
        EXPECT_EQ(zellen(zurueck, l.spalten, l.zeilen), zellen(vorher, l.spalten, l.zeilen));
    }
}

// Every mark the picture draws, in any maze, is named in the legend, and the legend fits the
// narrowest window the player allows.
TEST(WegBildLegend, NamesEveryMarkDrawnAndFitsTheNarrowestWindow) {
    for (const Labyrinth& l :
         {Labyrinth{"Plain", 3, 3, "000010110"}, Labyrinth{"Digits", 3, 3, "500003900"}}) {
        gitter lab = {};
        laden(lab, l);
        wegBild bild(lab, l.spalten, l.zeilen);
        std::set<char> gezeichnet;
        struct Zeichner {
            wegBild& bild;
            std::set<char>& gezeichnet;
            std::int32_t n;
            std::int32_t m;
            long long schritt = 0;
            void aufruf() {}
            void zeige(const wegZug& zug) {
                bild.forward(zug);
                console::frame f;
                ++schritt;
                bild.draw(f, {schritt, schritt, false, {0, 0}}, &zug);
                for (const std::string& zeile : zellen(f, n, m)) {
                    gezeichnet.insert(zeile.begin(), zeile.end());
                }
            }
            void betreten(std::int32_t x, std::int32_t y, std::int32_t v) {
                zeige({true, x, y, v, {}});
            }
            void freigegeben(std::int32_t x, std::int32_t y) { zeige({false, x, y, frei, {}}); }
        } zeichner{bild, gezeichnet, l.spalten, l.zeilen};
        console::frame anfang;
        bild.draw(anfang, {0, 0, false, {0, 0}}, nullptr);
        for (const std::string& zeile : zellen(anfang, l.spalten, l.zeilen)) {
            gezeichnet.insert(zeile.begin(), zeile.end());
        }
        printedBy([&] { sucheWeg(lab, l.spalten, l.zeilen, 0, 0, zeichner); });

        const std::string legende = bild.legend();
        EXPECT_LE(static_cast<int>(legende.size()), watch::playerCore::ownColumns) << legende;
        for (const char c : gezeichnet) {
            const bool ziffer = c >= '2' && c <= '9';
            const std::string marke = ziffer ? "2-9 " : std::string(1, c) + " ";
            EXPECT_TRUE(legende.rfind(marke, 0) == 0 ||
                        legende.find(", " + marke) != std::string::npos ||
                        legende.find(" " + marke) != std::string::npos)
                << l.name << ": '" << c << "' not in " << legende;
        }
        // And no mark that is not drawn: the digits only where the maze has them.
        const bool ziffern = std::any_of(gezeichnet.begin(), gezeichnet.end(),
                                         [](char c) { return c >= '2' && c <= '9'; });
        EXPECT_EQ(legende.find("2-9") != std::string::npos, ziffern) << l.name << ": " << legende;
        // The way and a free cell differ in shape, not only in colour.
        EXPECT_TRUE(gezeichnet.count('o') > 0 && gezeichnet.count('.') > 0) << l.name;
        EXPECT_EQ(gezeichnet.count('0'), 0U) << l.name;
    }
}

// The picture fits the sizes it names, with the panel beside the maze and under it.
TEST(WegBildSizes, EveryFrameFillsTheRowsOfItsLayoutAndFitsItsColumns) {
    gitter lab = {};
    const Labyrinth l{"EnteredAgain", 4, 4, "0000100000100010"};
    laden(lab, l);
    wegBild bild(lab, l.spalten, l.zeilen);
    const std::vector<console::windowSize> groessen = bild.sizes();
    ASSERT_EQ(groessen.size(), 2U);
    struct Messer {
        wegBild& bild;
        const std::vector<console::windowSize>& groessen;
        long long schritt = 0;
        void aufruf() {}
        void zeige(const wegZug& zug) {
            bild.forward(zug);
            ++schritt;
            for (const console::windowSize& g : groessen) {
                for (const bool ende : {false, true}) {
                    console::frame f;
                    bild.draw(f, {schritt, schritt, ende, g}, &zug);
                    EXPECT_LE(f.columns(), g.columns) << "step " << schritt;
                    // Every row the size names is drawn: a window one row smaller is too small.
                    EXPECT_EQ(f.rows(), g.rows) << "step " << schritt;
                }
            }
        }
        void betreten(std::int32_t x, std::int32_t y, std::int32_t v) {
            zeige({true, x, y, v, {}});
        }
        void freigegeben(std::int32_t x, std::int32_t y) { zeige({false, x, y, frei, {}}); }
    } messer{bild, groessen};
    printedBy([&] { sucheWeg(lab, l.spalten, l.zeilen, 0, 0, messer); });
    EXPECT_GT(messer.schritt, 0);
}

} // namespace
