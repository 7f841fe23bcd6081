/*
 * Runs a program as a child process, on a pseudo-terminal or on two pipes, and lets a test type to
 * it and read what it writes. The constructor forks and keeps the parent's descriptors; on a
 * terminal, input and output are one descriptor, and a second one on the slave side serves to look
 * at the settings and the unread input. What is read gathers in one growing buffer, which both
 * reading methods return whole. A child that wait has not collected is killed by the destructor.
 */
#include "common/testing/program_session.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto patience = 5s;

// Runs in the child and does not return: exit code 126 tells of a folder that could not be
// entered, 127 of a program that could not be run.
void startProgram(const std::string& program, const std::string& directory) {
    if (chdir(directory.c_str()) != 0) {
        _exit(126);
    }
    unsetenv("NO_COLOR");
    unsetenv("CLICOLOR_FORCE");
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Looks every 2 ms until the settings satisfy `wanted`, and gives false once the patience has run
// out. A failing tcgetattr counts as "not yet".
template <class Wanted>
bool waitForSettings(int terminal, Wanted wanted) {
    for (auto deadline = std::chrono::steady_clock::now() + patience;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(2ms)) {
        termios now{};
        if (tcgetattr(terminal, &now) == 0 && wanted(now)) {
            return true;
        }
    }
    return false;
}

} // namespace

ProgramSession::ProgramSession(const std::string& program, const std::string& directory,
                               Connection how) {
    if (how == Connection::terminal) {
        int master = -1;
        pid_ = forkpty(&master, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            startProgram(program, directory);
        }
        input_ = master;
        output_ = master;
        // O_NOCTTY keeps this terminal from becoming the controlling terminal of the tests
        // themselves.
        terminal_ = open(ptsname(master), O_RDWR | O_NOCTTY);
        return;
    }
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        // The child has to drop its copies: as long as it held in[1] itself, it would never see
        // the end of its input.
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        startProgram(program, directory);
    }
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
}

ProgramSession::~ProgramSession() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    // On a terminal both are the same descriptor, and the close below is the only one it gets.
    if (input_ != output_) {
        endInput();
    }
    close(output_);
    if (terminal_ >= 0) {
        close(terminal_);
    }
}

void ProgramSession::type(const std::string& keys) {
    std::size_t written = 0;
    while (written < keys.size()) {
        // write may take only a part of the keys; the next round goes on behind it.
        const ssize_t n = write(input_, keys.data() + written, keys.size() - written);
        if (n <= 0) {
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}

void ProgramSession::endInput() {
    if (input_ >= 0 && input_ != output_) {
        close(input_);
        input_ = -1;
    }
}

std::string ProgramSession::readUntil(const std::string& wanted) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (screen_.find(wanted) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd output{output_, POLLIN, 0};
        // Waits at most 50 ms at a time, so that the deadline is looked at even while the program
        // is silent.
        if (poll(&output, 1, 50) == 1) {
            char buffer[512];
            const ssize_t n = read(output_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            screen_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    return screen_;
}

std::string ProgramSession::readAvailable() {
    pollfd output{output_, POLLIN, 0};
    // Reads on until 100 ms pass without output.
    while (poll(&output, 1, 100) == 1) {
        char buffer[512];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        screen_.append(buffer, static_cast<std::size_t>(n));
    }
    return screen_;
}

bool ProgramSession::waitForNoEcho() const {
    return waitForSettings(terminal_, [](const termios& now) { return (now.c_lflag & ECHO) == 0; });
}

bool ProgramSession::waitForKeyWait() const {
    return waitForSettings(terminal_, [](const termios& now) {
        return (now.c_lflag & ECHO) == 0 && (now.c_lflag & ICANON) == 0;
    });
}

int ProgramSession::unreadInput() const {
    int count = 0;
    ioctl(terminal_, FIONREAD, &count);
    return count;
}

bool ProgramSession::terminalAsFound() const {
    termios now{};
    return tcgetattr(terminal_, &now) == 0 && (now.c_lflag & ECHO) != 0 &&
           (now.c_lflag & ICANON) != 0;
}

int ProgramSession::wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    // Keeps the destructor from signalling a process number that may belong to another process by
    // then.
    reaped_ = true;
    return status;
}
