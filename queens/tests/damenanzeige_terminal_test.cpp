// The queens' search as a picture on a pseudo-terminal: stepping, going back, leaving the
// picture, a window too small, and the progress line of a long search.
#include "common/console/console.h"
#include "common/testing/picture_wait.h"
#include "common/testing/scratch.h"
#include "common/testing/screen_model.h"
#include "common/testing/terminal_child.h"

#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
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

// A task that begins at a step: the picture goes on to it by itself and waits there, and the
// first question is about the step after it.
TEST(QueensPicture, ATaskWithBisGoesOnToItsStepAndAsksFromTheNextOne) {
    ScratchDirectory folder;
    folder.write("aufgabe.txt", "programm: queens\ntitel: Ab Schritt 3\nmodus: raten\n"
                                "brett: 4 4\ndamen: 4\nbis: 3\n");
    TerminalChild kind(Program{QUEENS_PROGRAM,
                               {"--aufgabe=aufgabe.txt"},
                               folder.path().string(),
                               {"NO_COLOR=1", "CLICOLOR_FORCE"}},
                       {100, 30});
    ASSERT_TRUE(kind.started());
    kind.readUntil("Mit einer Taste beginnen");
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    std::string bild = lastScreenText(kind.readUntil(schritt(3, 3) + "angehalten"));
    EXPECT_NE(bild.find("Dame gesetzt: Zeile 4, Spalte 2"), std::string::npos) << bild;
    EXPECT_EQ(bild.find("Frage"), std::string::npos) << bild;
    kind.type("n");
    bild = lastScreenText(kind.readUntil("Frage 1: Wohin setzt dame die naechste Dame?"));
    EXPECT_NE(bild.find(schritt(3, 3) + "Frage"), std::string::npos) << bild;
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
    // The smallest window: the panel beside the board; wrapped at a blank to the 40 columns;
    // then the keys.
    EXPECT_EQ(lastScreen(ausgabe),
              (std::vector<std::string>{"Fenster zu klein: mindestens 72 x 24", "Zeichen",
                                        "Taste: neu zeichnen, q/Esc: ohne Bild"}));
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

// The panel's lines of a picture whose panel stands beside a board of that many columns:
// what is right of the board and the gap, on every line above the player's own.
std::vector<std::string> panelDaneben(const std::string& bild, int brettSpalten) {
    const std::size_t spalte = static_cast<std::size_t>(2 + 2 + 2 * brettSpalten + 2);
    std::vector<std::string> zeilen;
    std::istringstream text(bild);
    for (std::string zeile; std::getline(text, zeile) && zeile.rfind("Schritt ", 0) != 0;) {
        zeilen.push_back(zeile.size() > spalte ? zeile.substr(spalte) : "");
    }
    return zeilen;
}

// The mark in front of a line of the pseudo-code ("> ", "* " or "  "), or "fehlt".
std::string marke(const std::vector<std::string>& panel, const std::string& code) {
    for (const std::string& zeile : panel) {
        if (zeile.size() == code.size() + 2 && zeile.substr(2) == code) {
            return zeile.substr(0, 2);
        }
    }
    return "fehlt";
}

// Three queens on 3 x 3 never fit; s runs on to each removal, and each says why.
TEST(QueensPicture, TheJumpKeyStopsAtEachRemovalAndItsReasonAgreesWithTheBoard) {
    TerminalChild kind = queens({"--schritt"});
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, "3 3", "3");
    kind.readUntil(schritt(0, 0));

    // Queens on (1, 1) and (2, 3) leave no cell of the board at 0 for the third.
    kind.type("s");
    std::string bild = nextPicture(kind, schritt(3, 3) + "angehalten");
    std::vector<std::string> panel = panelDaneben(bild, 3);
    EXPECT_EQ(panel[0], "Dame genommen: Zeile 2, Spalte 3");
    EXPECT_EQ(joinedLines(panel, 1, 4),
              "Die 2. von 3 Damen: mit ihr fehlte noch eine, und fuer die 3. war kein Feld frei");
    EXPECT_EQ(brett(bild), (std::vector<std::string>{"| D 1 1|", "| 1 1>0|", "| 1 0 1|"}));
    // Both marks in the call that takes the queen back, the last under "Rekursion".
    EXPECT_EQ(marke(panel, "    dameLoeschen(Feld)"), "> ");
    EXPECT_EQ(marke(panel, "    wenn dame(anzahl - 1) Erfolg hat: Erfolg"), "* ");
    EXPECT_EQ(marke(panel, "  kein Erfolg"), "  ");

    kind.type("s");
    bild = nextPicture(kind, schritt(5, 5) + "angehalten");
    panel = panelDaneben(bild, 3);
    EXPECT_EQ(panel[0], "Dame genommen: Zeile 3, Spalte 2");
    EXPECT_EQ(joinedLines(panel, 1, 4),
              "Die 2. von 3 Damen: mit ihr fehlte noch eine, und fuer die 3. war kein Feld frei");

    // The two cells at 0 beside the queen on (1, 1) were each tried for the second queen.
    kind.type("s");
    bild = nextPicture(kind, schritt(6, 6) + "angehalten");
    panel = panelDaneben(bild, 3);
    EXPECT_EQ(panel[0], "Dame genommen: Zeile 1, Spalte 1");
    EXPECT_EQ(joinedLines(panel, 1, 4), "Die 1. von 3 Damen: mit ihr fehlten noch 2, und alle 2 "
                                        "freien Felder fuer die 2. wurden ohne Erfolg versucht");
    EXPECT_EQ(brett(bild), (std::vector<std::string>{"|>0 0 0|", "| 0 0 0|", "| 0 0 0|"}));
    EXPECT_NE(panel[6].find("Damen auf dem Brett: 0 von 3"), std::string::npos) << bild;
    kind.type("\x03");
    kind.wait();
}

TEST(QueensPicture, BackOverARemovalShowsTheQueenStandingWithTheCountsOfItsStep) {
    TerminalChild kind = queens({"--schritt"});
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, "4 4", "4");
    kind.readUntil(schritt(0, 0));
    kind.type("nnn");
    const std::string gesetzt = nextPicture(kind, schritt(3, 3));
    kind.type("n");
    const std::string genommen = nextPicture(kind, schritt(4, 4));
    EXPECT_EQ(brett(genommen)[3], "| 2>0 1 1|");
    EXPECT_NE(genommen.find("Damen gesetzt: 3, genommen: 1"), std::string::npos) << genommen;
    kind.type("b");
    const std::string zurueck = nextPicture(kind, schritt(3, 4));
    EXPECT_EQ(brett(zurueck)[3], "| 3>D 2 2|");
    // Board and panel are those of step 3 as it was first shown; only the status differs.
    EXPECT_EQ(panelDaneben(zurueck, 4), panelDaneben(gesetzt, 4));
    EXPECT_EQ(brett(zurueck), brett(gesetzt));
    EXPECT_NE(zurueck.find("Damen gesetzt: 3, genommen: 0"), std::string::npos) << zurueck;
    EXPECT_NE(zurueck.find("Damen auf dem Brett: 3 von 4"), std::string::npos) << zurueck;
    kind.type("\x03");
    kind.wait();
}

struct Ende {
    const char* name;
    const char* groesse;
    const char* anzahl;
    long long schritte; // of the search; the end is one more
    const char* kopf;
    const char* schrittZeile; // marked "> "
    const char* grundZeile;   // marked "* "
    const char* aufrufe;      // at the end, as --zaehlen counts them
    const char* zurueck;      // the panel's first line one step back: the search's last step
    const char* danach;       // what the program prints once the picture is closed
};

void PrintTo(const Ende& e, std::ostream* os) {
    *os << e.name;
}

class QueensPictureEnd : public testing::TestWithParam<Ende> {};

TEST_P(QueensPictureEnd, StaysUntilEnterAndBStepsBackFromIt) {
    const Ende& e = GetParam();
    TerminalChild kind = queens({"--zeigen", "--tempo=0"});
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, e.groesse, e.anzahl);
    const std::string amEnde = schritt(e.schritte + 1, e.schritte + 1) + "zu Ende";
    std::string bild = lastScreenText(kind.readUntil(amEnde));
    std::vector<std::string> panel = panelDaneben(bild, e.groesse[0] - '0');
    EXPECT_EQ(panel[0], e.kopf) << bild;
    EXPECT_NE(std::find(panel.begin(), panel.end(), e.aufrufe), panel.end()) << bild;
    EXPECT_EQ(marke(panel, e.schrittZeile), "> ") << bild;
    EXPECT_EQ(marke(panel, e.grundZeile), "* ") << bild;
    EXPECT_EQ(bild.find('>', bild.find("+")), bild.find("> ", bild.find("Rekursion")))
        << "no cell is marked at the end\n"
        << bild;

    // The picture stays: it waits for a key without a time limit, on the alternate screen.
    ASSERT_TRUE(kind.waitForIdle());
    EXPECT_EQ(kind.readFor(0ms).find("\x1b[?1049l"), std::string::npos);

    kind.type("b");
    bild = nextPicture(kind, schritt(e.schritte, e.schritte + 1) + "angehalten");
    EXPECT_EQ(panelDaneben(bild, e.groesse[0] - '0')[0], e.zurueck) << bild;
    kind.type("n");
    bild = nextPicture(kind, amEnde);
    EXPECT_EQ(panelDaneben(bild, e.groesse[0] - '0')[0], e.kopf) << bild;

    const std::size_t vorEnter = kind.readSoFar();
    kind.type("\n");
    const std::size_t verlassen =
        kind.readUntil("\x1b[?1049l", vorEnter).find("\x1b[?1049l", vorEnter);
    ASSERT_NE(verlassen, std::string::npos);
    const std::string ausgabe = kind.readUntil(e.danach, verlassen);
    EXPECT_NE(ausgabe.find(e.danach, verlassen), std::string::npos) << ausgabe.substr(verlassen);
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, QueensPictureEnd,
    testing::Values(
        Ende{"Success", "4 4", "4", 34, "Erfolg: alle 4 Damen stehen", "  wenn anzahl = 0: Erfolg",
             "    wenn dame(anzahl - 1) Erfolg hat: Erfolg", "Aufrufe von dame: 20",
             "Dame gesetzt: Zeile 4, Spalte 3", "| 2 4 D 2|"},
        Ende{"Failure", "3 3", "3", 50, "Kein Erfolg: 3 Damen passen nicht", "  kein Erfolg",
             "  fuer jedes freie Feld, Zeile fuer Zeile:", "Aufrufe von dame: 26",
             "Dame genommen: Zeile 3, Spalte 3", "nicht moeglich die Damen unter zu bringen"}),
    testing::PrintToStringParamName());

// The step numbers of the status lines written after `from`, in their order.
std::vector<long long> schrittNummern(const std::string& ausgabe, std::size_t from) {
    std::vector<long long> nummern;
    for (std::size_t bei = ausgabe.find("Schritt ", from); bei != std::string::npos;
         bei = ausgabe.find("Schritt ", bei + 1)) {
        long long k = 0;
        long long m = 0;
        if (std::sscanf(ausgabe.c_str() + bei, "Schritt %lld von %lld", &k, &m) == 2) {
            nummern.push_back(k);
        }
    }
    return nummern;
}

TEST(QueensPicture, PlusPastTenMillisecondsDrawsEveryTenthStep) {
    TerminalChild kind = queens({"--zeigen", "--tempo=10"});
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, "8 8", "8");
    kind.readUntil(schritt(5, 5));
    kind.type("+");
    const std::string zehn = "10 Schritte je Bild";
    const std::size_t ab = kind.readUntil(zehn).find(zehn);
    ASSERT_NE(ab, std::string::npos);
    // Five frames after it, however long they take.
    const std::string ausgabe = kind.readUntilTrue(
        [](const std::string& danach) { return schrittNummern(danach, 0).size() >= 6; }, ab);
    const std::vector<long long> nummern = schrittNummern(ausgabe, ab);
    ASSERT_GE(nummern.size(), 6U) << ausgabe.substr(ab);
    for (std::size_t i = 1; i < nummern.size(); ++i) {
        EXPECT_EQ(nummern[i] - nummern[i - 1], 10) << "frame " << i;
    }
    kind.type("q");
    const std::string ende = kind.readUntil("| D 3 3 3 2 4 3 3|", ab);
    EXPECT_NE(ende.find("| D 3 3 3 2 4 3 3|", ende.rfind("\x1b[?1049l")), std::string::npos);
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
}

// The picture's lines that are not the player's own.
std::vector<std::string> bildZeilen(const std::string& bild) {
    std::vector<std::string> zeilen;
    std::istringstream text(bild);
    for (std::string zeile; std::getline(text, zeile) && zeile.rfind("Schritt ", 0) != 0;) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

const std::vector<std::string> pseudoCode{
    "dame(anzahl):",
    "  wenn anzahl = 0: Erfolg",
    "  fuer jedes freie Feld, Zeile fuer Zeile:",
    "    dameSetzen(Feld)",
    "    wenn dame(anzahl - 1) Erfolg hat: Erfolg",
    "    dameLoeschen(Feld)",
    "  kein Erfolg",
};

// A 12 x 12 board: in 75 columns the panel goes under it, in 100 beside it; both panels are
// the same lines, the code in its indent, and nothing else is drawn.
TEST(QueensPicture, ThePanelUnderATallBoardIsCompleteAndBesideItNothingStrayIsDrawn) {
    std::vector<std::vector<std::string>> panels;
    for (const WindowSize fenster : {WindowSize{75, 40}, WindowSize{100, 30}}) {
        TerminalChild kind = queens({"--schritt"}, fenster.columns, fenster.rows);
        ASSERT_TRUE(kind.started());
        fragenBeantworten(kind, "12 12", "12");
        kind.readUntil(schritt(0, 0));
        kind.type("n");
        const std::string bild = nextPicture(kind, schritt(1, 1));
        const std::vector<std::string> zeilen = bildZeilen(bild);
        ASSERT_GE(zeilen.size(), 14U) << bild;
        EXPECT_EQ(brett(bild).size(), 12U) << bild;
        const bool unten = fenster.columns == 75;
        // Under: a blank line after the board, then the panel behind two blanks. Beside:
        // the panel right of the board, and under the board only blanks before it.
        std::vector<std::string> panel;
        const std::size_t spalte = unten ? 2 : 30;
        for (std::size_t i = unten ? 15 : 0; i < zeilen.size(); ++i) {
            const std::string& zeile = zeilen[i];
            if (i >= 14) {
                EXPECT_EQ(zeile.substr(0, std::min(zeile.size(), spalte)),
                          std::string(std::min(zeile.size(), spalte), ' '))
                    << "line " << i << "\n"
                    << bild;
            }
            panel.push_back(zeile.size() > spalte ? zeile.substr(spalte) : "");
        }
        if (unten) {
            EXPECT_EQ(zeilen[14], "") << bild;
        }
        EXPECT_EQ(bild.find("(null)"), std::string::npos) << bild;
        // The panel ends in the code, each line with its indent after its mark.
        ASSERT_GE(panel.size(), pseudoCode.size()) << bild;
        const std::size_t code = panel.size() - pseudoCode.size();
        for (std::size_t i = 0; i < pseudoCode.size(); ++i) {
            EXPECT_EQ(panel[code + i].substr(std::min<std::size_t>(2, panel[code + i].size())),
                      pseudoCode[i])
                << bild;
        }
        EXPECT_EQ(panel[0], "Dame gesetzt: Zeile 1, Spalte 1") << bild;
        EXPECT_NE(bild.find("Rekursion: dame(12)"), std::string::npos) << bild;
        panels.push_back(panel);
        kind.type("\x03");
        kind.wait();
    }
    EXPECT_EQ(panels[0], panels[1]);
}

// The parameters of the colour sequence of an attribute, as the screen model gives them.
std::string farbe(unsigned attribut) {
    const std::string sequenz = console::colorSequence(attribut);
    return sequenz.substr(2, sequenz.size() - 3);
}

TEST(QueensPicture, ColoursShowTheStepsCellAndTheQueensAndNoColourLeavesTheMarks) {
    for (const bool farbig : {true, false}) {
        TerminalChild kind(Program{QUEENS_PROGRAM,
                                   {"--schritt"},
                                   "",
                                   {farbig ? "NO_COLOR" : "NO_COLOR=1", "CLICOLOR_FORCE"}},
                           {100, 30});
        ASSERT_TRUE(kind.started());
        fragenBeantworten(kind, "4 4", "4");
        kind.readUntil(schritt(0, 0));
        kind.type("nn");
        nextPicture(kind, schritt(2, 2));
        ScreenModel schirm;
        schirm.feed(kind.readFor(0ms));
        const std::vector<std::string> zeilen = schirm.lines();
        ASSERT_GE(zeilen.size(), 3U);
        // Row 1 holds the first queen, row 2 the queen just set in column 3; each cell is
        // two characters from column 3 on.
        EXPECT_EQ(zeilen[1].substr(2, 10), "| D 2 2 2|");
        EXPECT_EQ(zeilen[2].substr(2, 10), "| 2 2>D 1|");
        const std::string dame = farbig ? farbe(0x0C) : "";    // light red on black
        const std::string schritt = farbig ? farbe(0xE0) : ""; // black on light yellow
        const std::string rahmen = farbig ? farbe(0x88) : "";  // dark grey on dark grey
        for (const int spalte : {3, 4}) {
            EXPECT_EQ(schirm.colorAt(1, spalte), dame) << farbig;
        }
        for (const int spalte : {7, 8}) {
            EXPECT_EQ(schirm.colorAt(2, spalte), schritt) << farbig;
        }
        EXPECT_EQ(schirm.colorAt(1, 5), "") << farbig;
        EXPECT_EQ(schirm.colorAt(1, 2), rahmen) << farbig;
        kind.type("\x03");
        kind.wait();
    }
}

// Sizes of the message "Fenster zu klein: mindestens 72 x 24 oder ... Zeichen".
std::vector<WindowSize> genannteGroessen(const std::string& text) {
    std::vector<WindowSize> groessen;
    std::istringstream woerter(text.substr(text.find("mindestens") + 10));
    std::string wort;
    while (woerter >> wort && wort != "Zeichen") {
        if (wort == "oder") {
            continue;
        }
        std::string mal;
        std::string zeilen;
        woerter >> mal >> zeilen;
        groessen.push_back({static_cast<unsigned short>(std::stoi(wort)),
                            static_cast<unsigned short>(std::stoi(zeilen))});
    }
    return groessen;
}

struct Brett {
    const char* name;
    const char* groesse;
    const char* anzahl;
    std::size_t groessen; // the layouts the message names
};

void PrintTo(const Brett& b, std::ostream* os) {
    *os << b.name;
}

class QueensPictureWindow : public testing::TestWithParam<Brett> {};

TEST_P(QueensPictureWindow, OfTheSizeTheMessageNamesIsFullAndOneLessIsTooSmall) {
    const Brett& b = GetParam();
    TerminalChild kind = queens({"--schritt"}, 60, 10);
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, b.groesse, b.anzahl);
    const std::string text = joinedLines(lastScreen(kind.readUntil("Zeichen")), 0, 10);
    const std::vector<WindowSize> groessen = genannteGroessen(text);
    ASSERT_EQ(groessen.size(), b.groessen) << text;
    for (const WindowSize g : groessen) {
        SCOPED_TRACE(std::to_string(g.columns) + " x " + std::to_string(g.rows));
        kind.resize(g.columns, g.rows);
        const std::string bild = nextPicture(kind, schritt(0, 0));
        // The picture fills the window to its last line, and no line is wider.
        const std::vector<std::string> zeilen = lastScreen(kind.readFor(0ms));
        EXPECT_EQ(zeilen.size(), g.rows) << bild;
        for (const std::string& zeile : zeilen) {
            EXPECT_LE(zeile.size(), g.columns) << zeile;
        }
        kind.resize(g.columns - 1, g.rows);
        EXPECT_NE(nextPicture(kind, "Fenster zu klein").find("Fenster zu klein"),
                  std::string::npos);
        kind.resize(g.columns, g.rows);
        nextPicture(kind, schritt(0, 0));
        kind.resize(g.columns, g.rows - 1);
        EXPECT_NE(nextPicture(kind, "Fenster zu klein").find("Fenster zu klein"),
                  std::string::npos);
    }
    kind.type("\x03");
    kind.wait();
}

INSTANTIATE_TEST_SUITE_P(Boards, QueensPictureWindow,
                         testing::Values(Brett{"FourByFour", "4 4", "4", 1},
                                         Brett{"TwelveByTwelve", "12 12", "12", 2}),
                         testing::PrintToStringParamName());

// Waiting at the paused picture is the user's time, not the search's. The user looks at the
// first and at the last picture for a while, each time while the picture waits for a key;
// counted, those waits alone would be more than the search's time, which its 34 steps of
// computing never come near.
TEST(QueensPicture, CountedTimeOfTheSearchLeavesOutTheWaitsOfThePicture) {
    using uhr = std::chrono::steady_clock;
    TerminalChild kind = queens({"--schritt", "--zaehlen", "--tempo=0"});
    ASSERT_TRUE(kind.started());
    fragenBeantworten(kind, "4 4", "4");
    kind.readUntil(schritt(0, 0));
    ASSERT_TRUE(kind.waitForIdle());
    uhr::time_point wartet = uhr::now();
    std::this_thread::sleep_for(1500ms);
    uhr::duration gewartet = uhr::now() - wartet;
    kind.type(" ");
    // The 34 steps of the search, and the end as a step of its own.
    const std::string amEnde = schritt(35, 35) + "zu Ende";
    ASSERT_NE(kind.readUntil(amEnde).find(amEnde), std::string::npos) << kind.readFor(0ms);
    ASSERT_TRUE(kind.waitForIdle());
    wartet = uhr::now();
    std::this_thread::sleep_for(500ms);
    gewartet += uhr::now() - wartet;
    kind.type("\n");
    const std::string ausgabe = kind.readUntil(" ms\r\n");
    const std::size_t bei = ausgabe.rfind("Zeit der Suche: ");
    ASSERT_NE(bei, std::string::npos) << ausgabe;
    const long long millisekunden = std::stoll(ausgabe.substr(bei + 16));
    EXPECT_LT(millisekunden,
              std::chrono::duration_cast<std::chrono::milliseconds>(gewartet).count())
        << ausgabe.substr(bei);
    ASSERT_TRUE(kind.waitForKeyWait());
    kind.type("x");
    EXPECT_EQ(kind.waitForEnd(), 0);
}

} // namespace
