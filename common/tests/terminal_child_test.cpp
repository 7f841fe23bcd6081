// The pseudo-terminal helper of the test kit: how it starts programs, when it stops reading,
// how it reads the last screen, and its shell with job control.
#include "common/console/console.h"
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct ScreenCase {
    const char* name;
    std::string output;
    // One entry for each row from the top, without colours. An empty list means that no screen was
    // drawn.
    std::vector<std::string> lines;
};

// Supplies the test names, under the same rules as for any GoogleTest parameter: unique, and made
// of letters, digits and underscores.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class LastScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(LastScreen, ReadsThePlainLinesOfTheLastScreenDrawn) {
    EXPECT_EQ(lastScreen(GetParam().output), GetParam().lines);
}

// Only output after the switch to the alternate screen (?1049h) counts, and leaving it (?1049l)
// ends the picture. In the case with the moved cursor, "rot" is written in row 1, "da" goes to row
// 3 from column 5 and so gets four blanks before it, and x then replaces the o at row 1, column 2:
// "rxt", an empty row, "    da". Rows erased at the bottom are dropped, not listed as empty.
INSTANTIATE_TEST_SUITE_P(
    Outputs, LastScreen,
    testing::Values(ScreenCase{"NothingDrawnInPlace", "Zeile\r\n", {}},
                    ScreenCase{"WhatTheScreenShowsAfterItWasEmptied",
                               "\x1b[?1049h\x1b[Halt\r\n\x1b[2J\x1b[Hneu\r\nletzte",
                               {"neu", "letzte"}},
                    ScreenCase{"LinesWhereTheCursorWasMovedWithoutControlSequences",
                               "\x1b[?1049h\x1b[1;31mrot\x1b[0m\x1b[?25l\x1b[3;5Hda\x1b[1;2Hx",
                               {"rxt", "", "    da"}},
                    ScreenCase{"LinesEndingWhereTheyWereErased",
                               "\x1b[?1049hlange Zeile\r\nzwei\x1b[1;4H\x1b[K\x1b[2;1H\x1b[J",
                               {"lan"}},
                    ScreenCase{"UpToLeavingTheScreen",
                               "\x1b[?1049h\x1b[HBild\r\n\x1b[?1049ldanach\r\n",
                               {"Bild"}}),
    testing::PrintToStringParamName());

TEST(LastScreenText, EndsEachLineWithANewline) {
    // The last line gets its newline too, although the output has none after b.
    EXPECT_EQ(lastScreenText("\x1b[?1049h\x1b[Ha\r\nb"), "a\nb\n");
}

TEST(TerminalChildProgram, RunsWithItsArgumentsFolderEnvironmentAndErrorFile) {
    ScratchDirectory folder;
    const std::string errors = folder.path().string() + "/fehler.txt";
    setenv("NO_COLOR", "1", 1);
    // An entry with = sets a variable, a bare name removes it. The test's own NO_COLOR=1 would
    // otherwise be inherited; ${NO_COLOR-weg} prints "weg" only if the variable is not set at all,
    // so an empty one would be noticed.
    TerminalChild child(Program{"/bin/sh",
                                {"-c", "pwd; echo \"$A-${NO_COLOR-weg}\"; echo Fehler >&2"},
                                folder.path().string(),
                                {"A=1", "NO_COLOR"},
                                errors},
                        {}, Connection::pipes);
    // The child received its environment when it was constructed, so the variable can go now,
    // before an ASSERT could leave it set for later tests.
    unsetenv("NO_COLOR");
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.readRest(), folder.path().string() + "\n1-weg\n");
    EXPECT_EQ(folder.read("fehler.txt"), "Fehler\n");
}

TEST(TerminalChildProgram, SeesTheWindowSizeItWasGiven) {
    TerminalChild child(Program{"/bin/stty", {"size"}}, {100, 30});
    ASSERT_TRUE(child.started());
    // The size is given as columns, rows, but stty prints rows first. The \r comes from the
    // terminal, which turns each \n of the program into \r\n; on pipes it is absent.
    EXPECT_EQ(child.readUntil("\n"), "30 100\r\n");
    EXPECT_EQ(child.wait(), 0);
}

TEST(TerminalChildProgram, EndsWith127WhenTheProgramCannotBeStarted) {
    TerminalChild child(Program{"/nicht/da"}, {}, Connection::pipes);
    // True even here: started tells that there is a child process, not that the program in it
    // could be run. That shows only in the exit code 127, the one shells use for a command not
    // found.
    ASSERT_TRUE(child.started());
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 127);
}

// Were the end of the output missed, the read would wait for a day, and the test's own time
// limit would end it.
TEST(TerminalChildOnPipes, StopsWaitingForATextOnceTheOutputHasEnded) {
    TerminalChild child([] { std::fputs("fertig", stdout); }, {}, Connection::pipes);
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.readUntil("nie", 0, std::chrono::hours(24)), "fertig");
    EXPECT_EQ(child.wait(), 0);
}

// The child pauses between its two writes: the rest is read to the child's end, not to the
// first silence.
TEST(TerminalChildRest, IsEverythingTheChildWroteUpToItsEnd) {
    // Both kinds are tried because the end shows differently: a pipe reports end of file, while a
    // pseudo-terminal on Linux fails the read with an error once the other side is closed.
    for (const Connection how : {Connection::terminal, Connection::pipes}) {
        TerminalChild child(
            [] {
                std::fputs("erst", stdout);
                // On a pipe stdout is fully buffered. Without the flush both texts would arrive
                // together at the end, and there would be no silence to read past.
                std::fflush(stdout);
                std::this_thread::sleep_for(300ms);
                std::fputs(" dann", stdout);
            },
            {}, how);
        ASSERT_TRUE(child.started());
        EXPECT_EQ(child.readRest(), "erst dann");
        EXPECT_FALSE(child.running());
    }
}

TEST(TerminalChildIdle, IsAChildWaitingForAKeyWithEveryKeyTaken) {
    TerminalChild child([] {
        std::printf("erste %d\n", console::getKey());
        std::printf("zweite %d\n", console::getKey());
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForIdle());
    child.type("a");
    // Idle again means that the first key was taken and the child now waits in the second getKey,
    // so its first line is already printed.
    ASSERT_TRUE(child.waitForIdle());
    // Everything the key led to has come in by then.
    EXPECT_EQ(child.readFor(0ms), "erste 97\r\n");
    child.type("b");
    // Reads return the output from the beginning, not just what is new, so the first line appears
    // again.
    EXPECT_EQ(child.readRest(), "erste 97\r\nzweite 98\r\n");
}

TEST(TerminalChildIdle, IsNotAChildThatLeavesTypedKeysUnread) {
    TerminalChild child([] {
        std::printf("bereit\n");
        std::fflush(stdout);
        for (;;) {
            pause();
        }
    });
    ASSERT_TRUE(child.started());
    child.readUntil("bereit");
    // The newline matters: a terminal in line mode offers input to a reader only as complete
    // lines. Both characters are then counted as unread.
    child.type("x\n");
    ASSERT_TRUE(child.waitForUnread(2));
    // The child sleeps in pause, so being asleep is not enough to be idle; the two unread
    // characters decide it.
    EXPECT_FALSE(child.idle());
}

TEST(TerminalChildOnPipes, EndsTheChildsInputOnRequest) {
    TerminalChild child(
        [] {
            int c = 0;
            while ((c = std::getchar()) != EOF) {
                std::putchar(c);
            }
            std::fputs("|Ende", stdout);
        },
        {}, Connection::pipes);
    ASSERT_TRUE(child.started());
    child.type("abc");
    // Without this getchar would go on waiting after "abc", and "|Ende" would not be printed.
    child.endInput();
    EXPECT_EQ(child.readUntil("Ende"), "abc|Ende");
    EXPECT_EQ(child.wait(), 0);
}

// A program that computes a while between two lines: the output is whole however long.
TEST(TerminalChildOnPipes, OutputOnPipesReadsPastAPauseToTheEndOfTheOutput) {
    EXPECT_EQ(outputOnPipes(Program{"/bin/sh", {"-c", "echo eins; sleep 1; echo zwei"}}),
              "eins\nzwei\n");
}

TEST(TerminalChildJobControl, StopsTheProgramAndContinuesItOnALine) {
    TerminalChild child =
        underJobControl(Program{"/bin/sh", {"-c", "echo vorher; kill -TSTP $$; echo nachher"}});
    ASSERT_TRUE(child.started());
    const std::string stopped = std::string("vorher\r\n") + jobStopped + "\r\n";
    ASSERT_EQ(child.readUntil(stopped), stopped);
    EXPECT_TRUE(child.running());
    child.type("fg\n");
    // The terminal echoes the typed line, hence "fg\r\n" between the message and the program's
    // next output.
    EXPECT_EQ(child.readUntil("nachher\r\n"), stopped + "fg\r\nnachher\r\n");
    EXPECT_EQ(child.wait(), 0);
}

TEST(TerminalChildJobControl, AKillLineEndsTheStoppedJobByItsSignalWithoutContinuingIt) {
    // Each typed line with the signal the job must end by; kill without an option sends SIGTERM.
    const std::pair<const char*, int> lines[] = {{"kill %1\n", SIGTERM},
                                                 {"kill -HUP %1\n", SIGHUP}};
    for (const auto& [line, signal] : lines) {
        SCOPED_TRACE(line);
        TerminalChild child =
            underJobControl(Program{"/bin/sh", {"-c", "echo vorher; kill -TSTP $$; echo nachher"}});
        ASSERT_TRUE(child.started());
        const std::string stopped = std::string("vorher\r\n") + jobStopped + "\r\n";
        ASSERT_EQ(child.readUntil(stopped), stopped);
        child.type(line);
        const int status = child.wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        // The output can still be read after wait. A job that had been continued and run on would
        // have printed "nachher".
        EXPECT_EQ(child.readRest().find("nachher"), std::string::npos);
    }
}

TEST(TerminalChildJobControl, EndsAsTheProgramEnded) {
    TerminalChild exited = underJobControl(Program{"/bin/sh", {"-c", "exit 3"}});
    ASSERT_TRUE(exited.started());
    const int status = exited.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 3);

    TerminalChild killed = underJobControl(Program{"/bin/sh", {"-c", "kill -TERM $$"}});
    ASSERT_TRUE(killed.started());
    // The signal itself must be passed on. A shell usually reports such an end as exit code 128 +
    // 15 = 143, and WIFSIGNALED would then be false.
    const int signalled = killed.wait();
    ASSERT_TRUE(WIFSIGNALED(signalled)) << signalled;
    EXPECT_EQ(WTERMSIG(signalled), SIGTERM);
}

} // namespace
