// The key wait, the keyboard modes and the colours as a user meets them: run in a child
// process on a pseudo-terminal, typed at through the terminal's master side.
#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Line mode is still on here, so typed text stays invisible but a read gets it only after Enter.
// The ICANON test is what tells this state from singleKey, since both have echo off.
bool quiet(const termios& settings) {
    return (settings.c_lflag & ECHO) == 0 && (settings.c_lflag & ICANON) != 0;
}

// With ICANON off a byte can be read as soon as it is typed. The tests pass this and quiet to
// waitForSettings, so both keep the plain signature bool(const termios&).
bool singleKey(const termios& settings) {
    return (settings.c_lflag & ECHO) == 0 && (settings.c_lflag & ICANON) == 0;
}

// Whole lines typed at the terminal that nobody has read yet.
int unreadInput(int terminal) {
    // Starts at 0 so that a failed ioctl counts as nothing typed. While line mode is on, "abc"
    // without Enter also counts 0, and "abc\n" counts 4.
    int count = 0;
    ioctl(terminal, FIONREAD, &count);
    return count;
}

// In the child: waits until `bytes` of whole lines have been typed, as if computing meanwhile
// (a child whose test never types them is ended by the test).
void waitForTypedLines(int bytes) {
    // Polls the count instead of reading, because the typed bytes must still be in the terminal
    // for the step under test. The newline belongs in `bytes`.
    while (unreadInput(STDIN_FILENO) < bytes) {
        usleep(2000);
    }
}

// Gives the settings as a word, so that a failed comparison prints a state and not flag bits. The
// first match wins, and "other" catches what none of the three tests accepts.
const char* settingsName(const termios& settings) {
    return echoAndLinesOn(settings) ? "restored"
           : quiet(settings)        ? "quiet"
           : singleKey(settings)    ? "single key"
                                    : "other";
}

TEST(KeyWaitOnTerminal, ReadsOneKeyWithoutEchoAndWithoutEnter) {
    TerminalChild child([] {
        std::printf("ready\n");
        int key = console::getKey();
        // The settings are read after getKey has returned, so they show what it left behind. If
        // echo or lines were still off, the text would say "still raw" and the expected line would
        // not match.
        termios after{};
        tcgetattr(STDIN_FILENO, &after);
        std::printf("got %d%s\n", key, echoAndLinesOn(after) ? ", restored" : ", still raw");
    });
    ASSERT_TRUE(child.started());
    // The key must not be typed earlier: line mode would hold it back until Enter, echo would show
    // it, and a key wait drops what was typed before it began.
    ASSERT_TRUE(child.waitForRawMode());
    child.type("x");
    // Read up to the line's end: the text may come in more than one piece.
    EXPECT_EQ(child.readUntil("restored\r\n"), "ready\r\ngot 120, restored\r\n");
    EXPECT_EQ(child.wait(), 0);
}

TEST(KeyWaitOnTerminal, AnArrowKeyIsOnePressAndLeavesNothingBehind) {
    TerminalChild child([] {
        int first = console::getKey();
        std::printf("first %d\n", first);
        int second = console::getKey();
        std::printf("second %d\n", second);
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForRawMode());
    // One press arrives as three bytes: escape, '[' and 'A'. If the first wait took only one of
    // them, the others could be mistaken for the next press; the second wait must give 121, the
    // 'y'.
    child.type("\x1b[A");
    // A key without a character: 0, as the Windows console gives it.
    ASSERT_NE(child.readUntil("first 0").find("first 0"), std::string::npos);
    // The first wait puts the terminal back before "first 0" is printed, so raw mode seen from
    // here on belongs to the second wait.
    ASSERT_TRUE(child.waitForRawMode());
    child.type("y");
    EXPECT_EQ(child.readUntil("second 121\r\n"), "first 0\r\nsecond 121\r\n");
}

TEST(KeyWaitOnTerminal, IgnoresWhatAnEarlierLineLeftInTheInputBuffer) {
    TerminalChild child([] {
        int number = 0;
        // Takes "42" and leaves " rest" and the newline in stdin's buffer. The key wait must pass
        // over them and give 107 for 'k', not 32 for the blank.
        int read = std::scanf("%d", &number);
        std::printf("number %d %d\n", read, number);
        std::printf("key %d\n", console::getKey());
    });
    ASSERT_TRUE(child.started());
    child.type("42 rest\n");
    // Searches instead of comparing the whole text, because line mode echoes "42 rest" to the same
    // screen.
    ASSERT_NE(child.readUntil("number 1 42").find("number 1 42"), std::string::npos);
    ASSERT_TRUE(child.waitForRawMode());
    child.type("k");
    EXPECT_NE(child.readUntil("key").find("key 107"), std::string::npos);
}

struct EndingSignal {
    const char* name;
    int number;
    bool typed; // Ctrl-C is typed at the terminal; the others are sent
};

// googletest finds this by its name and parameter type. PrintToStringParamName builds the test
// names from what it prints, so each name must be unique and made of letters, digits or
// underscores.
void PrintTo(const EndingSignal& s, std::ostream* os) {
    *os << s.name;
}

class KeyWaitInterrupted : public testing::TestWithParam<EndingSignal> {};

// The child plays the shell: it ignores the signal, starts the program in its process group,
// waits for it to end and then reports what the program left the terminal like. It starts
// the program only when told through a pipe, so that the terminal's settings before are
// read before the program can change them.
TEST_P(KeyWaitInterrupted, EndsTheProgramAndRestoresTheTerminal) {
    const int signal = GetParam().number;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    TerminalChild shell([signal, go] {
        // The signal reaches the whole process group, this shell included. Ignoring it keeps the
        // shell alive to report.
        std::signal(signal, SIG_IGN);
        // With its own copy of the write end open, the shell would never see the pipe close.
        // Closed, a test that gives up early makes the read below return 0, and the child ends
        // with 1.
        close(go[1]);
        char told = 0;
        if (read(go[0], &told, 1) != 1) {
            _exit(1);
        }
        pid_t program = fork();
        if (program == 0) {
            // A forked process inherits the ignored signal, so without this line the program would
            // ignore it as the shell does.
            std::signal(signal, SIG_DFL);
            console::getKey();
            // Reached only if getKey returns. The line would then come before the shell's report
            // and break the comparison.
            std::printf("not ended\n");
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        // The wait comes before the settings are read, so they are what the program left at its
        // end and not a state in between.
        waitpid(program, &status, 0);
        termios after{};
        tcgetattr(STDIN_FILENO, &after);
        std::printf("signal %d, %s\n", WIFSIGNALED(status) ? WTERMSIG(status) : 0,
                    echoAndLinesOn(after) ? "restored" : "still raw");
    });
    close(go[0]);
    ASSERT_TRUE(shell.started());
    const bool cookedBefore = echoAndLinesOn(shell.settings());
    const bool told = write(go[1], "g", 1) == 1;
    // Closed before the assertions on cookedBefore and told, which return from the test at once on
    // failure and would leave the pipe open.
    close(go[1]);
    ASSERT_TRUE(cookedBefore);
    ASSERT_TRUE(told);
    ASSERT_TRUE(shell.waitForRawMode());
    if (GetParam().typed) {
        shell.type("\x03");
    } else {
        // A negative number addresses the process group, so the shell and the program both get the
        // signal, as they do from a typed Ctrl-C.
        ASSERT_EQ(kill(-shell.pid(), signal), 0);
    }
    // For SIGTERM this is "signal 15, restored". A program that ended normally would be reported
    // as signal 0.
    const std::string expected = "signal " + std::to_string(signal) + ", restored\r\n";
    EXPECT_EQ(shell.readUntil("\n"), expected);
    EXPECT_EQ(shell.wait(), 0);
}

const auto endingSignals =
    testing::Values(EndingSignal{"CtrlC", SIGINT, true}, EndingSignal{"Term", SIGTERM, false},
                    EndingSignal{"Hangup", SIGHUP, false}, EndingSignal{"Quit", SIGQUIT, false});

INSTANTIATE_TEST_SUITE_P(Signals, KeyWaitInterrupted, endingSignals,
                         testing::PrintToStringParamName());

// ---- Colours on the way out ------------------------------------------------------------

constexpr char darkBlock[] = "\x1b[90;100m";
constexpr char normalColours[] = "\x1b[0m";

// Removes every occurrence and searches from the start after each cut, so one formed by joining
// the ends goes too: "^^CC" without "^C" becomes empty. `echo` must not be empty, as it would
// match forever with nothing to erase.
std::string withoutEcho(std::string screen, const std::string& echo) {
    for (auto at = screen.find(echo); at != std::string::npos; at = screen.find(echo)) {
        screen.erase(at, echo.size());
    }
    return screen;
}

class SetcolorInterrupted : public testing::TestWithParam<EndingSignal> {};

// The program stops in the middle of a coloured cell; the shell that started it must get its
// prompt in the terminal's own colours.
TEST_P(SetcolorInterrupted, EndsTheProgramWithTheNormalColours) {
    const int signal = GetParam().number;
    TerminalChild shell([signal] {
        std::signal(signal, SIG_IGN);
        pid_t program = fork();
        if (program == 0) {
            std::signal(signal, SIG_DFL);
            // The low digit 8 is the text colour and the high digit 8 the background; they come
            // out as 90 and 100 in darkBlock.
            console::setcolor(0x88);
            std::fputs("x", stdout);
            // A signal's default action ends a process without writing stdout's buffer, and the
            // test waits for the "x" before it signals.
            std::fflush(stdout);
            // pause returns after a signal handler has run, so the loop keeps the program here
            // until a signal really ends it.
            for (;;) {
                pause();
            }
        }
        int status = 0;
        waitpid(program, &status, 0);
        std::printf("signal %d\n", WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    });
    ASSERT_TRUE(shell.started());
    ASSERT_NE(shell.readUntil("x").find("x"), std::string::npos);
    if (GetParam().typed) {
        shell.type("\x03");
    } else {
        ASSERT_EQ(kill(-shell.pid(), signal), 0);
    }
    const std::string expected =
        std::string(darkBlock) + "x" + normalColours + "signal " + std::to_string(signal) + "\r\n";
    // Echo may be on here, unlike during a key wait, so the terminal can show the typed Ctrl-C as
    // "^C". For the signals that are sent there is nothing to remove.
    EXPECT_EQ(withoutEcho(shell.readUntil("\n"), "^C"), expected);
    EXPECT_EQ(shell.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, SetcolorInterrupted, endingSignals,
                         testing::PrintToStringParamName());

TEST(SetcolorOnTheWayOut, ExitWithAColourInForceEndsWithTheNormalColours) {
    TerminalChild child([] {
        console::setcolor(0x88);
        std::fputs("x", stdout);
        // The "x" has not been flushed, so the reset has to come out after the buffered text;
        // written directly to the terminal ahead of it, it would leave the "x" coloured.
        std::exit(0);
    });
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.readRest(), std::string(darkBlock) + "x" + normalColours);
}

TEST(SetcolorOnTheWayOut, ExitAfterTheNormalColourAddsNothing) {
    TerminalChild child([] {
        console::setcolor(0x88);
        std::fputs("x", stdout);
        console::setcolor(console::normalAttribute);
        std::fputs("y", stdout);
        std::exit(0);
    });
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.wait(), 0);
    // The one reset stands between "x" and "y". A second one at exit would follow the "y" and fail
    // the comparison.
    EXPECT_EQ(child.readRest(), std::string(darkBlock) + "x" + normalColours + "y");
}

TEST(SetcolorOnTheWayOut, AnUncaughtExceptionEndsWithTheNormalColoursBeforeItsMessage) {
    TerminalChild child([] {
        console::setcolor(0x88);
        std::fputs("x", stdout);
        // An exception that leaves a thread's function ends the program through terminate.
        std::thread([] { throw std::runtime_error("Abbruch"); }).join();
    });
    ASSERT_TRUE(child.started());
    const int status = child.wait();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    const std::string screen = child.readRest();
    const std::string start = std::string(darkBlock) + "x" + normalColours;
    // Only the beginning is compared exactly, because the wording of the terminate message depends
    // on the C++ library. As the reset is part of that beginning, the message can only come after
    // it.
    EXPECT_EQ(screen.substr(0, start.size()), start) << screen;
    EXPECT_NE(screen.find("Abbruch"), std::string::npos) << screen;
}

TEST(SetcolorOnTheWayOut, TurnedOffColoursGetNoResetOnASignal) {
    TerminalChild child([] {
        // Set before the first setcolor, and in the child, so the other tests keep their
        // environment.
        setenv("NO_COLOR", "1", 1);
        console::setcolor(0x88);
        std::fputs("x", stdout);
        std::fflush(stdout);
        raise(SIGTERM);
    });
    ASSERT_TRUE(child.started());
    const int status = child.wait();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(child.readRest(), "x");
}

TEST(SetcolorOnTheWayOut, RedirectedOutputGetsNoResetOnASignal) {
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    pid_t program = fork();
    if (program == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        // Asks for colour codes even though stdout is a pipe. The expected text therefore has the
        // colour but no reset after the "x".
        setenv("CLICOLOR_FORCE", "1", 1);
        console::setcolor(0x88);
        std::fputs("x", stdout);
        std::fflush(stdout);
        raise(SIGTERM);
        _exit(0);
    }
    // The read loop ends when all write ends are closed; with this one open it would wait forever
    // after the child's end.
    close(output[1]);
    std::string written;
    char buffer[64];
    for (ssize_t n = read(output[0], buffer, sizeof buffer); n > 0;
         n = read(output[0], buffer, sizeof buffer)) {
        written.append(buffer, static_cast<std::size_t>(n));
    }
    close(output[0]);
    int status = 0;
    waitpid(program, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(written, std::string(darkBlock) + "x");
}

// ---- Typed-ahead keys ------------------------------------------------------------------

TEST(TerminalModeQuiet, KeysTypedMeanwhileDoNotShowAndStayForTheNextRead) {
    TerminalChild child([] {
        console::enterTerminalMode(console::terminalMode::quiet);
        std::printf("computing\n");
        std::fflush(stdout);
        waitForTypedLines(4);
        // Going back to the old settings must not throw away the waiting "abc\n", which the fgets
        // below reads.
        console::leaveTerminalMode();
        char line[16] = "";
        std::printf("read %s", std::fgets(line, sizeof line, stdin));
    });
    ASSERT_TRUE(child.started());
    ASSERT_NE(child.readUntil("computing\r\n").find("computing"), std::string::npos);
    child.type("abc\n");
    EXPECT_EQ(child.readUntil("\r\nread abc\r\n"), "computing\r\nread abc\r\n");
}

TEST(TerminalModeTyping, BringsBackEchoAndLinesInsideAQuietStretchAndQuietAfterIt) {
    TerminalChild child([] {
        termios now{};
        console::enterTerminalMode(console::terminalMode::quiet);
        console::enterTerminalMode(console::terminalMode::typing);
        tcgetattr(STDIN_FILENO, &now);
        std::printf("typing %s\n", settingsName(now));
        std::fflush(stdout);
        char line[16] = "";
        const char* got = std::fgets(line, sizeof line, stdin);
        // Modes nest: this leaves typing and brings back quiet, and the second leave ends the
        // quiet stretch.
        console::leaveTerminalMode();
        tcgetattr(STDIN_FILENO, &now);
        // fgets keeps the newline in `line`, which is why " then quiet" starts a new line in the
        // expected text.
        std::printf("read %s then %s\n", got != nullptr ? line : "nothing\n", settingsName(now));
        console::leaveTerminalMode();
    });
    ASSERT_TRUE(child.started());
    ASSERT_NE(child.readUntil("typing restored\r\n").find("typing restored"), std::string::npos);
    child.type("2 3\n");
    // The line is echoed as it is typed, and the quiet stretch goes on after it.
    EXPECT_EQ(child.readUntil("then quiet\r\n"),
              "typing restored\r\n2 3\r\nread 2 3\r\n then quiet\r\n");
}

TEST(KeyWaitOnTerminal, CountsOnlyKeysPressedAfterTheWaitBegan) {
    TerminalChild child([] {
        console::enterTerminalMode(console::terminalMode::quiet);
        std::printf("computing\n");
        std::fflush(stdout);
        waitForTypedLines(4);
        std::printf("key %d\n", console::getKey());
        console::leaveTerminalMode();
    });
    ASSERT_TRUE(child.started());
    ASSERT_NE(child.readUntil("computing\r\n").find("computing"), std::string::npos);
    child.type("abc\n");
    // Quiet mode has already turned echo off, so the test waits until line mode is off as well.
    // The wait must then give 120 for 'x', not 97 for the 'a' typed before.
    ASSERT_TRUE(child.waitForSettings(singleKey));
    child.type("x");
    EXPECT_EQ(child.readUntil("key 120\r\n"), "computing\r\nkey 120\r\n");
}

TEST(KeyWaitOnTerminal, DropsWhatItDidNotTake) {
    TerminalChild child([] {
        const int key = console::getKey();
        // Counted after the wait is over: 'x' was taken, and the "y" and newline typed with it
        // must be gone.
        std::printf("key %d, left %d\n", key, unreadInput(STDIN_FILENO));
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForSettings(singleKey));
    child.type("xy\n");
    // Up to the line's end, which may come in a piece of its own on a busy machine.
    EXPECT_EQ(child.readUntil("left 0\r\n"), "key 120, left 0\r\n");
}

TEST(TerminalModeOnTheWayOut, InputLeftAtTheEndDoesNotReachTheShell) {
    TerminalChild child([] {
        console::enterTerminalMode(console::terminalMode::quiet);
        // The mode is left before anything is typed, so the input has to be dropped at exit and
        // not by leaving a mode.
        console::leaveTerminalMode();
        std::printf("ready\n");
        std::fflush(stdout);
        waitForTypedLines(3);
        std::exit(0);
    });
    ASSERT_TRUE(child.started());
    ASSERT_NE(child.readUntil("ready").find("ready"), std::string::npos);
    child.type("ls\n");
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.unread(), 0);
}

// ---- Ctrl-Z and fg -----------------------------------------------------------------------

struct StopCase {
    const char* name;
    console::terminalMode mode;
    bool (*inMode)(const termios&);
    // What ends the read in each mode: one key for the key wait, a key and Enter for quiet. Both
    // print "read k".
    const char* typed;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class TerminalModeStopped : public testing::TestWithParam<StopCase> {};

// Under a shell with job control: when the program stops, the shell must find its terminal
// as it was; after fg the program's mode is back.
TEST_P(TerminalModeStopped, GivesTheShellItsTerminalAndTakesTheModeBack) {
    const console::terminalMode mode = GetParam().mode;
    TerminalChild shell = underJobControl([mode] {
        std::printf("ready\n");
        if (mode == console::terminalMode::singleKey) {
            std::printf("read %c\n", console::getKey());
        } else {
            console::enterTerminalMode(mode);
            char line[16] = "";
            std::printf("read %s", std::fgets(line, sizeof line, stdin));
            console::leaveTerminalMode();
        }
    });
    ASSERT_TRUE(shell.started());
    ASSERT_NE(shell.readUntil("ready").find("ready"), std::string::npos);
    ASSERT_TRUE(shell.waitForSettings(GetParam().inMode));
    shell.type("\x1a");
    const std::string stopped = std::string("ready\r\n") + jobStopped + "\r\n";
    ASSERT_EQ(shell.readUntil(stopped), stopped);
    EXPECT_STREQ(settingsName(shell.settings()), "restored");
    // The shell reads this as a line with echo on, so "fg" appears in the expected text, while the
    // "k" typed in the program's mode appears only in its answer.
    shell.type("fg\n");
    ASSERT_TRUE(shell.waitForSettings(GetParam().inMode));
    shell.type(GetParam().typed);
    EXPECT_EQ(shell.readUntil("read k\r\n"), stopped + "fg\r\nread k\r\n");
    EXPECT_EQ(shell.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TerminalModeStopped,
    testing::Values(StopCase{"KeyWait", console::terminalMode::singleKey, singleKey, "k"},
                    StopCase{"Quiet", console::terminalMode::quiet, quiet, "k\n"}),
    testing::PrintToStringParamName());

// As a program started with &: its key wait stops it (SIGTTOU) before it has changed
// anything, and kill must end it without another stop.
TEST(TerminalModeInTheBackground, KillEndsItWithoutTouchingTheShellsTerminal) {
    TerminalChild shell = underJobControl([] {
        // A process outside the foreground group is stopped by SIGTTOU when it calls tcsetpgrp,
        // unless it ignores the signal. The default action is put back afterwards so that the key
        // wait can be stopped.
        std::signal(SIGTTOU, SIG_IGN);
        // Hands the terminal to the parent's process group, which puts this program in the
        // background.
        tcsetpgrp(STDIN_FILENO, getpgid(getppid()));
        std::signal(SIGTTOU, SIG_DFL);
        std::printf("ready\n");
        std::printf("read %c\n", console::getKey());
    });
    ASSERT_TRUE(shell.started());
    const std::string stopped = std::string("ready\r\n") + jobStopped + "\r\n";
    ASSERT_EQ(shell.readUntil(stopped), stopped);
    shell.type("kill %1\n");
    const int status = shell.wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    // The exact text rules out a second stop message and a "read" line after the kill.
    EXPECT_EQ(shell.readRest(), stopped + "kill %1\r\n");
    EXPECT_STREQ(settingsName(shell.settings()), "restored");
}

} // namespace
