/*
 * Runs a program on a pseudo-terminal so that a test can type keys, resize the window and read
 * what the program prints. The constructor forks the child and keeps the master side for keys and
 * output, plus a handle on the terminal side through which the two mode checks read the line
 * settings. Output gathers in screen_ across calls of readUntil, so an offset into it tells new
 * text from old. Once wait has collected the child, reaped_ keeps the destructor from killing that
 * pid. lastPicture needs no session: it reduces output to plain lines.
 */
#include "common/testing/watch_session.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Longest wait in readUntil and waitForKeyWait; wait allows twice as much, 10 seconds.
constexpr auto patience = 5s;

} // namespace

WatchSession::WatchSession(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& directory, int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        if (chdir(directory.c_str()) != 0) {
            // _exit skips the exit handlers and stdio buffers the child copied from the test
            // process; 126 means the directory could not be entered, 127 below that the program
            // could not be started.
            _exit(126);
        }
        unsetenv("NO_COLOR");
        unsetenv("CLICOLOR_FORCE");
        // argv[0] is the program's own path, and execv needs the null pointer at the end of the
        // array.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (pid_ > 0) {
        // O_NOCTTY keeps this terminal from becoming the test process's own controlling terminal.
        terminal_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    }
}

WatchSession::~WatchSession() {
    // A pid that was already waited for may belong to another process by now, so it must not be
    // signalled.
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (terminal_ >= 0) {
        close(terminal_);
    }
    if (master_ >= 0) {
        close(master_);
    }
}

void WatchSession::type(const std::string& keys) {
    std::size_t written = 0;
    while (written < keys.size()) {
        // write may take fewer bytes than offered, so the loop goes on with the rest; an error
        // ends the typing without a report.
        const ssize_t n = write(master_, keys.data() + written, keys.size() - written);
        if (n <= 0) {
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}

void WatchSession::resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    // Set on the master side, the kernel tells the program's process group with SIGWINCH.
    ioctl(master_, TIOCSWINSZ, &size);
}

std::string WatchSession::readUntil(const std::string& wanted, std::size_t from) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while ((screen_.size() < from || screen_.find(wanted, from) == std::string::npos) &&
           std::chrono::steady_clock::now() < deadline) {
        // The 50 ms limit brings the loop back to its deadline even if the program prints nothing.
        pollfd output{master_, POLLIN, 0};
        if (poll(&output, 1, 50) == 1) {
            char buffer[4096];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            screen_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    // Also reached on timeout or a failed read, so the caller has to check that the wanted text is
    // there.
    return screen_;
}

bool WatchSession::waitForKeyWait() const {
    for (auto deadline = std::chrono::steady_clock::now() + patience;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(2ms)) {
        termios now{};
        // With echo and line mode both off, the program gets single keys unseen; a key typed
        // earlier could still be echoed or held until Enter.
        if (tcgetattr(terminal_, &now) == 0 && (now.c_lflag & ECHO) == 0 &&
            (now.c_lflag & ICANON) == 0) {
            return true;
        }
    }
    return false;
}

bool WatchSession::terminalAsFound() const {
    termios now{};
    return tcgetattr(terminal_, &now) == 0 && (now.c_lflag & ECHO) != 0 &&
           (now.c_lflag & ICANON) != 0;
}

int WatchSession::wait() {
    int status = 0;
    // A program still waiting after that long waits for a key the test did not give: it
    // is ended, and its status says so, rather than the test hanging.
    for (auto deadline = std::chrono::steady_clock::now() + 2 * patience;
         waitpid(pid_, &status, WNOHANG) == 0; std::this_thread::sleep_for(5ms)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
    }
    reaped_ = true;
    // This is the raw waitpid status, to be taken apart with WIFEXITED and its relatives.
    return status;
}

std::vector<std::string> lastPicture(const std::string& output) {
    const std::size_t home = output.rfind("\x1b[H");
    // The 3 skips the home sequence itself: ESC, '[' and 'H'.
    const std::string picture = home == std::string::npos ? output : output.substr(home + 3);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '\x1b' && i + 1 < picture.size() && picture[i + 1] == '[') {
            // A control sequence: parameters up to the final letter.
            i += 2;
            // Stops on the final character, which the ++i of the for loop then steps over: of
            // "\x1b[0mX" only the X is kept.
            while (i < picture.size() && !(picture[i] >= '@' && picture[i] <= '~')) {
                ++i;
            }
            continue;
        }
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            continue;
        }
        line += c;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}
