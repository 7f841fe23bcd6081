// maze as a user meets it on a terminal and through a pipe.
#include "common/testing/kit.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>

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

} // namespace
