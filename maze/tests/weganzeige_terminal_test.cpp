// The way search as a picture on a pseudo-terminal, and the progress line of a long search.
#include "common/testing/picture_wait.h"
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs maze in the folder, which holds its labyrint.def, on a 100 x 30 terminal without
// colours; standard error goes to `fehlerDatei` when one is named.
TerminalChild maze(const ScratchDirectory& ordner, std::vector<std::string> argumente,
                   const std::string& fehlerDatei = "") {
    return TerminalChild(Program{MAZE_PROGRAM,
                                 std::move(argumente),
                                 ordner.path().string(),
                                 {"NO_COLOR=1", "CLICOLOR_FORCE"},
                                 fehlerDatei},
                         {100, 30});
}

void sucheBeginnen(TerminalChild& kind, const std::string& groesse) {
    kind.readUntil("(zeile,spalte)");
    kind.type(groesse + "\n");
    kind.readUntil("Suche mit Enter beginnen");
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("\n");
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
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|000|", "|010|", "|110|"}));
    kind.type("n");
    bild = nextPicture(kind, "Schritt 1 von 1");
    EXPECT_NE(bild.find("Feld betreten: Zeile 1, Spalte 1"), std::string::npos) << bild;
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|@00|", "|010|", "|110|"}));
    kind.type("n");
    bild = nextPicture(kind, "Schritt 2 von 2");
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|o00|", "|@10|", "|110|"}));
    EXPECT_NE(bild.find("Laenge des Weges: 2"), std::string::npos) << bild;
    kind.type("n");
    bild = nextPicture(kind, "Schritt 3 von 3");
    EXPECT_NE(bild.find("Feld freigegeben: Zeile 2, Spalte 1"), std::string::npos) << bild;
    EXPECT_NE(bild.find("> "
                        "  Feld freigeben"),
              std::string::npos)
        << bild;
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|o00|", "|.10|", "|110|"}));
    kind.type("b");
    bild = nextPicture(kind, "Schritt 2 von 3");
    EXPECT_EQ(gitterZeilen(bild, 3), (std::vector<std::string>{"|o00|", "|@10|", "|110|"}));
    kind.type("q");
    const std::string ausgabe = kind.readUntil("|11o|");
    EXPECT_NE(ausgabe.find("\t\tWeg gefunden:\r\n", ausgabe.rfind("\x1b[?1049l")),
              std::string::npos);
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
    EXPECT_TRUE(echoAndLinesOn(kind.settings()));
}

// Over a second of search: an 8 x 8 region tried to its end before the way along the top.
// Every path through the pocket on the left is tried before the way along the top: some two
// seconds of search, twice the quiet second before the progress line shows.
const char* const langeSuche = "00000000\n01111110\n00000010\n00000010\n00000010\n"
                               "00000010\n00000010\n00000010\n00001110\n";

TEST(MazeProgressLine, ShowsALongSearchOnStandardErrorAndErasesIt) {
    ScratchDirectory ordner;
    ordner.write("labyrint.def", langeSuche);
    TerminalChild kind = maze(ordner, {});
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, "9 8");
    const std::string ausgabe = kind.readUntil("Weg gefunden:", 120s);
    const std::size_t zeile = ausgabe.rfind("Suche laeuft seit ");
    ASSERT_NE(zeile, std::string::npos) << ausgabe;
    const std::size_t ende = ausgabe.find(" Strg+C bricht ab", zeile);
    ASSERT_NE(ende, std::string::npos);
    EXPECT_NE(ausgabe.find(" Aufrufe von sucheWeg, Weg ", zeile), std::string::npos);
    // Carriage return, blanks over the whole line, carriage return, and then the result.
    const std::size_t anfang = ausgabe.rfind('\r', zeile);
    const std::size_t laenge = ende + 17 - anfang - 1;
    EXPECT_EQ(ausgabe.substr(ende + 17, laenge + 2 + 15),
              "\r" + std::string(laenge, ' ') + "\r\t\tWeg gefunden:");
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
}

TEST(MazeProgressLine, StaysAwayWhenStandardErrorIsRedirected) {
    ScratchDirectory ordner;
    ordner.write("labyrint.def", langeSuche);
    const std::string fehler = (ordner.path() / "fehler.txt").string();
    TerminalChild kind = maze(ordner, {}, fehler);
    ASSERT_TRUE(kind.started());
    sucheBeginnen(kind, "9 8");
    const std::string ausgabe = kind.readUntil("Weg gefunden:", 120s);
    EXPECT_EQ(ausgabe.find("Suche laeuft"), std::string::npos);
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
    EXPECT_EQ(ordner.read("fehler.txt"), "");
}

} // namespace
