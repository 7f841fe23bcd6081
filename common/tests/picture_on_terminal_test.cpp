// The picture of --zeigen and --schritt as a user meets it on a terminal, through the
// programs themselves (queens, the simplest): how it enters and leaves the screen, Ctrl-Z
// and fg, keys typed ahead, keys without a meaning, the end of a search, the progress line
// of a long one, and terminals that cannot draw. Also a key wait with a prompt after fg, and
// a program stopped and then ended by kill.
#include "common/testing/scratch.h"
#include "common/testing/screen_model.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <signal.h>

namespace {

using namespace std::chrono_literals;

constexpr WindowSize window{100, 30};

// The frame of a board of 4 and of 6 columns, above and below its rows.
const std::string small = "+--------+";
const std::string six = "+------------+";

// queens with the arguments, colours as the terminal wants them unless `colours` is false.
Program queens(std::vector<std::string> arguments, bool colours = true) {
    Program program{QUEENS_PROGRAM, std::move(arguments)};
    if (!colours) {
        program.environment.push_back("NO_COLOR=1");
    }
    return program;
}

// Waits for `text` after the first `from` bytes of the output; true when it came.
bool shows(TerminalChild& child, const std::string& text, std::size_t from = 0) {
    return child.readUntil(text, from).find(text, from) != std::string::npos;
}

// One answer of a dialogue: the text to wait for, and the keys to type then (at a key wait
// only once the program waits there, since it drops what was typed before).
struct Answer {
    std::string waitFor;
    std::string keys;
    bool atKeyWait = false;
};

void give(TerminalChild& child, const std::vector<Answer>& answers) {
    for (const Answer& a : answers) {
        ASSERT_TRUE(shows(child, a.waitFor)) << child.readFor(0ms);
        if (a.atKeyWait) {
            ASSERT_TRUE(child.waitForKeyWait());
        }
        child.type(a.keys);
    }
}

// Answers queens' two questions; `count` is typed as it stands, Enter included.
void answer(TerminalChild& child, const std::string& size, const std::string& count) {
    ASSERT_TRUE(shows(child, "(Zeile, Spalte)")) << child.readFor(0ms);
    child.type(size + "\n");
    ASSERT_TRUE(shows(child, "Anzahl der Damen eingeben:")) << child.readFor(0ms);
    child.type(count);
}

// Every "Schritt X von Y" the output shows from `from` on, each once where it repeats.
std::vector<std::string> states(const std::string& output, std::size_t from) {
    std::vector<std::string> found;
    for (std::size_t at = output.find("Schritt ", from); at != std::string::npos;
         at = output.find("Schritt ", at + 1)) {
        const std::size_t end = output.find(',', at);
        const std::string state = output.substr(at, end == std::string::npos ? 0 : end - at);
        if (state.find(" von ") != std::string::npos && (found.empty() || found.back() != state)) {
            found.push_back(state);
        }
    }
    return found;
}

// Opens the help with ?, which comes after every key typed before it, and closes it again:
// then every key typed so far has been taken, and the picture shows where they led to.
std::vector<std::string> stateAfterTheKeys(TerminalChild& child) {
    child.type("?");
    EXPECT_TRUE(shows(child, "Tasten im Bild")) << child.readFor(0ms);
    const std::size_t help = child.readSoFar();
    child.type("x");
    EXPECT_TRUE(shows(child, ", angehalten", help)) << child.readFor(0ms);
    return states(child.readFor(0ms), help);
}

// How often `part` occurs in `text`.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

ScreenModel screenOf(const std::string& output) {
    ScreenModel screen(window.columns, window.rows);
    screen.feed(output);
    return screen;
}

// Once the picture is left after `from`: the search to its end, the board in its frame (the
// border above and below it), and the final key wait, which ends the program.
void endAfterThePicture(TerminalChild& child, std::size_t from, const std::string& border) {
    ASSERT_TRUE(shows(child, "\x1b[?1049l", from)) << child.readFor(0ms);
    const std::size_t left = child.readFor(0ms).find("\x1b[?1049l", from);
    ASSERT_TRUE(shows(child, border, left)) << child.readFor(0ms);
    const std::size_t top = child.readFor(0ms).find(border, left);
    ASSERT_TRUE(shows(child, border, top + 1)) << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    child.type("x");
    const int status = child.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(echoAndLinesOn(child.settings()));
}

// ---- Entering and leaving ----------------------------------------------------------------

TEST(PictureScreen, EnteringTakesTheAlternateScreenHidesTheCursorAndClearsIt) {
    TerminalChild child(queens({"--schritt"}), window);
    ASSERT_TRUE(child.started());
    answer(child, "4 4", "4\n");
    const std::size_t asked = child.readSoFar();
    ASSERT_TRUE(shows(child, "Schritt 0 von 0", asked)) << child.readFor(0ms);
    const std::string output = child.readFor(0ms);
    const std::string entry = output.substr(asked, output.find("Schritt 0 von 0", asked) - asked);
    // The screen of its own first, then emptied: the user's screen stays as it was.
    const std::size_t alternate = entry.find("\x1b[?1049h");
    ASSERT_NE(alternate, std::string::npos) << entry;
    EXPECT_NE(entry.find("\x1b[?25l"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\x1b[2J", alternate), std::string::npos) << entry;
    const ScreenModel screen = screenOf(output);
    EXPECT_TRUE(screen.alternate());
    EXPECT_FALSE(screen.cursorVisible());
    const std::size_t before = child.readSoFar();
    child.type("q");
    endAfterThePicture(child, before, small);
}

// Quits the picture of four queens at its first step, and waits for the board written
// after it; `left` is where the picture's screen was left.
void quitAtTheFirstStep(TerminalChild& child, std::size_t& left) {
    answer(child, "4 4", "4\n");
    ASSERT_TRUE(shows(child, "Schritt 0 von 0")) << child.readFor(0ms);
    const std::size_t before = child.readSoFar();
    child.type("q");
    ASSERT_TRUE(shows(child, "\x1b[?1049l", before)) << child.readFor(0ms);
    left = child.readFor(0ms).find("\x1b[?1049l", before);
    ASSERT_TRUE(shows(child, small, left)) << child.readFor(0ms);
}

TEST(PictureScreen, LeavingHappensOnceAndTheProgramsEndAddsNothing) {
    TerminalChild child(queens({"--schritt"}), window);
    ASSERT_TRUE(child.started());
    std::size_t left = 0;
    ASSERT_NO_FATAL_FAILURE(quitAtTheFirstStep(child, left));
    const std::size_t bottom = child.readFor(0ms).find(small, left) + 1;
    ASSERT_TRUE(shows(child, small, bottom)) << child.readFor(0ms);
    // The empty line under the board is the last thing written before the key wait. The
    // terminal hands on what was written a moment later than the program wrote it, so the
    // key wait alone does not say that all of it has been read here.
    ASSERT_TRUE(shows(child, "\r\n\r\n", child.readFor(0ms).find(small, bottom)))
        << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    const std::size_t atTheEnd =
        child.readFor(0ms).find("\r\n\r\n", child.readFor(0ms).find(small, bottom)) + 4;
    child.type("x");
    const int status = child.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string output = child.readRest();
    // Nothing after the last key: no reset, no cursor, no screen again.
    EXPECT_EQ(output.substr(atTheEnd), "");
    EXPECT_EQ(occurrences(output, "\x1b[?1049h"), 1U);
    EXPECT_EQ(occurrences(output, "\x1b[?1049l"), 1U);
    EXPECT_EQ(occurrences(output, "\x1b[?25l"), 1U);
    EXPECT_EQ(occurrences(output, "\x1b[?25h"), 1U);
    const ScreenModel screen = screenOf(output);
    EXPECT_FALSE(screen.alternate());
    EXPECT_TRUE(screen.cursorVisible());
}

TEST(PictureScreen, CtrlCAfterThePictureWasLeftDoesNotLeaveItASecondTime) {
    TerminalChild child(queens({"--schritt"}), window);
    ASSERT_TRUE(child.started());
    std::size_t left = 0;
    ASSERT_NO_FATAL_FAILURE(quitAtTheFirstStep(child, left));
    ASSERT_TRUE(child.waitForKeyWait());
    child.type("\x03");
    const int status = child.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    const std::string output = child.readRest();
    // The screen of its own was left once, when the picture closed.
    EXPECT_EQ(occurrences(output, "\x1b[?1049l"), 1U);
    EXPECT_EQ(occurrences(output, "\x1b[?25h"), 1U);
    EXPECT_TRUE(echoAndLinesOn(child.settings()));
}

// ---- Ctrl-Z and fg -----------------------------------------------------------------------

// Ctrl-Z, then fg: checks the terminal the shell got while the program was stopped, and gives
// the position of the output where the program goes on.
std::size_t stopAndContinue(TerminalChild& child) {
    const std::size_t before = child.readSoFar();
    child.type("\x1a");
    EXPECT_TRUE(shows(child, jobStopped, before)) << child.readFor(0ms);
    EXPECT_TRUE(echoAndLinesOn(child.settings()));
    const ScreenModel stopped = screenOf(child.readFor(0ms));
    EXPECT_FALSE(stopped.alternate());
    EXPECT_TRUE(stopped.cursorVisible());
    const std::size_t continued = child.readSoFar();
    child.type("fg\n");
    return continued;
}

// The fault this finds showed only with colours, which the program has here.
TEST(PictureStopped, FgDrawsThePausedPictureAgainAtOnceInItsOwnModeEveryTime) {
    TerminalChild child = underJobControl(queens({"--schritt"}), window);
    ASSERT_TRUE(child.started());
    answer(child, "6 6", "6\n");
    ASSERT_TRUE(shows(child, "Schritt 0 von 0")) << child.readFor(0ms);
    child.type("n");
    ASSERT_TRUE(shows(child, "Schritt 1 von 1")) << child.readFor(0ms);
    // The panel of steps 1 and 2.
    const char* const placed[] = {"", "Dame gesetzt: Zeile 1, Spalte 1",
                                  "Dame gesetzt: Zeile 2, Spalte 3"};
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("Ctrl-Z and fg, time " + std::to_string(round));
        const std::string shown =
            "Schritt " + std::to_string(round) + " von " + std::to_string(round);
        const std::size_t continued = stopAndContinue(child);
        // No key typed: the picture is back by itself, whole, on its own screen.
        ASSERT_TRUE(shows(child, shown, continued)) << child.readFor(0ms);
        const ScreenModel screen = screenOf(child.readFor(0ms));
        EXPECT_TRUE(screen.alternate());
        EXPECT_FALSE(screen.cursorVisible());
        EXPECT_EQ(screen.alternateEntered(), round + 1);
        const std::string picture = screen.text();
        EXPECT_NE(picture.find(placed[round]), std::string::npos) << picture;
        EXPECT_NE(picture.find(six), std::string::npos) << picture;
        // One key, without Enter and without echo, makes the next step.
        ASSERT_TRUE(child.waitForKeyWait());
        const std::string next =
            "Schritt " + std::to_string(round + 1) + " von " + std::to_string(round + 1);
        const std::size_t before = child.readSoFar();
        child.type("n");
        ASSERT_TRUE(shows(child, next, before)) << child.readFor(0ms);
    }
    const std::size_t before = child.readSoFar();
    child.type("q");
    endAfterThePicture(child, before, six);
}

// A key wait that has a prompt, reached with the keys of `steps`.
struct PromptCase {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> files;
    std::vector<Answer> steps;
    std::string prompt;
    std::string key;  // typed at the wait after fg
    std::string next; // what the key leads to
};

void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name;
}

std::string sample(const std::string& name) {
    std::ifstream file(std::string(EXAMPLES_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The program under job control, run in `folder` with these files in it.
TerminalChild jobIn(ScratchDirectory& folder, const char* program,
                    const std::vector<std::string>& arguments,
                    const std::map<std::string, std::string>& files) {
    for (const auto& [name, content] : files) {
        folder.write(name, content);
    }
    return underJobControl(Program{program, arguments, folder.path().string()}, window);
}

class KeyWaitStopped : public testing::TestWithParam<PromptCase> {};

TEST_P(KeyWaitStopped, FgWritesThePromptAgainAndTheWaitTakesItsKey) {
    const PromptCase& c = GetParam();
    ScratchDirectory folder;
    TerminalChild child = jobIn(folder, c.program, c.arguments, c.files);
    ASSERT_TRUE(child.started());
    give(child, c.steps);
    ASSERT_TRUE(shows(child, c.prompt)) << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    const std::size_t continued = stopAndContinue(child);
    ASSERT_TRUE(shows(child, c.prompt, continued)) << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    const std::size_t before = child.readSoFar();
    child.type(c.key);
    EXPECT_TRUE(shows(child, c.next, before)) << child.readFor(0ms);
    child.type("\x03");
    child.wait();
}

const char* const weiter = "[weiter: eine Taste, q: ohne Halt]";

INSTANTIATE_TEST_SUITE_P(
    Prompts, KeyWaitStopped,
    testing::Values(
        PromptCase{"MazeBeforeTheSearch",
                   MAZE_PROGRAM,
                   {},
                   {{"labyrint.def", "000\n010\n110\n"}},
                   {{"(zeile,spalte)", "3 3\n"}},
                   "Suche mit Enter beginnen",
                   "\n",
                   "Weg gefunden"},
        PromptCase{"AssocmemStep",
                   ASSOCMEM_PROGRAM,
                   {"--schritt"},
                   {{"muster", sample("muster")}, {"stark", sample("stark")}},
                   {{"Name der RauschDatei: ", "stark\n"}},
                   weiter,
                   "x",
                   "Iteration 1:"},
        PromptCase{"SetdemoStep",
                   SETDEMO_PROGRAM,
                   {"--schritt"},
                   {},
                   {{"Element eingeben: ", "1\n"}},
                   weiter,
                   "x",
                   "Element eingeben: "},
        PromptCase{
            "ListdemoStep", LISTDEMO_PROGRAM, {"--schritt"}, {}, {}, weiter, "x", "2 einfuegen"}),
    testing::PrintToStringParamName());

// ---- Ctrl-Z and kill ----------------------------------------------------------------------

// Where a program is when it is stopped: reached with the keys of `steps`, then `shown`.
struct StoppedCase {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> files;
    std::vector<Answer> steps;
    std::string shown;
    bool atKeyWait = false; // `shown` stands at a key wait
};

void PrintTo(const StoppedCase& c, std::ostream* os) {
    *os << c.name;
}

struct KillLine {
    const char* name;
    const char* line; // typed at the shell while the program is stopped
    int signal;
};

void PrintTo(const KillLine& k, std::ostream* os) {
    *os << k.name;
}

// A maze of 14 x 13 cells whose way runs along the top row and down the last column; the
// search tries every path through the room of 11 x 11 cells beside it first, which it
// cannot finish.
std::string roomBesideTheWay() {
    std::string rows = std::string(13, '0') + "\n0" + std::string(11, '1') + "0\n";
    for (int row = 2; row < 13; ++row) {
        rows += std::string(11, '0') + "10\n";
    }
    return rows + std::string(12, '1') + "0\n";
}

class StoppedThenKilled : public testing::TestWithParam<std::tuple<StoppedCase, KillLine>> {};

// At Ctrl-Z the program gave the shell its terminal; ended while stopped, it has nothing
// left to put back, and must not try from the background (which would stop it again).
TEST_P(StoppedThenKilled, EndsAtOnceAndLeavesTheTerminalAsTheShellHasIt) {
    const StoppedCase& c = std::get<0>(GetParam());
    const KillLine& k = std::get<1>(GetParam());
    ScratchDirectory folder;
    TerminalChild child = jobIn(folder, c.program, c.arguments, c.files);
    ASSERT_TRUE(child.started());
    give(child, c.steps);
    ASSERT_TRUE(child.readUntil(c.shown, 0, 20s).find(c.shown) != std::string::npos)
        << child.readFor(0ms);
    if (c.atKeyWait) {
        ASSERT_TRUE(child.waitForKeyWait());
    }
    const std::size_t before = child.readSoFar();
    child.type("\x1a");
    ASSERT_TRUE(shows(child, std::string(jobStopped) + "\r\n", before)) << child.readFor(0ms);
    const std::size_t stopped = child.readSoFar();
    child.type(k.line);
    const int status = child.wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == k.signal) << status;
    // The shell's echo of the line, and nothing after it: no second stop, nothing restored.
    const std::string output = child.readRest();
    std::string echoed = k.line;
    echoed.insert(echoed.size() - 1, "\r");
    EXPECT_EQ(output.substr(stopped), echoed);
    EXPECT_TRUE(echoAndLinesOn(child.settings()));
    const ScreenModel screen = screenOf(output);
    EXPECT_FALSE(screen.alternate());
    EXPECT_TRUE(screen.cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StoppedThenKilled,
    testing::Combine(
        testing::Values(
            StoppedCase{"MazeKeyWait",
                        MAZE_PROGRAM,
                        {},
                        {{"labyrint.def", "000\n010\n110\n"}},
                        {{"(zeile,spalte)", "3 3\n"}},
                        "Suche mit Enter beginnen",
                        true},
            StoppedCase{"QueensPausedPicture",
                        QUEENS_PROGRAM,
                        {"--schritt"},
                        {},
                        {{"(Zeile, Spalte)", "6 6\n"}, {"Anzahl der Damen eingeben:", "6\n"}},
                        "Schritt 0 von 0",
                        true},
            StoppedCase{"MazeRunningPicture",
                        MAZE_PROGRAM,
                        {"--zeigen", "--tempo=1"},
                        {{"labyrint.def", roomBesideTheWay()}},
                        {{"(zeile,spalte)", "14 13\n"}, {"Suche mit Enter beginnen", "\n", true}},
                        "Schritt "},
            StoppedCase{"MazeSearching",
                        MAZE_PROGRAM,
                        {},
                        {{"labyrint.def", roomBesideTheWay()}},
                        {{"(zeile,spalte)", "14 13\n"}, {"Suche mit Enter beginnen", "\n", true}},
                        "Suche laeuft seit 1 s"}),
        testing::Values(KillLine{"Term", "kill %1\n", SIGTERM},
                        KillLine{"Hup", "kill -HUP %1\n", SIGHUP})),
    [](const testing::TestParamInfo<std::tuple<StoppedCase, KillLine>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// ---- Keys --------------------------------------------------------------------------------

struct TypedAhead {
    const char* name;
    std::string keys; // typed with the answer, before the picture shows
};

void PrintTo(const TypedAhead& c, std::ostream* os) {
    *os << c.name;
}

class PictureTypedAhead : public testing::TestWithParam<TypedAhead> {};

TEST_P(PictureTypedAhead, KeysTypedBeforeThePictureAreNoSteps) {
    TerminalChild child(queens({"--schritt"}, false), window);
    ASSERT_TRUE(child.started());
    answer(child, "8 8", "8\n" + GetParam().keys);
    ASSERT_TRUE(shows(child, "Schritt 0 von 0")) << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    child.type("n");
    EXPECT_EQ(stateAfterTheKeys(child), std::vector<std::string>{"Schritt 1 von 1"});
    child.type("\x03");
    child.wait();
}

INSTANTIATE_TEST_SUITE_P(Keys, PictureTypedAhead,
                         testing::Values(TypedAhead{"EnterTwice", "\n\n"},
                                         TypedAhead{"StepKeys", "nnnnn"}),
                         testing::PrintToStringParamName());

struct MeaninglessKey {
    const char* name;
    std::string bytes;
};

void PrintTo(const MeaninglessKey& k, std::ostream* os) {
    *os << k.name;
}

class PictureKeys : public testing::TestWithParam<MeaninglessKey> {};

TEST_P(PictureKeys, AKeyWithoutAMeaningNeitherStepsNorQuits) {
    TerminalChild child(queens({"--schritt"}, false), window);
    ASSERT_TRUE(child.started());
    answer(child, "4 4", "4\n");
    ASSERT_TRUE(shows(child, "Schritt 0 von 0")) << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    child.type("n");
    ASSERT_TRUE(shows(child, "Schritt 1 von 1")) << child.readFor(0ms);
    // The key and one step, in one write, so that the bytes of the key come together.
    child.type(GetParam().bytes + "n");
    EXPECT_EQ(stateAfterTheKeys(child), std::vector<std::string>{"Schritt 2 von 2"});
    child.type("\x03");
    child.wait();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PictureKeys,
    // The last byte of a sequence left behind would be a key: B goes back, Q quits.
    testing::Values(MeaninglessKey{"ArrowUp", "\x1b[A"}, MeaninglessKey{"ArrowLeft", "\x1b[D"},
                    MeaninglessKey{"ArrowDown", "\x1b[B"},
                    MeaninglessKey{"CtrlArrowDown", "\x1b[1;5B"}, MeaninglessKey{"F1", "\x1bOP"},
                    MeaninglessKey{"F2", "\x1bOQ"}, MeaninglessKey{"F5", "\x1b[15~"},
                    MeaninglessKey{"LinuxConsoleF1", "\x1b[[A"},
                    MeaninglessKey{"AltB", "\x1b"
                                           "b"},
                    MeaninglessKey{"AltQ", "\x1bq"}, MeaninglessKey{"Umlaut", "\xc3\xa4"},
                    MeaninglessKey{"Euro", "\xe2\x82\xac"}, MeaninglessKey{"X", "x"}),
    testing::PrintToStringParamName());

TEST(PictureKeys, EscapeLeavesThePictureAndTheSearchRunsToItsEnd) {
    TerminalChild child(queens({"--schritt"}, false), window);
    ASSERT_TRUE(child.started());
    answer(child, "4 4", "4\n");
    ASSERT_TRUE(shows(child, "Schritt 0 von 0")) << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    const std::size_t before = child.readSoFar();
    child.type("\x1b");
    endAfterThePicture(child, before, small);
    EXPECT_FALSE(screenOf(child.readRest()).alternate());
}

TEST(PictureEnd, BackThenLeertasteRunsTheSearchToItsEndAndTheEndStaysUntilEnter) {
    TerminalChild child(queens({"--schritt", "--tempo=0"}, false), window);
    ASSERT_TRUE(child.started());
    answer(child, "4 4", "4\n");
    ASSERT_TRUE(shows(child, "Schritt 0 von 0")) << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    child.type("nn");
    ASSERT_TRUE(shows(child, "Schritt 2 von 2")) << child.readFor(0ms);
    child.type("b");
    ASSERT_TRUE(shows(child, "Schritt 1 von 2")) << child.readFor(0ms);
    const std::size_t before = child.readSoFar();
    child.type(" ");
    ASSERT_TRUE(shows(child, ", zu Ende", before)) << child.readFor(0ms);
    // The end stays: the program waits for Enter in the picture.
    ASSERT_TRUE(child.waitForKeyWait());
    EXPECT_TRUE(child.running());
    const ScreenModel screen = screenOf(child.readFor(0ms));
    EXPECT_TRUE(screen.alternate());
    EXPECT_NE(screen.text().find("Erfolg: alle 4 Damen stehen"), std::string::npos)
        << screen.text();
    const std::size_t atTheEnd = child.readSoFar();
    child.type("\n");
    endAfterThePicture(child, atTheEnd, small);
}

// ---- The progress line -------------------------------------------------------------------

// The pieces of the progress lines from `from` on: each is what one update wrote after its
// carriage return (the line, and blanks over the end of a longer one before it).
std::vector<std::string> progressPieces(const std::string& output, std::size_t from) {
    std::vector<std::string> pieces;
    const std::size_t first = output.find("\rSuche laeuft", from);
    for (std::size_t at = first; at != std::string::npos && at < output.size();) {
        const std::size_t end = output.find_first_of("\r\n", at + 1);
        pieces.push_back(output.substr(at + 1, end == std::string::npos ? end : end - at - 1));
        at = end;
        if (at != std::string::npos && output[at] == '\n') {
            break;
        }
    }
    return pieces;
}

// Whether a progress line after the start of `output` has counted up to `seconds`.
bool counted(const std::string& output, long long seconds) {
    const std::regex line("Suche laeuft seit ([0-9]+) s");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
         it != std::sregex_iterator(); ++it) {
        if (std::stoll((*it)[1]) >= seconds) {
            return true;
        }
    }
    return false;
}

// Waits until a progress line after the first `from` bytes has counted up to `seconds`.
bool progressReached(TerminalChild& child, long long seconds, std::size_t from = 0) {
    const auto reached = [seconds](const std::string& output) { return counted(output, seconds); };
    return reached(child.readUntilTrue(reached, from).substr(from));
}

// 20 queens on 20 x 20 cells: a search that cannot end by itself, as it tries more than
// 3 * 10^14 placements in every order before the first that fits.
void answerForAnEndlessSearch(TerminalChild& child) {
    answer(child, "20 20", "20\n");
}

class ProgressLine : public testing::TestWithParam<int> {};

TEST_P(ProgressLine, NeverFillsTheWindowsWidth) {
    const int columns = GetParam();
    TerminalChild child(queens({}), {static_cast<unsigned short>(columns), 24});
    ASSERT_TRUE(child.started());
    answerForAnEndlessSearch(child);
    ASSERT_TRUE(progressReached(child, 2)) << child.readFor(0ms);
    const std::vector<std::string> pieces = progressPieces(child.readFor(0ms), 0);
    ASSERT_GE(pieces.size(), 2U);
    for (const std::string& piece : pieces) {
        EXPECT_LT(static_cast<int>(piece.size()), columns) << '"' << piece << '"';
    }
    child.type("\x03");
    child.wait();
}

INSTANTIATE_TEST_SUITE_P(Widths, ProgressLine, testing::Values(80, 40),
                         testing::PrintToStringParamName());

TEST(ProgressLineWithoutASize, IsFittedTo79Columns) {
    // A terminal that nobody gave a size: the line as an 80-column window takes it, not cut
    // to the narrowest width.
    TerminalChild child(queens({}), {});
    ASSERT_TRUE(child.started());
    answer(child, "16 16", "16\n");
    ASSERT_TRUE(progressReached(child, 2)) << child.readFor(0ms);
    const std::vector<std::string> pieces = progressPieces(child.readFor(0ms), 0);
    ASSERT_GE(pieces.size(), 2U);
    const std::string& last = pieces.back();
    EXPECT_NE(last.find(" Aufrufe von dame"), std::string::npos) << '"' << last << '"';
    EXPECT_LE(last.size(), 79U) << '"' << last << '"';
    child.type("\x03");
    child.wait();
}

TEST(ProgressLineResized, ANarrowerWindowIsHeededWhileTheLineShows) {
    TerminalChild child(queens({}), {80, 24});
    ASSERT_TRUE(child.started());
    answerForAnEndlessSearch(child);
    ASSERT_TRUE(progressReached(child, 2)) << child.readFor(0ms);
    child.resize(40, 24);
    const std::size_t resized = child.readSoFar();
    ASSERT_TRUE(progressReached(child, 3, resized)) << child.readFor(0ms);
    // An update under way while the window changed may still have the old width.
    std::vector<std::string> pieces = progressPieces(child.readFor(0ms), resized);
    ASSERT_GE(pieces.size(), 2U);
    pieces.erase(pieces.begin());
    for (const std::string& piece : pieces) {
        EXPECT_LT(piece.size(), 40U) << '"' << piece << '"';
    }
    child.type("\x03");
    child.wait();
}

struct Ending {
    const char* name;
    int signal;
    bool typed;                    // Ctrl-C at the terminal; else sent
    bool answersFromAFile = false; // standard input redirected, standard error the terminal
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class ProgressLineEnded : public testing::TestWithParam<Ending> {};

TEST_P(ProgressLineEnded, IsErasedWhenASignalEndsTheProgram) {
    ScratchDirectory folder;
    folder.write("antworten", "20 20\n20\n");
    TerminalChild child(GetParam().answersFromAFile
                            ? Program{"/bin/sh",
                                      {"-c", "exec \"$0\" < antworten", QUEENS_PROGRAM},
                                      folder.path().string()}
                            : queens({}),
                        {80, 24});
    ASSERT_TRUE(child.started());
    if (!GetParam().answersFromAFile) {
        answerForAnEndlessSearch(child);
    }
    ASSERT_TRUE(progressReached(child, 2)) << child.readFor(0ms);
    if (GetParam().typed) {
        child.type("\x03");
    } else {
        ASSERT_EQ(kill(child.pid(), GetParam().signal), 0);
    }
    const int status = child.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    ScreenModel screen(80, 24);
    screen.feed(child.readRest());
    EXPECT_EQ(screen.text().find("Suche laeuft"), std::string::npos) << screen.text();
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgressLineEnded,
                         testing::Values(Ending{"CtrlC", SIGINT, true},
                                         Ending{"Term", SIGTERM, false},
                                         Ending{"CtrlCWithAnswersFromAFile", SIGINT, true, true}),
                         testing::PrintToStringParamName());

// ---- Terminals that cannot draw ----------------------------------------------------------

struct PlainRun {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> files;
    std::vector<Answer> steps;
    std::string shown; // a text the output holds
    std::string last;  // the text before the final key wait
};

void PrintTo(const PlainRun& r, std::ostream* os) {
    *os << r.name;
}

struct TerminalType {
    const char* name;
    const char* setting; // for Program::environment
};

void PrintTo(const TerminalType& t, std::ostream* os) {
    *os << t.name;
}

class TerminalWithoutPictures : public testing::TestWithParam<std::tuple<PlainRun, TerminalType>> {
};

// The same lines as into a pipe, and no control sequence at all: no colours, no cursor
// movement, no screen of its own.
TEST_P(TerminalWithoutPictures, GetsPlainLinesWithoutControlSequences) {
    const PlainRun& run = std::get<0>(GetParam());
    ScratchDirectory folder;
    for (const auto& [name, content] : run.files) {
        folder.write(name, content);
    }
    TerminalChild child(Program{run.program,
                                run.arguments,
                                folder.path().string(),
                                {"NO_COLOR", "CLICOLOR_FORCE", std::get<1>(GetParam()).setting}},
                        window);
    ASSERT_TRUE(child.started());
    give(child, run.steps);
    ASSERT_TRUE(shows(child, run.last)) << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    child.type("x");
    const int status = child.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string output = child.readRest();
    EXPECT_NE(output.find(run.shown), std::string::npos) << output;
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, TerminalWithoutPictures,
    testing::Combine(
        testing::Values(
            PlainRun{"QueensTrace",
                     QUEENS_PROGRAM,
                     {"--zeigen"},
                     {},
                     {{"(Zeile, Spalte)", "4 4\n"}, {"Anzahl der Damen eingeben:", "4\n"}},
                     "setzen 1 1\r\nsetzen 2 3\r\n",
                     "| 2 4 D 2|"},
            PlainRun{"MazeTrace",
                     MAZE_PROGRAM,
                     {"--zeigen"},
                     {{"labyrint.def", "000\n010\n110\n"}},
                     {{"(zeile,spalte)", "3 3\n"}, {"Suche mit Enter beginnen", "\n", true}},
                     "betreten 1 1\r\nbetreten 2 1\r\n",
                     "Weg gefunden:"},
            PlainRun{"SortcounterTrace",
                     SORTCOUNTER_PROGRAM,
                     {"--zeigen"},
                     {{"tosort.txt", "3\n\n3\n1\n2\n"}},
                     {},
                     "vergleichen 1 2\r\ntauschen 1 2\r\n",
                     "mal unterprogramm aufgerufen"},
            PlainRun{"QueensBoard",
                     QUEENS_PROGRAM,
                     {},
                     {},
                     {{"(Zeile, Spalte)", "4 4\n"}, {"Anzahl der Damen eingeben:", "4\n"}},
                     "| 2 4 D 2|",
                     "| 2 4 D 2|"},
            PlainRun{"MazeTitle",
                     MAZE_PROGRAM,
                     {},
                     {{"labyrint.def", "000\n010\n110\n"}},
                     {{"(zeile,spalte)", "3 3\n"}, {"Suche mit Enter beginnen", "\n", true}},
                     "\r\n\t\t\tLabyrinth\r\n",
                     "Weg gefunden:"}),
        testing::Values(TerminalType{"Dumb", "TERM=dumb"}, TerminalType{"Unset", "TERM"})),
    [](const testing::TestParamInfo<std::tuple<PlainRun, TerminalType>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

} // namespace
