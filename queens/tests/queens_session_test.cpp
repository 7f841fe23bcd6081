// queens as a user meets it on a terminal and through a pipe.
#include "common/testing/kit.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>

namespace {

// Drives the queens program as a child process and checks its dialogue from outside. One test
// talks to it through pipes, the other two through a terminal. Each test waits for a prompt or a
// terminal state before it types the next answer, since that order decides which part of the
// program receives the keys.
constexpr char sizePrompt[] = "\tBitte Dimensionen eingeben! (Zeile, Spalte)\n";
constexpr char countPrompt[] = "\tBitte Anzahl der Damen eingeben:\n";

TEST(QueensProgram, ShowsEachPromptThroughAPipeBeforeItReads) {
    ScratchDirectory scratch;
    TerminalChild queens(Program{QUEENS_PROGRAM, {}, scratch.path().string()}, {},
                         Connection::pipes);
    ASSERT_TRUE(queens.started());
    EXPECT_NE(queens.readUntil(sizePrompt).find(sizePrompt), std::string::npos);
    queens.type("4 4\n");
    EXPECT_NE(queens.readUntil(countPrompt).find(countPrompt), std::string::npos);
    queens.type("1\n");
    queens.endInput();
    EXPECT_EQ(queens.wait(), 0);
}

// 20 queens on 20 x 20 cells keep the search busy for good: it tries more than 3 * 10^14
// placements in every order before the first that fits.
TEST(QueensProgram, KeysTypedDuringTheSearchDoNotShowAndCtrlCGivesTheTerminalBack) {
    ScratchDirectory scratch;
    TerminalChild queens(Program{QUEENS_PROGRAM, {}, scratch.path().string()});
    ASSERT_TRUE(queens.started());
    queens.readUntil("Spalte)");
    queens.type("20 20\n");
    queens.readUntil("Damen eingeben:");
    queens.type("20\n");
    ASSERT_TRUE(queens.waitForNoEcho());
    queens.type("abc\n");
    // The keys have reached the terminal, unseen, before Ctrl-C ends the program.
    ASSERT_TRUE(queens.waitForUnread(4));
    queens.type("\x03");
    const int status = queens.wait();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_EQ(queens.readRest().find("abc"), std::string::npos);
    EXPECT_TRUE(echoAndLinesOn(queens.settings()));
}

TEST(QueensProgram, KeysTypedBeforeTheFinalKeyWaitNeitherEndItNorReachTheShell) {
    ScratchDirectory scratch;
    TerminalChild queens(Program{QUEENS_PROGRAM, {}, scratch.path().string()});
    ASSERT_TRUE(queens.started());
    queens.readUntil("Spalte)");
    queens.type("5 5\n");
    queens.readUntil("Damen eingeben:");
    // Sent in one go, so that abc is typed ahead of the key wait: 5 answers the count prompt and
    // the rest is left over.
    queens.type("5\nabc\n");
    ASSERT_TRUE(queens.waitForKeyWait());
    queens.type("x");
    EXPECT_EQ(queens.wait(), 0);
    EXPECT_EQ(queens.unread(), 0);
}

} // namespace
