// The bars as a user sees them: sortcounter and sorttimer on a pseudo-terminal, stepped
// through with the player's keys.
#include "common/testing/picture_wait.h"
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

// Rows and columns of the window the tests open.
constexpr int columns = 80;
constexpr int rows = 24;

class SortAnsichtSession : public testing::Test {
  protected:
    // A number file of the values, in a scratch folder of the test's own.
    void values(const std::vector<int>& werte) {
        std::string text = std::to_string(werte.size()) + "\n\n";
        for (const int wert : werte) {
            text += std::to_string(wert) + "\n";
        }
        folder_.write("tosort.txt", text);
    }
    std::string folder() const { return folder_.path().string(); }
    const ScratchDirectory& scratch() const { return folder_; }

  private:
    ScratchDirectory folder_;
};

// Types the keys and gives the picture drawn after them, the one whose state line names
// the step shown and the steps made.
std::vector<std::string> pictureAfter(TerminalChild& session, const std::string& keys, int step,
                                      int made) {
    session.type(keys);
    return nextScreen(session,
                      "Schritt " + std::to_string(step) + " von " + std::to_string(made) + ",");
}

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines) {
        if (l == line) {
            return true;
        }
    }
    return false;
}

// The height of each bar, read off the picture's columns above the line of marks.
std::vector<int> barHeights(const std::vector<std::string>& picture, int values) {
    std::vector<int> heights(static_cast<std::size_t>(values), 0);
    for (const std::string& line : picture) {
        if (line.find("Durchlauf") == 0) {
            break;
        }
        for (int x = 0; x < values && x < static_cast<int>(line.size()); ++x) {
            if (line[static_cast<std::size_t>(x)] == '#') {
                ++heights[static_cast<std::size_t>(x)];
            }
        }
    }
    return heights;
}

TEST_F(SortAnsichtSession, StepsFromAPausedStartOneKeyAtATime) {
    values({30, 10, 20});
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--schritt"}, folder()}, {columns, rows});
    ASSERT_TRUE(session.started());

    // Before the first step: the values as they are, nothing marked, the sort not begun.
    const std::vector<std::string> start = pictureAfter(session, "", 0, 0);
    EXPECT_TRUE(holds(start, "Noch kein Schritt"));
    // 24 rows less the panel (11) and the player's lines (5): bars of up to 8 rows.
    EXPECT_EQ(barHeights(start, 3), (std::vector<int>{8, 1, 4}));

    const std::vector<std::string> call = pictureAfter(session, "n", 1, 1);
    EXPECT_TRUE(holds(call, "Durchlauf 1: bubblesort mit n = 3"));
    EXPECT_TRUE(holds(call, "> bubblesort(werte, n):"));

    const std::vector<std::string> compare = pictureAfter(session, "n", 2, 2);
    EXPECT_TRUE(holds(compare, "Vergleiche Stelle 1 mit Stelle 2"));
    EXPECT_TRUE(holds(compare, "Paar: 1 und 2  Vergleiche: 1  Vertauschungen: 0"));
    EXPECT_TRUE(holds(compare, "^^"));
    EXPECT_TRUE(holds(compare, ">     wenn werte[i] > werte[i + 1]:"));

    const std::vector<std::string> exchange = pictureAfter(session, "n", 3, 3);
    EXPECT_TRUE(holds(exchange, "Tausche Stelle 1 und Stelle 2"));
    EXPECT_TRUE(holds(exchange, "xx"));
    EXPECT_EQ(barHeights(exchange, 3), (std::vector<int>{1, 8, 4}));

    pictureAfter(session, "n", 4, 4);
    const std::vector<std::string> secondExchange = pictureAfter(session, "n", 5, 5);
    EXPECT_TRUE(holds(secondExchange, "Tausche Stelle 2 und Stelle 3"));
    EXPECT_EQ(barHeights(secondExchange, 3), (std::vector<int>{1, 4, 8}));

    // The second pass leaves the largest value in its place, marked as sorted.
    const std::vector<std::string> secondPass = pictureAfter(session, "n", 6, 6);
    EXPECT_TRUE(holds(secondPass, "Durchlauf 2: bubblesort mit n = 2"));
    EXPECT_TRUE(holds(secondPass, "  ="));
    session.type("q");
    session.readUntil("mal unterprogramm aufgerufen");
    // Keys pressed before the final key wait do not count: wait for it.
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
}

TEST_F(SortAnsichtSession, BackShowsThePictureOfTheStepBefore) {
    values({30, 10, 20});
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--schritt"}, folder()}, {columns, rows});
    ASSERT_TRUE(session.started());
    pictureAfter(session, "", 0, 0);
    const std::vector<std::string> exchange = pictureAfter(session, "nnn", 3, 3);
    ASSERT_EQ(barHeights(exchange, 3), (std::vector<int>{1, 8, 4}));

    const std::vector<std::string> back = pictureAfter(session, "b", 2, 3);
    EXPECT_TRUE(holds(back, "Vergleiche Stelle 1 mit Stelle 2"));
    EXPECT_TRUE(holds(back, "Paar: 1 und 2  Vergleiche: 1  Vertauschungen: 0"));
    EXPECT_EQ(barHeights(back, 3), (std::vector<int>{8, 1, 4}));

    // Forward again shows the exchange once more before the sort goes on.
    const std::vector<std::string> again = pictureAfter(session, "n", 3, 3);
    EXPECT_EQ(barHeights(again, 3), (std::vector<int>{1, 8, 4}));
    EXPECT_TRUE(holds(pictureAfter(session, "n", 4, 4), "Vergleiche Stelle 2 mit Stelle 3"));
}

TEST_F(SortAnsichtSession, QuitRunsToTheEndAndTheProgramsOwnOutputFollows) {
    values({5, 4, 3, 2, 1});
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--schritt", "--zaehlen"}, folder()},
                          {columns, rows});
    ASSERT_TRUE(session.started());
    pictureAfter(session, "", 0, 0);
    session.type("q");
    const std::string output = session.readUntil("Durchlaeufe: 5");
    // The screen is left first, then the report as without the option.
    const std::size_t left = output.find("\x1b[?1049l");
    ASSERT_NE(left, std::string::npos);
    EXPECT_NE(output.find("\r\n 10 mal unterprogramm aufgerufen\r\nVergleiche: 10\r\n"
                          "Vertauschungen: 10\r\nDurchlaeufe: 5",
                          left),
              std::string::npos);
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
    EXPECT_TRUE(echoAndLinesOn(session.settings()));
}

TEST_F(SortAnsichtSession, RunningOnItsOwnReachesTheEndAtFullSpeed) {
    values({3, 1, 2});
    TerminalChild session(Program{SORTTIMER_PROGRAM, {"--zeigen", "--tempo=0"}, folder()},
                          {columns, rows});
    ASSERT_TRUE(session.started());
    // The end stays on the screen until Enter.
    const std::vector<std::string> end = lastScreen(session.readUntil("Zu Ende"));
    EXPECT_TRUE(holds(end, "Fertig: alle 3 Werte sind sortiert"))
        << lastScreenText(session.readFor({}));
    session.type("\n");
    session.readUntil("Insgesammt:");
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
    EXPECT_EQ(scratch().read("sorted.txt"), "1\n2\n3\n");
}

TEST_F(SortAnsichtSession, TooSmallAWindowSaysSoAndWaitsForALargerOne) {
    values({3, 1, 2});
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--schritt"}, folder()}, {40, 10});
    ASSERT_TRUE(session.started());
    // Wrapped at a blank, to the 40 columns there are.
    const std::string tooSmall = "Fenster zu klein: mindestens 72 x 20";
    session.readUntil(tooSmall);
    // Resized the moment the message shows, again and again: a change that comes while
    // the program is between its look at the window and its key wait is not lost.
    for (int round = 0; round < 500; ++round) {
        std::size_t from = session.readSoFar();
        session.resize(columns, rows);
        ASSERT_TRUE(
            holds(lastScreen(session.readUntil("Schritt 0 von 0,", from)), "Noch kein Schritt"))
            << "round " << round;
        from = session.readSoFar();
        session.resize(40, 10);
        ASSERT_NE(session.readUntil(tooSmall, from).find(tooSmall, from), std::string::npos)
            << "round " << round;
    }
    std::size_t from = session.readSoFar();
    session.resize(columns, rows);
    EXPECT_TRUE(
        holds(lastScreen(session.readUntil("Schritt 0 von 0,", from)), "Noch kein Schritt"));
    session.type("q");
    session.readUntil("mal unterprogramm aufgerufen");
    // Keys pressed before the final key wait do not count: wait for it.
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
}

TEST_F(SortAnsichtSession, MoreValuesThanColumnsAreRefusedBeforeAnythingIsSorted) {
    values(std::vector<int>(81, 7));
    TerminalChild session(Program{SORTTIMER_PROGRAM, {"--zeigen"}, folder()}, {columns, rows});
    ASSERT_TRUE(session.started());
    const std::string output = session.readUntil("kleinere Datei");
    EXPECT_EQ(output, "Zu viele Werte fuer 80 Spalten (81): numgen --anzahl=80 schreibt eine "
                      "kleinere Datei\r\n");
    const int status = session.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(scratch().read("sorted.txt"), "");
}

} // namespace
