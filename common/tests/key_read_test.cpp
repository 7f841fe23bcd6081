// The key wait against what a terminal can send: keys of several bytes, keys in quick
// succession, signals during the wait. Run in a child process on a pseudo-terminal.
#include "common/console/console.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <ostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

// What the terminal holds after a key wait, read without waiting for a line end.
std::string leftInTheTerminal() {
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 2; // tenths of a second
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    std::string left;
    char buffer[64];
    for (ssize_t n = 0; (n = read(STDIN_FILENO, buffer, sizeof buffer)) > 0;) {
        left.append(buffer, static_cast<std::size_t>(n));
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return left;
}

// The child reads one key and tells it and what the terminal still holds.
void readOneKeyAndTell() {
    const int key = console::getKey();
    std::printf("key %d, left \"%s\"\n", key, leftInTheTerminal().c_str());
}

struct LongKey {
    const char* name;
    std::string bytes;
    int code; // what the wait gives for it
};

void PrintTo(const LongKey& k, std::ostream* os) {
    *os << k.name;
}

class KeyWaitLongKey : public testing::TestWithParam<LongKey> {};

// The key typed right behind it in the same write may stay for the next read or be dropped
// with the rest of what the wait did not take, but no byte of the key itself may be left.
TEST_P(KeyWaitLongKey, IsOnePressAndLeavesNothingOfItselfBehind) {
    TerminalChild child(readOneKeyAndTell);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForRawMode());
    child.type(GetParam().bytes + "y");
    const std::string key = "key " + std::to_string(GetParam().code);
    const std::string told = child.readUntil("\n");
    EXPECT_TRUE(told == key + ", left \"y\"\r\n" || told == key + ", left \"\"\r\n") << told;
    EXPECT_EQ(child.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyWaitLongKey,
    // Arrows and function keys have no character (0); Alt with a key is Escape; a letter
    // outside ASCII gives its first byte.
    testing::Values(LongKey{"Arrow", "\x1b[A", 0}, LongKey{"FunctionKeyF1", "\x1bOP", 0},
                    LongKey{"LinuxConsoleF1", "\x1b[[A", 0}, LongKey{"ShiftF5", "\x1b[15;2~", 0},
                    // Longer than any key the layer knows by name.
                    LongKey{"EscapeAndTwentyBytes", "\x1b[" + std::string(18, '1') + "~", 0},
                    LongKey{"AltX", "\x1bx", 27}, LongKey{"AltUmlautA", "\x1b\xc3\xa4", 27},
                    LongKey{"UmlautA", "\xc3\xa4", 0xc3}, LongKey{"Euro", "\xe2\x82\xac", 0xe2},
                    LongKey{"LeadByteE0", "\xe0\xa0\x80", 0xe0},
                    LongKey{"LeadByteEF", "\xef\xbf\xbd", 0xef},
                    LongKey{"LeadByteF0", "\xf0\x9f\x98\x80", 0xf0}),
    testing::PrintToStringParamName());

// Nothing comes after the Escape: the wait gives it as a key by itself, and the key typed
// once it has is the next one.
TEST(KeyWaitOnTerminal, EscapeAloneIsAKeyOfItsOwn) {
    TerminalChild child([] {
        const int first = console::getKey();
        std::printf("first %d\n", first);
        const int second = console::getKey();
        std::printf("second %d\n", second);
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForRawMode());
    child.type("\x1b");
    ASSERT_NE(child.readUntil("first 27\r\n").find("first 27\r\n"), std::string::npos);
    ASSERT_TRUE(child.waitForIdle());
    child.type("y");
    EXPECT_EQ(child.readUntil("second 121\r\n"), "first 27\r\nsecond 121\r\n");
    EXPECT_EQ(child.wait(), 0);
}

TEST(KeyWaitOnTerminal, LeavesTheSignalDispositionsAsItFoundThem) {
    TerminalChild child([] {
        std::signal(SIGTERM, SIG_IGN);
        console::getKey();
        std::raise(SIGTERM);
        std::printf("survived\n");
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForRawMode());
    child.type("k");
    EXPECT_NE(child.readUntil("survived").find("survived"), std::string::npos);
    const int status = child.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

volatile std::sig_atomic_t interrupted = 0;

void noteInterruption(int) {
    interrupted = 1;
}

TEST(KeyWaitOnTerminal, ASignalDuringTheWaitDoesNotLoseTheKeyAfterIt) {
    TerminalChild child([] {
        // Without SA_RESTART the signal breaks off the read that waits for the key.
        struct sigaction action {};
        action.sa_handler = noteInterruption;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(SIGUSR1, &action, nullptr);
        const int key = console::getKey();
        std::printf("key %d, interrupted %d\n", key, static_cast<int>(interrupted));
    });
    ASSERT_TRUE(child.started());
    // The signal comes while the wait sleeps, and the key only once the wait sleeps again.
    ASSERT_TRUE(child.waitForIdle());
    ASSERT_EQ(kill(child.pid(), SIGUSR1), 0);
    ASSERT_TRUE(child.waitForIdle());
    child.type("k");
    EXPECT_EQ(child.readUntil("\n"), "key 107, interrupted 1\r\n");
    EXPECT_EQ(child.wait(), 0);
}

} // namespace
