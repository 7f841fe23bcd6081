// maze as a user meets it on a terminal and through a pipe.
#include "common/testing/kit.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A 3 x 3 maze with a free way.
constexpr char mazeFile[] = "000\n110\n000\n";

constexpr char sizePrompt[] = "\tWie gross soll das Labyrinth werden? (zeile,spalte)\n";
constexpr char hint[] = "\tBitte zwei ganze Zahlen durch ein Leerzeichen getrennt eingeben!\n";

TEST(MazeProgram, ShowsThePromptThroughAPipeBeforeItReads) {
    ScratchDirectory scratch;
    scratch.write("labyrint.def", mazeFile);
    TerminalChild maze(Program{MAZE_PROGRAM, {}, scratch.path().string()}, {}, Connection::pipes);
    ASSERT_TRUE(maze.started());
    EXPECT_NE(maze.readUntil(sizePrompt).find(sizePrompt), std::string::npos);
    maze.type("3,3\n");
    const std::string again = std::string(sizePrompt) + hint + sizePrompt;
    EXPECT_NE(maze.readUntil(again).find(again), std::string::npos);
    maze.endInput();
    // The end of the input ends the program with status 1.
    const int status = maze.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

// Keys pressed with the one that starts the search, or during it, must not end the wait
// after the way is shown.
TEST(MazeProgram, TheFinalKeyWaitCountsOnlyKeysPressedAfterItBegan) {
    ScratchDirectory scratch;
    scratch.write("labyrint.def", mazeFile);
    TerminalChild maze(Program{MAZE_PROGRAM, {}, scratch.path().string()});
    ASSERT_TRUE(maze.started());
    maze.readUntil("(zeile,spalte)");
    maze.type("3 3\n");
    maze.readUntil("Suche mit Enter beginnen");
    ASSERT_TRUE(maze.waitForKeyWait());
    maze.type("\nabc\n");
    maze.readUntil("Weg gefunden");
    ASSERT_TRUE(maze.waitForKeyWait());
    maze.type("x");
    EXPECT_EQ(maze.wait(), 0);
    EXPECT_EQ(maze.unread(), 0);
    EXPECT_TRUE(echoAndLinesOn(maze.settings()));
}

// The child plays a shell with job control: maze runs in its own process group in the
// foreground. Each time it stops, the shell takes the terminal back, says so, and then does
// what fg does: the terminal and its settings go back to maze, and maze is continued. At
// the end the shell tells maze's exit status.
void shellWithMaze(const std::string& folder, bool colours) {
    std::signal(SIGTTOU, SIG_IGN);
    std::signal(SIGTSTP, SIG_IGN);
    const pid_t program = fork();
    if (program == 0) {
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        std::signal(SIGTTOU, SIG_DFL);
        std::signal(SIGTSTP, SIG_DFL);
        if (chdir(folder.c_str()) != 0) {
            _exit(126);
        }
        unsetenv("CLICOLOR_FORCE");
        if (colours) {
            unsetenv("NO_COLOR");
        } else {
            setenv("NO_COLOR", "1", 1);
        }
        execl(MAZE_PROGRAM, MAZE_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(program, program);
    tcsetpgrp(STDIN_FILENO, program);
    int status = 0;
    while (waitpid(program, &status, WUNTRACED) == program && WIFSTOPPED(status)) {
        termios job{};
        tcgetattr(STDIN_FILENO, &job);
        tcsetpgrp(STDIN_FILENO, getpgrp());
        std::printf("[gestoppt]\n");
        std::fflush(stdout);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &job);
        tcsetpgrp(STDIN_FILENO, program);
        kill(-program, SIGCONT);
    }
    tcsetpgrp(STDIN_FILENO, getpgrp());
    std::printf("[status %d]\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

struct StopCase {
    const char* name;
    bool colours;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class MazeProgramStopped : public testing::TestWithParam<StopCase> {};

// Ctrl-Z at the size prompt and fg: maze goes on asking, and the size typed then is taken.
TEST_P(MazeProgramStopped, AtTheSizePromptGoesOnAskingAfterFg) {
    ScratchDirectory scratch;
    scratch.write("labyrint.def", mazeFile);
    const std::string folder = scratch.path().string();
    const bool colours = GetParam().colours;
    TerminalChild shell([folder, colours] { shellWithMaze(folder, colours); });
    ASSERT_TRUE(shell.started());
    shell.readUntil("(zeile,spalte)");
    shell.type("\x1a");
    const std::size_t stopped = shell.readUntil("[gestoppt]").find("[gestoppt]");
    ASSERT_NE(stopped, std::string::npos);
    shell.type("3 3\n");
    const std::string loaded = shell.readUntil("Suche mit Enter beginnen", stopped);
    EXPECT_NE(loaded.find("erfolgreich eingelesen", stopped), std::string::npos) << loaded;
    EXPECT_EQ(loaded.find("[status", stopped), std::string::npos) << loaded;
    ASSERT_TRUE(shell.waitForKeyWait());
    shell.type("\n");
    shell.readUntil("Weg gefunden");
    ASSERT_TRUE(shell.waitForKeyWait());
    shell.type("x");
    EXPECT_NE(shell.readUntil("[status 0]").find("[status 0]"), std::string::npos);
    EXPECT_EQ(shell.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Colours, MazeProgramStopped,
                         testing::Values(StopCase{"Plain", false}, StopCase{"Coloured", true}),
                         testing::PrintToStringParamName());

} // namespace
