// A child process on a pseudo-terminal, for tests of what only a terminal shows: the key
// waits, the terminal's settings and colours. POSIX only.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// How long a test waits for something the child should do at once.
inline constexpr std::chrono::seconds terminalPatience{5};

// The terminal is in line mode with echo, as a shell leaves it.
inline bool echoAndLinesOn(const termios& settings) {
    return (settings.c_lflag & ECHO) != 0 && (settings.c_lflag & ICANON) != 0;
}

// A child process whose standard streams are the slave side of a fresh pseudo-terminal;
// the test reads its output and types at it through the master side.
class TerminalChild {
  public:
    // Runs body in the child, which then ends with status 0 (body may exec instead).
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
    TerminalChild(const TerminalChild&) = delete;
    TerminalChild& operator=(const TerminalChild&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0 && master_ >= 0 && slave_ >= 0; }

    void type(const std::string& keys) {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Gives the terminal a window of that size; the child hears of it by SIGWINCH.
    void resize(unsigned short columns, unsigned short rows) const {
        winsize size{};
        size.ws_col = columns;
        size.ws_row = rows;
        ioctl(slave_, TIOCSWINSZ, &size);
    }

    termios settings() const {
        termios now{};
        tcgetattr(slave_, &now);
        return now;
    }

    // Waits until the child has switched the terminal out of line mode with echo.
    bool waitForRawMode() const {
        for (auto deadline = std::chrono::steady_clock::now() + terminalPatience;
             std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
            if (!echoAndLinesOn(settings())) {
                return true;
            }
        }
        return false;
    }

    // Waits until the terminal reads single keys (no line mode), as a key wait sets it.
    bool waitForKeyWait() const {
        for (auto deadline = std::chrono::steady_clock::now() + terminalPatience;
             std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
            if ((settings().c_lflag & ICANON) == 0) {
                return true;
            }
        }
        return false;
    }

    // Reads what the child writes until the text contains `wanted` or time runs out.
    std::string readUntil(const std::string& wanted,
                          std::chrono::milliseconds within = terminalPatience) {
        auto deadline = std::chrono::steady_clock::now() + within;
        while (screen_.find(wanted) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            readSome(50);
        }
        return screen_;
    }

    // Everything the child has written so far, after reading for the given time.
    std::string readFor(std::chrono::milliseconds time) {
        for (auto deadline = std::chrono::steady_clock::now() + time;
             std::chrono::steady_clock::now() < deadline;) {
            readSome(10);
        }
        return screen_;
    }

    // True while the child has not ended.
    bool running() {
        if (reaped_) {
            return false;
        }
        if (waitpid(pid_, &status_, WNOHANG) == pid_) {
            reaped_ = true;
        }
        return !reaped_;
    }

    // The child's status once it ends; -1 when it is still running after the patience.
    int waitForEnd() {
        for (auto deadline = std::chrono::steady_clock::now() + terminalPatience;
             running() && std::chrono::steady_clock::now() < deadline;) {
            readSome(10);
        }
        return reaped_ ? status_ : -1;
    }

    int wait() {
        if (!reaped_) {
            waitpid(pid_, &status_, 0);
            reaped_ = true;
        }
        return status_;
    }

  private:
    void readSome(int milliseconds) {
        pollfd output{master_, POLLIN, 0};
        if (poll(&output, 1, milliseconds) == 1) {
            char buffer[256];
            ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0) {
                screen_.append(buffer, static_cast<std::size_t>(n));
            } else {
                // A failed read would otherwise make the callers' loops spin.
                std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            }
        }
    }

    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;
    int status_ = 0;
    bool reaped_ = false;
    std::string screen_;
};
