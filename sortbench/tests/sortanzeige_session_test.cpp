// The bars as a user sees them: sortcounter and sorttimer on a pseudo-terminal, stepped
// through with the player's keys.
#include "common/testing/picture_wait.h"
#include "common/testing/scratch.h"
#include "common/testing/screen_model.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ostream>
#include <regex>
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
        if (line.find("Durchlauf") == 0 || line.find("Ende nach") == 0) {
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

// Types the keys and gives the screen once `text` has come after them.
std::vector<std::string> screenAfter(TerminalChild& session, const std::string& keys,
                                     const std::string& text) {
    const std::size_t from = session.readSoFar();
    session.type(keys);
    return lastScreen(session.readUntil(text, from));
}

// The heights bars of `rows` rows give the values: the smallest 1 row, the largest all.
std::vector<int> heightsOf(const std::vector<int>& werte, int rows) {
    const long long low = *std::min_element(werte.begin(), werte.end());
    const long long high = *std::max_element(werte.begin(), werte.end());
    std::vector<int> heights;
    for (const long long w : werte) {
        heights.push_back(1 + static_cast<int>((w - low) * (rows - 1) / (high - low)));
    }
    return heights;
}

// The line of marks: the line above the pass line.
std::string marksLine(const std::vector<std::string>& picture) {
    for (std::size_t z = 1; z < picture.size(); ++z) {
        if (picture[z].rfind("Durchlauf", 0) == 0 || picture[z].rfind("Ende nach", 0) == 0) {
            return picture[z - 1];
        }
    }
    return "(no marks line)";
}

TEST_F(SortAnsichtSession, StepsFromAPausedStartOneKeyAtATime) {
    values({30, 10, 20});
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--schritt"}, folder()}, {columns, rows});
    ASSERT_TRUE(session.started());

    // Before the first step: the values as they are, nothing marked, the sort not begun.
    const std::vector<std::string> start = pictureAfter(session, "", 0, 0);
    EXPECT_TRUE(holds(start, "Noch kein Schritt"));
    // 24 rows less the marks and the panel (12) and the player's lines (5): bars of up to 7
    // rows.
    EXPECT_EQ(barHeights(start, 3), (std::vector<int>{7, 1, 4}));

    const std::vector<std::string> call = pictureAfter(session, "n", 1, 1);
    EXPECT_TRUE(holds(call, "Durchlauf 1: bubblesort mit n = 3"));
    EXPECT_TRUE(holds(call, "> bubblesort(werte, n):"));

    const std::vector<std::string> compare = pictureAfter(session, "n", 2, 2);
    EXPECT_TRUE(holds(compare, "werte[1] = 30 > werte[2] = 10: tauschen"));
    EXPECT_TRUE(holds(compare, "Paar: 1 und 2  Vergleiche: 1  Vertauschungen: 0"));
    EXPECT_TRUE(holds(compare, "^^"));
    EXPECT_TRUE(holds(compare, ">     wenn werte[i] > werte[i + 1]:"));

    const std::vector<std::string> exchange = pictureAfter(session, "n", 3, 3);
    EXPECT_TRUE(holds(exchange, "Getauscht: jetzt werte[1] = 10 und werte[2] = 30"));
    EXPECT_TRUE(holds(exchange, "xx"));
    EXPECT_EQ(barHeights(exchange, 3), (std::vector<int>{1, 7, 4}));

    pictureAfter(session, "n", 4, 4);
    const std::vector<std::string> secondExchange = pictureAfter(session, "n", 5, 5);
    EXPECT_TRUE(holds(secondExchange, "Getauscht: jetzt werte[2] = 20 und werte[3] = 30"));
    EXPECT_EQ(barHeights(secondExchange, 3), (std::vector<int>{1, 4, 7}));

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
    ASSERT_EQ(barHeights(exchange, 3), (std::vector<int>{1, 7, 4}));

    const std::vector<std::string> back = pictureAfter(session, "b", 2, 3);
    EXPECT_TRUE(holds(back, "werte[1] = 30 > werte[2] = 10: tauschen"));
    EXPECT_TRUE(holds(back, "Paar: 1 und 2  Vergleiche: 1  Vertauschungen: 0"));
    EXPECT_EQ(barHeights(back, 3), (std::vector<int>{7, 1, 4}));

    // Forward again shows the exchange once more before the sort goes on.
    const std::vector<std::string> again = pictureAfter(session, "n", 3, 3);
    EXPECT_EQ(barHeights(again, 3), (std::vector<int>{1, 7, 4}));
    EXPECT_TRUE(holds(pictureAfter(session, "n", 4, 4), "werte[2] = 30 > werte[3] = 20: tauschen"));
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
    // The end stays on the screen until Enter. The second pass found 1 and 2 in order.
    const std::vector<std::string> end = lastScreen(session.readUntil("Zu Ende"));
    EXPECT_TRUE(holds(end, "Sortiert seit Durchlauf 2, doch jeder verglich alle seine Paare"))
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
    const std::string tooSmall = "Fenster zu klein: mindestens 72 x 21";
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

// Bars of the picture in an 80 x 24 window: 24 rows less the marks and the panel (12) and
// the player's lines (5).
constexpr int barRows = 7;

TEST_F(SortAnsichtSession, JumpKeyRunsToTheEndOfEachPassAndSaysWhatThePassLeft) {
    const std::vector<int> start{50, 20, 40, 10, 30};
    values(start);
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--schritt"}, folder()}, {columns, rows});
    ASSERT_TRUE(session.started());
    pictureAfter(session, "", 0, 0);

    // The sort by hand: the step at which each pass has ended (the next call of
    // bubblesort), the values then, and what the pass showed to be in place: everything
    // behind its last exchange, all of it when it exchanged nothing.
    std::vector<int> werte = start;
    long long step = 1;
    int ruhig = 0;
    for (int n = static_cast<int>(werte.size()); n > 1; --n) {
        int letzter = -1;
        for (int i = 0; i + 1 < n; ++i) {
            ++step;
            if (werte[static_cast<std::size_t>(i)] > werte[static_cast<std::size_t>(i + 1)]) {
                std::swap(werte[static_cast<std::size_t>(i)],
                          werte[static_cast<std::size_t>(i + 1)]);
                ++step;
                letzter = i;
            }
        }
        ++step;
        const int pass = static_cast<int>(werte.size()) - n + 1;
        SCOPED_TRACE("pass " + std::to_string(pass));
        const std::vector<std::string> end =
            pictureAfter(session, "s", static_cast<int>(step), static_cast<int>(step));
        EXPECT_TRUE(holds(end, "Schritt " + std::to_string(step) + " von " + std::to_string(step) +
                                   ", angehalten, Pause je Schritt: 100 ms"))
            << lastScreenText(session.readFor({}));
        const bool ersteRuhige = letzter < 0 && ruhig == 0;
        ruhig = ersteRuhige ? pass : ruhig;
        const std::string durchlauf = "Durchlauf " + std::to_string(pass);
        const std::string said =
            n - 1 <= 1    ? durchlauf + " fertig: nur noch ein Wert, alles sortiert"
            : ersteRuhige ? durchlauf + " tauschte nichts: sortiert, doch alle Durchlaeufe folgen"
            : ruhig > 0
                ? durchlauf + " tauschte nichts, wie jeder seit Durchlauf " + std::to_string(ruhig)
            : letzter + 1 < n - 1
                ? durchlauf + " fertig: ab Stelle " + std::to_string(letzter + 2) +
                      " (letzter Tausch) steht alles fest"
                : durchlauf + " fertig: der groesste der ersten " + std::to_string(n) +
                      " Werte steht an Stelle " + std::to_string(n);
        EXPECT_TRUE(holds(end, said)) << said << "\n" << lastScreenText(session.readFor({}));
        EXPECT_EQ(barHeights(end, 5), heightsOf(werte, barRows));
        // The place the pass filled is marked as done, with all places after it and after
        // the pass's last exchange.
        const std::size_t fest =
            static_cast<std::size_t>(n - 1 > 1 ? std::min(n - 1, letzter + 1) : 0);
        EXPECT_EQ(marksLine(end), std::string(fest, ' ') + std::string(werte.size() - fest, '='));
    }
    // The last call was the end of the last pass; the next s goes to the end of the sort.
    // The fourth pass, over 10 and 20, exchanged nothing.
    const std::vector<std::string> end = screenAfter(session, "s", ", zu Ende");
    EXPECT_TRUE(holds(end, "Sortiert seit Durchlauf 4, doch jeder verglich alle seine Paare"))
        << lastScreenText(session.readFor({}));
    session.type("\n");
    session.readUntil("mal unterprogramm aufgerufen");
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
}

TEST_F(SortAnsichtSession, EndStaysUntilEnterAndBStepsBackFromIt) {
    values({30, 10, 20});
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--schritt"}, folder()}, {columns, rows});
    ASSERT_TRUE(session.started());
    pictureAfter(session, "", 0, 0);
    // Two passes and the last call: 8 steps; then the end of the sort.
    pictureAfter(session, "s", 6, 6);
    pictureAfter(session, "s", 8, 8);
    const std::vector<std::string> end = screenAfter(session, "s", "Schritt 8 von 8, zu Ende");
    EXPECT_TRUE(holds(end, "Ende nach 3 Durchlaeufen; der 3. Aufruf vergleicht nichts"));
    EXPECT_TRUE(holds(end, "Sortiert seit Durchlauf 2, doch jeder verglich alle seine Paare"));
    EXPECT_TRUE(holds(end, "Vergleiche: 3 = 3 * 2 / 2  Vertauschungen: 2"));
    EXPECT_TRUE(holds(end, "Aufrufe: keiner mehr, alle sind zurueckgekehrt"));
    EXPECT_TRUE(holds(end, ">   wenn n <= 1: fertig"));
    EXPECT_EQ(marksLine(end), "===");
    EXPECT_EQ(barHeights(end, 3), heightsOf({10, 20, 30}, barRows));

    // Back from the end: the comparison of pass 2, which found the pair in order.
    const std::vector<std::string> back = pictureAfter(session, "b", 7, 8);
    EXPECT_TRUE(holds(back, "werte[1] = 10 <= werte[2] = 20: kein Tausch"));
    EXPECT_EQ(marksLine(back), "^^=");
    const std::vector<std::string> again = screenAfter(session, "n", "Schritt 8 von 8, zu Ende");
    EXPECT_TRUE(holds(again, "Sortiert seit Durchlauf 2, doch jeder verglich alle seine Paare"));

    // A key without a meaning leaves the end where it is; the sorter's output waits.
    const std::size_t from = session.readSoFar();
    session.type("x");
    ASSERT_TRUE(session.waitForIdle());
    const std::string meanwhile = session.readFor({});
    EXPECT_EQ(meanwhile.find("\x1b[?1049l", from), std::string::npos);
    EXPECT_EQ(meanwhile.find("mal unterprogramm", from), std::string::npos);
    session.type("\n");
    const std::string output = session.readUntil("mal unterprogramm aufgerufen", from);
    EXPECT_NE(output.find("\r\n 2 mal unterprogramm aufgerufen", output.find("\x1b[?1049l", from)),
              std::string::npos);
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
}

TEST_F(SortAnsichtSession, PlusPastTenMillisecondsDrawsEveryTenthStep) {
    std::vector<int> descending;
    for (int w = 40; w > 0; --w) {
        descending.push_back(w);
    }
    values(descending);
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--zeigen", "--tempo=10"}, folder()},
                          {columns, rows});
    ASSERT_TRUE(session.started());
    session.readUntil("Pause je Schritt: 10 ms");
    const std::size_t from = session.readSoFar();
    session.type("+");
    // 40 calls, 780 comparisons and as many exchanges.
    const std::string output = session.readUntil("Schritt 1600 von 1600, zu Ende", from);
    const std::regex state("Schritt ([0-9]+) von [0-9]+, laeuft, 10 Schritte je Bild");
    std::vector<long long> drawn;
    const std::string after = output.substr(from);
    for (auto m = std::sregex_iterator(after.begin(), after.end(), state);
         m != std::sregex_iterator(); ++m) {
        drawn.push_back(std::stoll((*m)[1].str()));
    }
    ASSERT_GE(drawn.size(), 100u) << lastScreenText(output);
    for (std::size_t k = 1; k < drawn.size(); ++k) {
        ASSERT_EQ(drawn[k] - drawn[k - 1], 10) << "frame " << k;
    }
    session.type("\n");
    session.readUntil("mal unterprogramm aufgerufen");
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
}

TEST_F(SortAnsichtSession, BarsShowComparedExchangedAndSortedInTheirColours) {
    values({30, 10, 20});
    // The colours of a terminal (no NO_COLOR): bright yellow, red and green on black, and
    // the terminal's own.
    const std::string yellow = "93;40", red = "91;40", green = "92;40", own = "";
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--schritt"}, folder()}, {columns, rows});
    ASSERT_TRUE(session.started());
    // The colour of each bar in its bottom row, and of each mark under it.
    const auto colours = [&](const std::string& keys, const std::string& state) {
        const std::size_t from = session.readSoFar();
        session.type(keys);
        ScreenModel screen(columns, rows);
        screen.feed(session.readUntil(state, from));
        std::vector<std::string> found;
        for (const int row : {barRows - 1, barRows}) {
            for (int x = 0; x < 3; ++x) {
                found.push_back(screen.colorAt(row, x));
            }
        }
        return found;
    };
    EXPECT_EQ(colours("", "Schritt 0 von 0,"),
              (std::vector<std::string>{own, own, own, own, own, own}));
    EXPECT_EQ(colours("nn", "Schritt 2 von 2,"),
              (std::vector<std::string>{yellow, yellow, own, yellow, yellow, own}));
    EXPECT_EQ(colours("n", "Schritt 3 von 3,"),
              (std::vector<std::string>{red, red, own, red, red, own}));
    // The end of pass 1: the largest value in its place.
    EXPECT_EQ(colours("s", "Schritt 6 von 6,"),
              (std::vector<std::string>{own, own, green, own, own, green}));
    EXPECT_EQ(colours("s", "Schritt 8 von 8,"),
              (std::vector<std::string>{green, green, green, green, green, green}));
    EXPECT_EQ(colours("s", "Schritt 8 von 8, zu Ende"),
              (std::vector<std::string>{green, green, green, green, green, green}));
    session.type("\n");
    session.readUntil("mal unterprogramm aufgerufen");
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
}

// A window of the size the picture needs, or one column or row less.
struct WindowCase {
    const char* name;
    int values;
    unsigned short columns;
    unsigned short rows;
    bool fits;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class SortAnsichtWindow : public SortAnsichtSession,
                          public testing::WithParamInterface<WindowCase> {};

TEST_P(SortAnsichtWindow, ExactlyTheNeededSizeIsEnoughAndOneLessIsNot) {
    const WindowCase& c = GetParam();
    std::vector<int> werte;
    for (int k = 0; k < c.values; ++k) {
        werte.push_back(k % 2 == 0 ? k : 100 - k);
    }
    values(werte);
    TerminalChild session(Program{SORTCOUNTER_PROGRAM, {"--schritt"}, folder()},
                          {c.columns, c.rows});
    ASSERT_TRUE(session.started());
    // Bars at least 4 rows, the marks, a panel of 11 lines and the player's 5: 21 rows; the
    // player's lines need 72 columns.
    const std::string needed =
        "Fenster zu klein: mindestens " + std::to_string(std::max(c.values, 72)) + " x 21 Zeichen";
    if (c.fits) {
        const std::vector<std::string> start = pictureAfter(session, "", 0, 0);
        EXPECT_TRUE(holds(start, "Noch kein Schritt")) << lastScreenText(session.readFor({}));
        EXPECT_EQ(barHeights(start, c.values), heightsOf(werte, 4));
        // Every row holds a line of the picture, the legend the last.
        EXPECT_EQ(start.size(), static_cast<std::size_t>(c.rows))
            << lastScreenText(session.readFor({}));
    } else {
        const std::vector<std::string> start = lastScreen(session.readUntil(needed));
        EXPECT_TRUE(holds(start, needed)) << lastScreenText(session.readFor({}));
    }
    session.type("q");
    session.readUntil("mal unterprogramm aufgerufen");
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SortAnsichtWindow,
                         testing::Values(WindowCase{"exact", 3, 72, 21, true},
                                         WindowCase{"oneColumnLess", 3, 71, 21, false},
                                         WindowCase{"oneRowLess", 3, 72, 20, false},
                                         WindowCase{"exactForManyValues", 76, 76, 21, true},
                                         WindowCase{"oneRowLessForManyValues", 76, 76, 20, false},
                                         // As many values as the panel's columns: not refused
                                         // in a window one column narrower, which can grow.
                                         WindowCase{"panelWideValuesInANarrowerWindow", 72, 71, 21,
                                                    false}),
                         testing::PrintToStringParamName());

// Both sorters, with more values than the window has columns.
struct SorterCase {
    const char* name;
    const char* program;
};

void PrintTo(const SorterCase& c, std::ostream* os) {
    *os << c.name;
}

class SortAnsichtTooManyValues : public SortAnsichtSession,
                                 public testing::WithParamInterface<SorterCase> {};

TEST_P(SortAnsichtTooManyValues, AreRefusedBeforeAnythingIsSorted) {
    values(std::vector<int>(81, 7));
    TerminalChild session(Program{GetParam().program, {"--zeigen"}, folder()}, {columns, rows});
    ASSERT_TRUE(session.started());
    const std::string output = session.readUntil("Datei\r\n");
    EXPECT_EQ(output, "Zu viele Werte fuer 80 Spalten (81): numgen --anzahl=80 schreibt eine "
                      "kleinere\r\nDatei\r\n");
    const int status = session.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // Nothing more was written: no report, no file.
    EXPECT_EQ(session.readRest(), output);
    EXPECT_EQ(scratch().read("sorted.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Sorters, SortAnsichtTooManyValues,
                         testing::Values(SorterCase{"sorttimer", SORTTIMER_PROGRAM},
                                         SorterCase{"sortcounter", SORTCOUNTER_PROGRAM}),
                         testing::PrintToStringParamName());

} // namespace
