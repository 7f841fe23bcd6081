// The key wait as a user meets it: run in a child process on a pseudo-terminal, typed
// at through the terminal's master side.
#include "common/console.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto patience = 5s;

bool echoAndLinesOn(const termios& settings) {
    return (settings.c_lflag & ECHO) != 0 && (settings.c_lflag & ICANON) != 0;
}

// A child process whose standard streams are the slave side of a fresh pseudo-terminal.
class TerminalChild {
  public:
    template <class Body>
    explicit TerminalChild(Body body) {
        pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            body();
            std::fflush(stdout);
            _exit(0);
        }
        // The parent keeps the slave open too, so its settings can be read after the child ends.
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    }
    ~TerminalChild() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(slave_);
        close(master_);
    }

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0 && master_ >= 0 && slave_ >= 0; }

    void type(const std::string& keys) {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    termios settings() const {
        termios now{};
        tcgetattr(slave_, &now);
        return now;
    }

    // Waits until the child has switched the terminal to raw mode.
    bool waitForRawMode() const {
        for (auto deadline = std::chrono::steady_clock::now() + patience;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(2ms)) {
            if (!echoAndLinesOn(settings())) {
                return true;
            }
        }
        return false;
    }

    // Reads what the child writes until the text contains `wanted` or time runs out.
    std::string readUntil(const std::string& wanted) {
        auto deadline = std::chrono::steady_clock::now() + patience;
        while (screen_.find(wanted) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd output{master_, POLLIN, 0};
            if (poll(&output, 1, 50) == 1) {
                char buffer[256];
                ssize_t n = read(master_, buffer, sizeof buffer);
                if (n <= 0) {
                    break;
                }
                screen_.append(buffer, static_cast<std::size_t>(n));
            }
        }
        return screen_;
    }

    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return status;
    }

  private:
    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;
    bool reaped_ = false;
    std::string screen_;
};

TEST(KeyWaitOnTerminal, ReadsOneKeyWithoutEchoAndWithoutEnter) {
    TerminalChild child([] {
        std::printf("ready\n");
        int key = getKey();
        termios after{};
        tcgetattr(STDIN_FILENO, &after);
        std::printf("got %d%s\n", key, echoAndLinesOn(after) ? ", restored" : ", still raw");
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForRawMode());
    child.type("x");
    EXPECT_EQ(child.readUntil("restored"), "ready\r\ngot 120, restored\r\n");
    EXPECT_EQ(child.wait(), 0);
}

TEST(KeyWaitOnTerminal, AnArrowKeyIsOnePressAndLeavesNothingBehind) {
    TerminalChild child([] {
        int first = getKey();
        std::printf("first %d\n", first);
        int second = getKey();
        std::printf("second %d\n", second);
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForRawMode());
    child.type("\x1b[A");
    ASSERT_NE(child.readUntil("first 27").find("first 27"), std::string::npos);
    ASSERT_TRUE(child.waitForRawMode());
    child.type("y");
    EXPECT_EQ(child.readUntil("second"), "first 27\r\nsecond 121\r\n");
}

TEST(KeyWaitOnTerminal, IgnoresWhatAnEarlierLineLeftInTheInputBuffer) {
    TerminalChild child([] {
        int number = 0;
        int read = std::scanf("%d", &number);
        std::printf("number %d %d\n", read, number);
        std::printf("key %d\n", getKey());
    });
    ASSERT_TRUE(child.started());
    child.type("42 rest\n");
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

void PrintTo(const EndingSignal& s, std::ostream* os) {
    *os << s.name;
}

class KeyWaitInterrupted : public testing::TestWithParam<EndingSignal> {};

// The child plays the shell: it ignores the signal, starts the program in its process group,
// waits for it to end and then reports what the program left the terminal like.
TEST_P(KeyWaitInterrupted, EndsTheProgramAndRestoresTheTerminal) {
    const int signal = GetParam().number;
    TerminalChild shell([signal] {
        std::signal(signal, SIG_IGN);
        pid_t program = fork();
        if (program == 0) {
            std::signal(signal, SIG_DFL);
            getKey();
            std::printf("not ended\n");
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        waitpid(program, &status, 0);
        termios after{};
        tcgetattr(STDIN_FILENO, &after);
        std::printf("signal %d, %s\n", WIFSIGNALED(status) ? WTERMSIG(status) : 0,
                    echoAndLinesOn(after) ? "restored" : "still raw");
    });
    ASSERT_TRUE(shell.started());
    ASSERT_TRUE(echoAndLinesOn(shell.settings()));
    ASSERT_TRUE(shell.waitForRawMode());
    if (GetParam().typed) {
        shell.type("\x03");
    } else {
        ASSERT_EQ(kill(-shell.pid(), signal), 0);
    }
    const std::string expected = "signal " + std::to_string(signal) + ", restored\r\n";
    EXPECT_EQ(shell.readUntil("\n"), expected);
    EXPECT_EQ(shell.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, KeyWaitInterrupted,
                         testing::Values(EndingSignal{"CtrlC", SIGINT, true},
                                         EndingSignal{"Term", SIGTERM, false},
                                         EndingSignal{"Hangup", SIGHUP, false}),
                         testing::PrintToStringParamName());

} // namespace
