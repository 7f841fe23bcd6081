// The queens' search as a picture on a pseudo-terminal: stepping, going back, leaving the
// picture, a window too small, and the progress line of a long search.
#include "common/testing/picture_wait.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs queens with the arguments on a terminal of the given size, without colours, so
// that the picture reads as plain text.
TerminalChild queens(std::vector<std::string> argumente, unsigned short spalten = 100,
                     unsigned short zeilen = 30) {
    return TerminalChild(
        Program{QUEENS_PROGRAM, std::move(argumente), "", {"NO_COLOR=1", "CLICOLOR_FORCE"}},
        {spalten, zeilen});
}

// Answers the two questions, then waits for the picture's first frame.
void fragenBeantworten(TerminalChild& kind, const std::string& groesse, const std::string& anzahl) {
    kind.readUntil("(Zeile, Spalte)");
    kind.type(groesse + "\n");
    kind.readUntil("Anzahl der Damen eingeben:");
    kind.type(anzahl + "\n");
}

// The board rows of a picture: the lines that start with the frame bar.
std::vector<std::string> brett(const std::string& bild) {
    std::vector<std::string> zeilen;
    std::istringstream text(bild);
    for (std::string zeile; std::getline(text, zeile);) {
        if (zeile.rfind("  |", 0) == 0) {
            zeilen.push_back(zeile.substr(2, zeile.find('|', 3) - 1));
        }
    }
    return zeilen;
}

std::string schritt(long long nummer, long long gemacht) {
    return "Schritt " + std::to_string(nummer) + " von " + std::to_string(gemacht) + ", ";
}

TEST(QueensPicture, StepsOneByOneFromAPausedStart) {
    TerminalChild kind = queens({"--schritt"});
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, "4 4", "4");
    std::string bild = lastScreenText(kind.readUntil(schritt(0, 0)));
    EXPECT_NE(bild.find("Noch keine Dame gesetzt"), std::string::npos) << bild;
    EXPECT_EQ(brett(bild),
              (std::vector<std::string>{"| 0 0 0 0|", "| 0 0 0 0|", "| 0 0 0 0|", "| 0 0 0 0|"}));
    kind.type("n");
    bild = nextPicture(kind, schritt(1, 1));
    EXPECT_NE(bild.find("Dame gesetzt: Zeile 1, Spalte 1"), std::string::npos) << bild;
    EXPECT_NE(bild.find("> "
                        "    dameSetzen(Feld)"),
              std::string::npos)
        << bild;
    EXPECT_EQ(brett(bild),
              (std::vector<std::string>{"|>D 1 1 1|", "| 1 1 0 0|", "| 1 0 1 0|", "| 1 0 0 1|"}));
    kind.type("\n");
    bild = nextPicture(kind, schritt(2, 2));
    EXPECT_NE(bild.find("Dame gesetzt: Zeile 2, Spalte 3"), std::string::npos) << bild;
    EXPECT_EQ(brett(bild),
              (std::vector<std::string>{"| D 2 2 2|", "| 2 2>D 1|", "| 1 1 2 1|", "| 2 0 1 1|"}));
    kind.type("\x03");
    kind.wait();
}

TEST(QueensPicture, BackShowsTheBoardOfOneStepEarlierAndForwardReplaysIt) {
    TerminalChild kind = queens({"--schritt"});
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, "4 4", "4");
    kind.readUntil(schritt(0, 0));
    kind.type("n");
    const std::string eins = nextPicture(kind, schritt(1, 1));
    kind.type("n");
    nextPicture(kind, schritt(2, 2));
    kind.type("b");
    std::string bild = nextPicture(kind, schritt(1, 2));
    EXPECT_EQ(brett(bild), brett(eins));
    EXPECT_NE(bild.find("Dame gesetzt: Zeile 1, Spalte 1"), std::string::npos) << bild;
    kind.type("b");
    bild = nextPicture(kind, schritt(0, 2));
    EXPECT_EQ(brett(bild)[0], "| 0 0 0 0|");
    kind.type("nn");
    bild = nextPicture(kind, schritt(2, 2));
    EXPECT_EQ(brett(bild)[1], "| 2 2>D 1|");
    // Only now does the search make its third step.
    kind.type("n");
    bild = nextPicture(kind, schritt(3, 3));
    EXPECT_NE(bild.find("Dame gesetzt: Zeile 4, Spalte 2"), std::string::npos) << bild;
    kind.type("\x03");
    kind.wait();
}

TEST(QueensPicture, QuitRunsTheSearchToItsEndAndTheUsualOutputFollows) {
    TerminalChild kind = queens({"--zeigen", "--tempo=2000"});
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, "4 4", "4");
    nextPicture(kind, schritt(1, 1));
    kind.type("q");
    const std::string ausgabe = kind.readUntil("| 2 4 D 2|");
    const std::size_t verlassen = ausgabe.rfind("\x1b[?1049l");
    ASSERT_NE(verlassen, std::string::npos);
    EXPECT_NE(ausgabe.find("\x1b[?25h", ausgabe.rfind("\x1b[H")), std::string::npos);
    EXPECT_EQ(ausgabe.substr(verlassen + 8, 68),
              "\t\t+--------+\r\n\t\t| 2 D 4 2|\r\n\t\t| 4 3 3 D|\r\n\t\t| D 3 3 4|\r\n"
              "\t\t| 2 4 D 2|");
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
    EXPECT_TRUE(echoAndLinesOn(kind.settings()));
}

TEST(QueensPicture, TooSmallAWindowSaysSoUntilItGrows) {
    TerminalChild kind = queens({"--schritt"}, 40, 10);
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, "4 4", "4");
    const std::string ausgabe = kind.readUntil("Zeichen");
    // The smallest window: the panel beside the board; wrapped at a blank to the 40 columns.
    EXPECT_EQ(lastScreen(ausgabe),
              (std::vector<std::string>{"Fenster zu klein: mindestens 72 x 17", "Zeichen"}));
    kind.resize(100, 30);
    const std::string bild = lastScreenText(kind.readUntil(schritt(0, 0)));
    EXPECT_EQ(brett(bild).size(), 4U) << bild;
    kind.type("q");
    kind.readUntil("| 2 4 D 2|");
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
}

TEST(QueensPicture, TooSmallAWindowEndsWithQ) {
    TerminalChild kind = queens({"--zeigen"}, 30, 8);
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, "4 4", "4");
    kind.readUntil("Fenster zu klein");
    kind.type("q");
    EXPECT_NE(kind.readUntil("| 2 4 D 2|").find("| 2 4 D 2|"), std::string::npos);
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
}

} // namespace
