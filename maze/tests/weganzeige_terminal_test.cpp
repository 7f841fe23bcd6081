// The way search as a picture on a pseudo-terminal, and the progress line of a long search.
#include "common/testing/picture_wait.h"
#include "common/testing/scratch.h"
#include "common/testing/screen_model.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The kit's scratch folder, holding labyrint.def.
class Ordner : public ScratchDirectory {
  public:
    explicit Ordner(const std::string& labyrinth) { write("labyrint.def", labyrinth); }
    std::string pfad() const { return path().string(); }
};

// Runs maze in the folder on a terminal of 100 x 30 (or `fenster`) without colours;
// standard error goes to `fehlerDatei` when one is named.
TerminalChild maze(const ScratchDirectory& ordner, std::vector<std::string> argumente,
                   const std::string& fehlerDatei = "", WindowSize fenster = {100, 30}) {
    return TerminalChild(Program{MAZE_PROGRAM,
                                 std::move(argumente),
                                 ordner.path().string(),
                                 {"NO_COLOR=1", "CLICOLOR_FORCE"},
                                 fehlerDatei},
                         fenster);
}

void sucheBeginnen(TerminalChild& kind, const std::string& groesse) {
    kind.readUntil("(zeile,spalte)");
    kind.type(groesse + "\n");
    kind.readUntil("Suche mit Enter beginnen");
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("\n");
}

// q closes the picture; the way is printed and the final key ends the program.
void bildSchliessenUndEnden(TerminalChild& kind) {
    kind.type("q");
    kind.readUntil("Weg gefunden");
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
}

// The maze rows of a picture, frame bars included.
std::vector<std::string> gitterZeilen(const std::string& bild, std::size_t breite) {
    std::vector<std::string> zeilen;
    std::istringstream text(bild);
    for (std::string zeile; std::getline(text, zeile);) {
        if (zeile.rfind("  |", 0) == 0) {
            zeilen.push_back(zeile.substr(2, breite + 2));
        }
    }
    return zeilen;
}

// The dead end below the start is tried first, then the way along the top.
const char* const sackgasse = "000\n010\n110\n";

TEST(MazePicture, StepsOneByOneIntoTheDeadEndAndOut) {
    ScratchDirectory ordner;
    ordner.write("labyrint.def", sackgasse);
    TerminalChild kind = maze(ordner, {"--schritt"});
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, "3 3");
    std::string bild = lastScreenText(kind.readUntil("Schritt 0 von 0"));
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|...|", "|.#.|", "|##.|"}));
    kind.type("n");
    bild = nextPicture(kind, "Schritt 1 von 1");
    EXPECT_NE(bild.find("Feld betreten: Zeile 1, Spalte 1"), std::string::npos) << bild;
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|@..|", "|.#.|", "|##.|"}));
    kind.type("n");
    bild = nextPicture(kind, "Schritt 2 von 2");
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|o..|", "|@#.|", "|##.|"}));
    EXPECT_NE(bild.find("Laenge des Weges: 2"), std::string::npos) << bild;
    kind.type("n");
    bild = nextPicture(kind, "Schritt 3 von 3");
    EXPECT_NE(bild.find("Feld freigegeben: Zeile 2, Spalte 1"), std::string::npos) << bild;
    EXPECT_NE(bild.find("> "
                        "  Feld freigeben"),
              std::string::npos)
        << bild;
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|o..|", "|x#.|", "|##.|"}));
    kind.type("b");
    bild = nextPicture(kind, "Schritt 2 von 3");
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|o..|", "|@#.|", "|##.|"}));
    kind.type("q");
    const std::string ausgabe = kind.readUntil("|11o|");
    EXPECT_NE(ausgabe.find("\t\tWeg gefunden:\r\n", ausgabe.rfind("\x1b[?1049l")),
              std::string::npos);
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
    EXPECT_TRUE(echoAndLinesOn(kind.settings()));
}

// A search that cannot end by itself: the room of 10 x 10 cells beside the way, as in
// member k = 10 of the series' family, is tried path by path before the way, and it has
// more than 4 * 10^19 paths from corner to corner alone.
const char* const endloseSuche = "000000000000\n011111111110\n000000000010\n000000000010\n"
                                 "000000000010\n000000000010\n000000000010\n000000000010\n"
                                 "000000000010\n000000000010\n000000000010\n000000000010\n"
                                 "111111111110\n";
const char* const endloseGroesse = "13 12";

// The seconds of every progress line in the output, in their order.
std::vector<long long> fortschrittSekunden(const std::string& ausgabe) {
    const std::regex zeile("Suche laeuft seit ([0-9]+) s");
    std::vector<long long> sekunden;
    for (auto it = std::sregex_iterator(ausgabe.begin(), ausgabe.end(), zeile);
         it != std::sregex_iterator(); ++it) {
        sekunden.push_back(std::stoll((*it)[1]));
    }
    return sekunden;
}

// Ctrl-C ends the search; the line goes with the program, and the terminal is as before.
void mitStrgCBeenden(TerminalChild& kind) {
    kind.type("\x03");
    const int status = kind.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_TRUE(echoAndLinesOn(kind.settings()));
}

TEST(MazeProgressLine, ShowsALongSearchOnStandardErrorAndErasesIt) {
    Ordner ordner(endloseSuche);
    TerminalChild kind = maze(ordner, {});
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, endloseGroesse);
    // The line of the first second, and the next one after it.
    std::string ausgabe = kind.readUntilTrue(
        [](const std::string& text) { return fortschrittSekunden(text).size() >= 2; });
    const std::size_t zeile = ausgabe.rfind("\rSuche laeuft seit ");
    ASSERT_NE(zeile, std::string::npos) << ausgabe;
    EXPECT_GE(fortschrittSekunden(ausgabe).front(), 1);
    const std::size_t ende = ausgabe.find(" - Strg+C bricht ab", zeile);
    ASSERT_NE(ende, std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find(" Aufrufe von sucheWeg, Weg ", zeile), std::string::npos);
    mitStrgCBeenden(kind);
    // After the last line (with blanks over the end of a longer one before): carriage
    // return, blanks over all of it, carriage return; and nothing of it is left.
    ausgabe = kind.readRest();
    const std::size_t letzte = ausgabe.rfind("\rSuche laeuft seit ");
    const std::size_t laenge = ausgabe.find('\r', letzte + 1) - letzte - 1;
    EXPECT_EQ(ausgabe.substr(letzte + 1 + laenge, laenge + 2),
              "\r" + std::string(laenge, ' ') + "\r")
        << ausgabe.substr(letzte);
    ScreenModel schirm(100, 30);
    schirm.feed(ausgabe);
    EXPECT_EQ(schirm.text().find("Suche laeuft"), std::string::npos) << schirm.text();
}

TEST(MazeProgressLine, StaysAwayWhenStandardErrorIsRedirected) {
    Ordner ordner(endloseSuche);
    const std::string fehler = (ordner.path() / "fehler.txt").string();
    TerminalChild kind = maze(ordner, {}, fehler);
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, endloseGroesse);
    // Two seconds of the search's own work are more than the quiet second: the line would
    // have come by then.
    ASSERT_TRUE(kind.waitForCpuTime(std::chrono::seconds(2)));
    mitStrgCBeenden(kind);
    EXPECT_EQ(kind.readRest().find("Suche laeuft"), std::string::npos);
    EXPECT_EQ(ordner.read("fehler.txt"), "");
}

// ---- The end, the jump key, going back ------------------------------------------------

// The picture's line that starts with `anfang`, or empty.
std::string zeileMit(const std::string& bild, const std::string& anfang) {
    std::istringstream text(bild);
    for (std::string zeile; std::getline(text, zeile);) {
        const std::size_t wo = zeile.find(anfang);
        if (wo != std::string::npos) {
            return zeile.substr(wo);
        }
    }
    return "";
}

TEST(MazePicture, KeepsTheEndUntilEnterAndStepsBackFromIt) {
    Ordner ordner(sackgasse);
    TerminalChild kind = maze(ordner, {"--zeigen", "--tempo=0"});
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, "3 3");
    std::string ausgabe = kind.readUntil("zu Ende");
    std::string bild = lastScreenText(ausgabe);
    EXPECT_EQ(zeileMit(bild, "Schritt "), "Schritt 8 von 8, zu Ende, ohne Pause") << bild;
    EXPECT_EQ(zeileMit(bild, "Erfolg"), "Erfolg: der Weg ist 5 Felder lang") << bild;
    EXPECT_NE(bild.find(">   wenn Feld = Ausgang: gefunden"), std::string::npos) << bild;
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|ooo|", "|.#o|", "|##o|"}));
    // The end stays, waiting for a key, and the way is printed only once it is closed.
    ASSERT_TRUE(kind.waitForIdle());
    EXPECT_EQ(kind.readFor(0ms).find("Weg gefunden"), std::string::npos);

    // The end has a step of its own: b shows the last step of the search, the exit entered.
    kind.type("b");
    bild = nextPicture(kind, "Schritt 7 von 8");
    EXPECT_EQ(zeileMit(bild, "Feld betreten"), "Feld betreten: Zeile 3, Spalte 3") << bild;
    EXPECT_NE(bild.find("Das ist der Ausgang: gefunden."), std::string::npos) << bild;
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|ooo|", "|.#o|", "|##@|"}));
    kind.type("b");
    bild = nextPicture(kind, "Schritt 6 von 8");
    EXPECT_EQ(zeileMit(bild, "Feld betreten"), "Feld betreten: Zeile 2, Spalte 3") << bild;
    EXPECT_NE(bild.find("Von Zeile 1, Spalte 3 nach unten, der ersten"), std::string::npos) << bild;
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|ooo|", "|.#@|", "|##.|"}));
    kind.type("nn");
    bild = nextPicture(kind, "Schritt 8 von 8, zu Ende");
    EXPECT_EQ(zeileMit(bild, "Erfolg"), "Erfolg: der Weg ist 5 Felder lang") << bild;

    kind.type("\n");
    kind.readUntil("|11o|");
    ASSERT_TRUE(kind.waitForKeyWait());
    // At the final key wait, everything before it has come in.
    ASSERT_TRUE(kind.waitForIdle());
    ausgabe = kind.readFor(0ms);
    // The way comes after the picture has gone, on the normal screen, and stays there.
    ScreenModel schirm(100, 30);
    schirm.feed(ausgabe);
    EXPECT_FALSE(schirm.alternate());
    EXPECT_EQ(schirm.alternateLeft(), 1);
    const std::vector<std::string> zeilen = schirm.lines();
    const auto gefunden = std::find(zeilen.begin(), zeilen.end(), "                Weg gefunden:");
    ASSERT_NE(gefunden, zeilen.end()) << schirm.text();
    EXPECT_EQ(std::vector<std::string>(gefunden + 1, std::min(gefunden + 6, zeilen.end())),
              (std::vector<std::string>{"                +---+", "                |ooo|",
                                        "                |01o|", "                |11o|",
                                        "                +---+"}));
    EXPECT_GT(ausgabe.find("Weg gefunden"), ausgabe.rfind("\x1b[?1049l"));
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
}

// A 4 x 4 maze whose search frees seven cells and enters one of them again:
//   step  8 frees row 3, column 1;  9 row 4, column 1;  10 row 4, column 2;
//   step 11 enters row 3, column 1 again, from row 3, column 2;  14 frees row 4, column 2.
const char* const wiederBetreten = "0000\n1000\n0010\n0010\n";

TEST(MazePicture, JumpKeyRunsOnToTheNextFreedCellAndPausesThere) {
    Ordner ordner(wiederBetreten);
    TerminalChild kind = maze(ordner, {"--schritt"});
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, "4 4");
    kind.readUntil("Schritt 0 von 0");
    const std::vector<std::pair<std::string, std::string>> halte = {
        {"Schritt 8 von 8, angehalten", "Feld freigegeben: Zeile 3, Spalte 1"},
        {"Schritt 9 von 9, angehalten", "Feld freigegeben: Zeile 4, Spalte 1"},
        {"Schritt 10 von 10, angehalten", "Feld freigegeben: Zeile 4, Spalte 2"},
        {"Schritt 14 von 14, angehalten", "Feld freigegeben: Zeile 4, Spalte 2"}};
    for (const auto& [status, schritt] : halte) {
        kind.type("s");
        const std::string bild = nextPicture(kind, status);
        EXPECT_EQ(zeileMit(bild, "Schritt "), status + ", Pause je Schritt: 100 ms") << bild;
        EXPECT_EQ(zeileMit(bild, "Feld "), schritt) << bild;
    }
    EXPECT_NE(lastScreenText(kind.readFor(0ms)).find("s naechstes Freigeben"), std::string::npos);
    bildSchliessenUndEnden(kind);
}

TEST(MazePicture, BackOverAFreedCellShowsItOnTheWayWithTheCountsOfThatStep) {
    Ordner ordner(wiederBetreten);
    TerminalChild kind = maze(ordner, {"--schritt"});
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, "4 4");
    kind.readUntil("Schritt 0 von 0");
    kind.type("9\n");
    std::string bild = nextPicture(kind, "Schritt 9 von 9");
    EXPECT_EQ(zeileMit(bild, "Feld "), "Feld freigegeben: Zeile 4, Spalte 1") << bild;
    EXPECT_EQ(gitterZeilen(bild, 4),
              (std::vector<std::string>{"|oo..|", "|#o..|", "|.o#.|", "|xo#.|"}));
    EXPECT_EQ(zeileMit(bild, "Laenge"), "Laenge des Weges: 5");
    EXPECT_EQ(zeileMit(bild, "Felder freigegeben"), "Felder freigegeben: 2");

    kind.type("b");
    bild = nextPicture(kind, "Schritt 8 von 9");
    EXPECT_EQ(zeileMit(bild, "Feld "), "Feld freigegeben: Zeile 3, Spalte 1") << bild;
    EXPECT_EQ(gitterZeilen(bild, 4),
              (std::vector<std::string>{"|oo..|", "|#o..|", "|xo#.|", "|oo#.|"}));
    EXPECT_EQ(zeileMit(bild, "Laenge"), "Laenge des Weges: 6");
    EXPECT_EQ(zeileMit(bild, "Aufrufe"), "Aufrufe von sucheWeg: 7");
    EXPECT_EQ(zeileMit(bild, "Felder freigegeben"), "Felder freigegeben: 1");
    EXPECT_EQ(zeileMit(bild, "Tiefe"), "Tiefe 6: ... > (2,2) > (3,2) > (4,2) > (4,1)") << bild;
    bildSchliessenUndEnden(kind);
}

// With colours on: the way, the free cells, the walls and the step's cell in their colours.
TEST(MazePicture, DrawsEachMarkInItsColour) {
    Ordner ordner(sackgasse);
    TerminalChild kind(Program{MAZE_PROGRAM, {"--schritt"}, ordner.pfad()}, {100, 30});
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, "3 3");
    kind.readUntil("Schritt 0 von 0");
    kind.type("nnn");
    nextPicture(kind, "Schritt 3 von 3");
    ScreenModel schirm(100, 30);
    schirm.feed(kind.readFor(0ms));
    ASSERT_TRUE(schirm.alternate());
    const std::vector<std::string> zeilen = schirm.lines();
    ASSERT_GT(zeilen.size(), 3U);
    // Row 1 of the screen is the maze's first row; its cells start at column 3.
    EXPECT_EQ(zeilen[1].substr(2, 5), "|o..|");
    EXPECT_EQ(zeilen[2].substr(2, 5), "|x#.|");
    EXPECT_EQ(schirm.colorAt(2, 3), "30;103"); // the step's cell: black on yellow
    EXPECT_EQ(schirm.colorAt(1, 3), "91;107"); // the way: red on white
    EXPECT_EQ(schirm.colorAt(1, 4), "97;107"); // free: white
    EXPECT_EQ(schirm.colorAt(2, 4), "37;47");  // a wall: grey
    bildSchliessenUndEnden(kind);
}

// ---- A window too small ----------------------------------------------------------------

long long schrittIn(const std::string& bild) {
    std::smatch treffer;
    const std::regex schritt("Schritt ([0-9]+) von");
    return std::regex_search(bild, treffer, schritt) ? std::stoll(treffer[1]) : -1;
}

std::string labyrinthDatei(const char* pfad) {
    std::ifstream datei(pfad);
    return std::string(std::istreambuf_iterator<char>(datei), {});
}

// The sample maze of 11 x 21 cells: the message names the sizes that fit, exactly; the
// search waits while it shows; it is broken between words in narrow windows.
TEST(MazePictureTooSmall, NamesSizesThatFitAndTheSearchWaits) {
    Ordner ordner(labyrinthDatei(MAZE_SAMPLE));
    TerminalChild kind = maze(ordner, {"--zeigen", "--tempo=200"}, "", {80, 24});
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, "11 21");
    kind.readUntil("Schritt 3 von 3");

    const long long vorher = schrittIn(lastScreenText(kind.readFor(0ms)));
    kind.resize(60, 15);
    std::string bild = nextPicture(kind, "Fenster zu klein");
    std::smatch treffer;
    const std::regex groessen("Fenster zu klein: mindestens ([0-9]+) x ([0-9]+) oder ([0-9]+) x "
                              "([0-9]+) Zeichen");
    ASSERT_TRUE(std::regex_search(bild, treffer, groessen)) << bild;
    const std::string meldung = treffer[0];
    const int neben[2] = {std::stoi(treffer[1]), std::stoi(treffer[2])};
    const int unter[2] = {std::stoi(treffer[3]), std::stoi(treffer[4])};
    // The search does not go on unseen: it waits, for a key or a larger window only, and at
    // most one step was under way when the window changed.
    ASSERT_TRUE(kind.waitForIdle());

    kind.resize(neben[0], neben[1]);
    bild = nextPicture(kind, "Leertaste Pause");
    EXPECT_EQ(bild.find("Fenster zu klein"), std::string::npos) << bild;
    EXPECT_NE(bild.find("+---------------------+  "), std::string::npos) << "beside\n" << bild;
    EXPECT_LE(schrittIn(bild), vorher + 2) << bild;

    for (const auto& [spalten, zeilen] : {std::pair<int, int>{neben[0] - 1, neben[1]},
                                          {neben[0], neben[1] - 1},
                                          {unter[0] - 1, unter[1]},
                                          {unter[0], unter[1] - 1}}) {
        kind.resize(spalten, zeilen);
        bild = nextPicture(kind, "Fenster zu klein");
        EXPECT_NE(bild.find("Fenster zu klein"), std::string::npos) << spalten << " x " << zeilen;
    }
    kind.resize(unter[0], unter[1]);
    bild = nextPicture(kind, "Leertaste Pause");
    EXPECT_EQ(bild.find("Fenster zu klein"), std::string::npos) << bild;
    EXPECT_NE(bild.find("+---------------------+\n"), std::string::npos) << "under\n" << bild;
    EXPECT_NE(bild.find("Tiefe "), std::string::npos) << bild;
    EXPECT_NE(bild.find("kein Weg von hier"), std::string::npos) << bild;

    for (const int breite : {30, 40}) {
        kind.resize(breite, 12);
        const std::string ausgabe = kind.readUntil("Zeichen", kind.readSoFar());
        const std::vector<std::string> zeilen = lastScreen(ausgabe);
        std::string zusammen;
        for (const std::string& z : zeilen) {
            EXPECT_LE(static_cast<int>(z.size()), breite) << z;
            if (!z.empty()) {
                zusammen += (zusammen.empty() ? "" : " ") + z;
            }
        }
        EXPECT_EQ(zusammen, meldung + " Taste: neu zeichnen, q/Esc: ohne Bild") << breite;
        EXPECT_GT(zeilen.size(), 1U) << breite;
    }
    bildSchliessenUndEnden(kind);
}

// ---- The progress line ------------------------------------------------------------------

TEST(MazeProgressLine, UpdatesSeveralTimesAndItsSecondsCountUp) {
    Ordner ordner(endloseSuche);
    TerminalChild kind = maze(ordner, {});
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, endloseGroesse);
    const std::regex zeile("Suche laeuft seit ([0-9]+) s: ([0-9]+) Aufrufe von sucheWeg");
    std::vector<std::pair<long long, long long>> gesehen;
    const auto lesen = [&](const std::string& ausgabe) {
        gesehen.clear();
        for (auto it = std::sregex_iterator(ausgabe.begin(), ausgabe.end(), zeile);
             it != std::sregex_iterator(); ++it) {
            gesehen.emplace_back(std::stoll((*it)[1]), std::stoll((*it)[2]));
        }
        return gesehen.size() >= 3 && gesehen.back().first >= 3;
    };
    ASSERT_TRUE(lesen(kind.readUntilTrue(lesen))) << kind.readFor(0ms);
    // From the first second on, never back, and the calls grow with every update.
    EXPECT_GE(gesehen.front().first, 1);
    for (std::size_t i = 1; i < gesehen.size(); ++i) {
        EXPECT_GE(gesehen[i].first, gesehen[i - 1].first);
        EXPECT_GT(gesehen[i].second, gesehen[i - 1].second);
    }
    mitStrgCBeenden(kind);
}

} // namespace
