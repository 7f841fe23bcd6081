// maze as a user meets it on a terminal and through a pipe.
#include "common/testing/program_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/wait.h>

namespace {

// A scratch directory holding a 3 x 3 maze with a free way.
std::string directoryWithMaze() {
    std::string name = testing::TempDir() + "maze_session_XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        return testing::TempDir();
    }
    std::ofstream(name + "/labyrint.def") << "000\n110\n000\n";
    return name;
}

constexpr char sizePrompt[] = "\tWie gross soll das Labyrinth werden? (zeile,spalte)\n";
constexpr char hint[] = "\tBitte zwei ganze Zahlen durch ein Leerzeichen getrennt eingeben!\n";

TEST(MazeSession, ShowsThePromptThroughAPipeBeforeItReads) {
    ProgramSession maze(MAZE_PROGRAM, directoryWithMaze(), ProgramSession::Connection::pipes);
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
TEST(MazeSession, TheFinalKeyWaitCountsOnlyKeysPressedAfterItBegan) {
    ProgramSession maze(MAZE_PROGRAM, directoryWithMaze(), ProgramSession::Connection::terminal);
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
    EXPECT_EQ(maze.unreadInput(), 0);
    EXPECT_TRUE(maze.terminalAsFound());
}

} // namespace
