// The programs themselves on a pseudo-terminal, as a user runs them: their key waits, the
// terminal settings they meet, their colours, Ctrl-C at a key wait, and their help.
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
#include <sstream>
#include <string>
#include <vector>

#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// One step of a session: wait for the text, then type. A step at a key wait also checks
// that the program is waiting there and has not printed `notYet`.
struct Step {
    std::string waitFor;
    std::string keys;
    bool atKeyWait = false;
    std::string notYet = "";
};

struct Session {
    const char* name;
    const char* program;
    std::map<std::string, std::string> files;
    std::vector<Step> steps; // the last one ends the program
};

void PrintTo(const Session& s, std::ostream* os) {
    *os << s.name;
}

enum class Colours { off, asTheTerminalWants };

// Starts the program in the folder on a fresh terminal; `prepare` runs in the child first.
template <class Prepare>
TerminalChild start(const std::string& program, const std::string& folder, Colours colours,
                    Prepare prepare) {
    return TerminalChild([=] {
        prepare();
        unsetenv("CLICOLOR_FORCE");
        if (colours == Colours::off) {
            setenv("NO_COLOR", "1", 1);
        } else {
            unsetenv("NO_COLOR");
        }
        if (chdir(folder.c_str()) == 0) {
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    });
}

// Plays the session's steps and checks that the program ends on the last key, with status 0.
void play(TerminalChild& child, const std::vector<Step>& steps) {
    ASSERT_TRUE(child.started());
    for (const Step& step : steps) {
        const std::string screen = child.readUntil(step.waitFor);
        ASSERT_NE(screen.find(step.waitFor), std::string::npos) << screen;
        if (step.atKeyWait) {
            ASSERT_TRUE(child.waitForKeyWait()) << screen;
            // Asleep until a key comes, with all it wrote before that in.
            ASSERT_TRUE(child.waitForIdle()) << "does not wait for a key after:\n"
                                             << child.readFor(0ms);
            if (!step.notYet.empty()) {
                const std::string later = child.readFor(0ms);
                EXPECT_EQ(later.find(step.notYet), std::string::npos) << later;
            }
        }
        child.type(step.keys);
    }
    const int status = child.waitForEnd();
    ASSERT_NE(status, -1) << "still running after the last key:\n" << child.readFor(0ms);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

const std::string smallMaze = "010\n000\n110\n";
const std::string threeNumbers = "3\n\n3\n1\n2\n";

class ProgramOnTerminal : public testing::TestWithParam<Session> {};

TEST_P(ProgramOnTerminal, WaitsForAKeyAfterItsOutputAndEndsOnIt) {
    ScratchDirectory folder;
    for (const auto& [name, content] : GetParam().files) {
        folder.write(name, content);
    }
    TerminalChild child = start(GetParam().program, folder.path().string(), Colours::off, [] {});
    play(child, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramOnTerminal,
    testing::Values(Session{"Queens",
                            QUEENS_PROGRAM,
                            {},
                            {{"(Zeile, Spalte)", "2 5\n"},
                             {"Anzahl der Damen", "2\n"},
                             {"| 2 2 D 1 1|", "x", true}}},
                    // The maze is shown first and searched only after a key.
                    Session{"Maze",
                            MAZE_PROGRAM,
                            {{"labyrint.def", smallMaze}},
                            {{"(zeile,spalte)", "3 3\n"},
                             {"Suche mit Enter beginnen", "\n", true, "Weg gefunden"},
                             {"|11o|", "x", true}}},
                    Session{"Listdemo", LISTDEMO_PROGRAM, {}, {{"liste[1] = 2", "x", true}}},
                    Session{"Sorttimer",
                            SORTTIMER_PROGRAM,
                            {{"tosort.txt", threeNumbers}},
                            {{"Insgesammt", "x", true}}},
                    Session{"Sortcounter",
                            SORTCOUNTER_PROGRAM,
                            {{"tosort.txt", threeNumbers}},
                            {{"2 mal unterprogramm aufgerufen", "x", true}}},
                    Session{"SetdemoPause",
                            SETDEMO_PROGRAM,
                            {},
                            {{"Element eingeben: ", "1\n2\n3\n1\n2\n"},
                             {"Druecken Sie eine beliebige Taste . . . ", "x", true}}}),
    testing::PrintToStringParamName());

// A terminal left with "stty min 0" would let a plain read return at once with nothing.
TEST(ProgramOnTerminalSettings, AKeyWaitBlocksEvenWhenTheTerminalSaysMinZero) {
    ScratchDirectory folder;
    TerminalChild child = start(LISTDEMO_PROGRAM, folder.path().string(), Colours::off, [] {
        termios settings{};
        tcgetattr(STDIN_FILENO, &settings);
        settings.c_cc[VMIN] = 0;
        settings.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &settings);
    });
    play(child, {{"liste[1] = 2", "x", true}});
}

TEST(ProgramOnTerminalSettings, ColoursAreOnWhenNeitherVariableIsSet) {
    ScratchDirectory folder;
    TerminalChild child =
        start(QUEENS_PROGRAM, folder.path().string(), Colours::asTheTerminalWants, [] {});
    play(child, {{"(Zeile, Spalte)", "1 1\n"}, {"Anzahl der Damen", "1\n"}, {"D", "x", true}});
    EXPECT_NE(child.readFor(0ms).find("\x1b["), std::string::npos) << child.readFor(0ms);
}

// The sample file of that name, as the checkout holds it.
std::string sample(const std::string& name) {
    std::ifstream file(std::string(EXAMPLES_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A program brought to a key wait: the texts to wait for and the keys to type after each;
// the wait is reached once `atWait` shows after them.
struct KeyWaitCase {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> files;
    std::vector<Step> steps;
    std::string atWait;
    // A file the program writes only when it gets to its end.
    std::string result = "";
};

void PrintTo(const KeyWaitCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramInterrupted : public testing::TestWithParam<KeyWaitCase> {};

TEST_P(ProgramInterrupted, CtrlCAtAKeyWaitLeavesTheTerminalAsItWas) {
    const KeyWaitCase& c = GetParam();
    ScratchDirectory folder;
    for (const auto& [name, content] : c.files) {
        folder.write(name, content);
    }
    // Colours as the terminal wants them, so that they too must be put back.
    TerminalChild child(Program{c.program, c.arguments, folder.path().string()}, {100, 40});
    ASSERT_TRUE(child.started());
    for (const Step& step : c.steps) {
        ASSERT_NE(child.readUntil(step.waitFor).find(step.waitFor), std::string::npos)
            << child.readFor(0ms);
        if (step.atKeyWait) {
            ASSERT_TRUE(child.waitForKeyWait());
        }
        child.type(step.keys);
    }
    const std::size_t before = child.readSoFar();
    ASSERT_NE(child.readUntil(c.atWait, before).find(c.atWait, before), std::string::npos)
        << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    child.type("\x03");
    const int status = child.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_TRUE(echoAndLinesOn(child.settings()));
    // The normal screen with the cursor shown, however far the program had got.
    ScreenModel screen;
    screen.feed(child.readRest());
    EXPECT_FALSE(screen.alternate());
    EXPECT_TRUE(screen.cursorVisible());
    if (!c.result.empty()) {
        EXPECT_EQ(folder.read(c.result), "") << c.result;
    }
}

const char* const weiter = "[weiter: eine Taste, q: ohne Halt]";

INSTANTIATE_TEST_SUITE_P(
    KeyWaits, ProgramInterrupted,
    testing::Values(KeyWaitCase{"AssocmemStep",
                                ASSOCMEM_PROGRAM,
                                {"--schritt"},
                                {{"muster", sample("muster")}, {"stark", sample("stark")}},
                                {{"Name der RauschDatei: ", "stark\n"}},
                                weiter},
                    KeyWaitCase{"ListdemoStep", LISTDEMO_PROGRAM, {"--schritt"}, {}, {}, weiter},
                    KeyWaitCase{"QueensPicture",
                                QUEENS_PROGRAM,
                                {"--schritt"},
                                {},
                                {{"(Zeile, Spalte)", "4 4\n"},
                                 {"Anzahl der Damen eingeben:", "4\n"},
                                 {"Schritt 0 von 0", "n"}},
                                "Schritt 1 von 1"},
                    // Running, between two steps.
                    KeyWaitCase{
                        "MazePicture",
                        MAZE_PROGRAM,
                        {"--zeigen", "--tempo=2000"},
                        {{"labyrint.def", "000\n010\n110\n"}},
                        {{"(zeile,spalte)", "3 3\n"}, {"Suche mit Enter beginnen", "\n", true}},
                        "Schritt 0 von 0"},
                    KeyWaitCase{"SorttimerPicture",
                                SORTTIMER_PROGRAM,
                                {"--schritt"},
                                {{"tosort.txt", "3\n\n3\n1\n2\n"}},
                                {{"Schritt 0 von 0", "n"}},
                                "Schritt 1 von 1",
                                "sorted.txt"}),
    testing::PrintToStringParamName());

class ProgramHelp : public testing::TestWithParam<const char*> {};

// As it reads in an 80-column window: no line wraps.
TEST_P(ProgramHelp, KeepsEveryLineWithin79Columns) {
    TerminalChild child(Program{GetParam(), {"--hilfe"}}, {}, Connection::pipes);
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.wait(), 0);
    const std::string help = child.readRest();
    ASSERT_NE(help.find("Aufruf: "), std::string::npos) << help;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 79U) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramHelp,
                         testing::Values(ASSOCMEM_PROGRAM, SETDEMO_PROGRAM, QUEENS_PROGRAM,
                                         MAZE_PROGRAM, LISTDEMO_PROGRAM, NUMGEN_PROGRAM,
                                         SORTTIMER_PROGRAM, SORTCOUNTER_PROGRAM),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(name.rfind('/') + 1);
                         });

// A series and the files it reads.
struct SeriesRun {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> files;
};

void PrintTo(const SeriesRun& r, std::ostream* os) {
    *os << r.name;
}

class ProgramSeries : public testing::TestWithParam<SeriesRun> {};

// As it reads in an 80-column window: no line of the table or under it wraps.
TEST_P(ProgramSeries, KeepsEveryLineWithin79Columns) {
    const SeriesRun& r = GetParam();
    ScratchDirectory folder;
    for (const auto& [name, content] : r.files) {
        folder.write(name, content);
    }
    const std::string output =
        outputOnPipes(Program{r.program, r.arguments, folder.path().string()});
    ASSERT_NE(output.find("\n--"), std::string::npos) << output;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 79U) << line;
    }
}

const char* const longMazeName = "ein-recht-langer-name-fuer-ein-labyrinth.def";

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramSeries,
    testing::Values(SeriesRun{"Queens", QUEENS_PROGRAM, {"--reihe=1..5"}, {}},
                    SeriesRun{"MazeFamily", MAZE_PROGRAM, {"--reihe=1..3"}, {}},
                    // A way, no way, a long name and a refusal with a long reason.
                    SeriesRun{"MazeFiles",
                              MAZE_PROGRAM,
                              {"--datei=weg.def", "--datei=kein-weg.def",
                               std::string("--datei=") + longMazeName, "--datei=kaputt.def"},
                              {{"weg.def", "0000\n1110\n0000\n"},
                               {"kein-weg.def", "0000\n1111\n0000\n"},
                               {longMazeName, "00\n00\n"},
                               {"kaputt.def", "0000\n00\xc8"
                                              "0\n"}}},
                    SeriesRun{"Assocmem", ASSOCMEM_PROGRAM, {"--rauschen=0..2"}, {}},
                    SeriesRun{"Sortcounter", SORTCOUNTER_PROGRAM, {"--reihe=10,20"}, {}},
                    SeriesRun{"Sorttimer", SORTTIMER_PROGRAM, {"--reihe=10,20"}, {}}),
    testing::PrintToStringParamName());

} // namespace
