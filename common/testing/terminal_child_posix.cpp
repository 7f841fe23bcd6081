#include "common/testing/scratch.h"
#include "common/testing/screen_model.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Runs in the child: the body, then an ordinary end.
[[noreturn]] void runChild(const std::function<void()>& body) {
    // The signals that end a child here would otherwise leave core files behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setenv("TERM", "xterm", 1);
    body();
    std::fflush(stdout);
    _exit(0);
}

// Runs in the child: the program, in its folder, with its environment.
[[noreturn]] void execProgram(const Program& program) {
    if (!program.directory.empty() && chdir(program.directory.c_str()) != 0) {
        _exit(126);
    }
    // A terminal of a known type, as a user's is, whatever ran the tests; a test may say
    // otherwise.
    setenv("TERM", "xterm", 1);
    for (const std::string& change : program.environment) {
        const std::size_t equals = change.find('=');
        if (equals == std::string::npos) {
            unsetenv(change.c_str());
        } else {
            setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
        }
    }
    if (!program.errors.empty()) {
        const int file = open(program.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0) {
            _exit(126);
        }
        dup2(file, STDERR_FILENO);
        close(file);
    }
    std::vector<char*> argv{const_cast<char*>(program.path.c_str())};
    for (const std::string& argument : program.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(program.path.c_str(), argv.data());
    _exit(127);
}

// The signal a kill line names ("kill -HUP %1"); SIGTERM when it names none.
int signalOfKill(const std::string& line) {
    constexpr std::pair<const char*, int> named[] = {
        {"-HUP ", SIGHUP}, {"-INT ", SIGINT}, {"-QUIT ", SIGQUIT}, {"-KILL ", SIGKILL}};
    for (const auto& [name, signal] : named) {
        if (line.find(name) != std::string::npos) {
            return signal;
        }
    }
    return SIGTERM;
}

// Runs in the child: the shell of underJobControl, and the job in a child of its own.
[[noreturn]] void jobControlShell(const std::function<void()>& body) {
    constexpr int jobSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU, SIGINT, SIGQUIT};
    // A shell is not stopped by the terminal, nor ended by the keys meant for its job.
    for (const int signal : jobSignals) {
        std::signal(signal, SIG_IGN);
    }
    const pid_t job = fork();
    if (job == 0) {
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        // Ignored signals would stay ignored in the program.
        for (const int signal : jobSignals) {
            std::signal(signal, SIG_DFL);
        }
        body();
        std::fflush(stdout);
        _exit(0);
    }
    // Both sides set the group, so that neither waits for the other.
    setpgid(job, job);
    tcsetpgrp(STDIN_FILENO, job);
    for (;;) {
        int status = 0;
        if (waitpid(job, &status, WUNTRACED) != job) {
            _exit(125);
        }
        tcsetpgrp(STDIN_FILENO, getpgrp());
        if (!WIFSTOPPED(status)) {
            if (WIFSIGNALED(status)) {
                std::signal(WTERMSIG(status), SIG_DFL);
                kill(getpid(), WTERMSIG(status));
            }
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 125);
        }
        const std::string told = std::string(jobStopped) + "\n";
        (void)!write(STDOUT_FILENO, told.data(), told.size());
        // The line that continues the job, in whatever mode the job left the terminal.
        std::string line;
        for (char c = 0; c != '\n';) {
            if (read(STDIN_FILENO, &c, 1) != 1) {
                kill(-job, SIGKILL);
                _exit(125);
            }
            line += c;
        }
        // kill, as bash sends it to a stopped job: the signal, then a continue so that the
        // job can act on it, while the terminal stays the shell's.
        if (line.rfind("kill", 0) == 0) {
            kill(-job, signalOfKill(line));
            kill(-job, SIGCONT);
            continue;
        }
        tcsetpgrp(STDIN_FILENO, job);
        kill(-job, SIGCONT);
    }
}

} // namespace

TerminalChild underJobControl(std::function<void()> body, WindowSize window) {
    return TerminalChild([body] { jobControlShell(body); }, window);
}

TerminalChild underJobControl(const Program& program, WindowSize window) {
    return underJobControl([program] { execProgram(program); }, window);
}

TerminalChild::TerminalChild(std::function<void()> body, WindowSize window, Connection how) {
    start(body, window, how);
}

TerminalChild::TerminalChild(const Program& program, WindowSize window, Connection how) {
    start([program] { execProgram(program); }, window, how);
}

void TerminalChild::start(const std::function<void()>& body, WindowSize window, Connection how) {
    if (how == Connection::terminal) {
        winsize size{};
        size.ws_col = window.columns;
        size.ws_row = window.rows;
        int master = -1;
        pid_ = forkpty(&master, nullptr, nullptr, &size);
        if (pid_ == 0) {
            runChild(body);
        }
        if (pid_ > 0) {
            input_ = master;
            output_ = master;
            slave_ = open(ptsname(master), O_RDWR | O_NOCTTY);
        }
        return;
    }
    int in[2];
    int out[2];
    if (pipe(in) != 0) {
        return;
    }
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        runChild(body);
    }
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
}

TerminalChild::~TerminalChild() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    endInput();
    for (const int descriptor : {output_, slave_}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
}

bool TerminalChild::started() const {
    return pid_ > 0 && output_ >= 0 && (input_ != output_ || slave_ >= 0);
}

void TerminalChild::type(const std::string& keys) {
    std::size_t written = 0;
    while (written < keys.size()) {
        const ssize_t n = write(input_, keys.data() + written, keys.size() - written);
        if (n <= 0) {
            ADD_FAILURE() << "could not type " << testing::PrintToString(keys);
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}

void TerminalChild::endInput() {
    if (input_ >= 0 && input_ != output_) {
        close(input_);
        input_ = -1;
    }
}

void TerminalChild::resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    // The kernel tells the terminal's foreground processes by SIGWINCH.
    ioctl(slave_, TIOCSWINSZ, &size);
}

termios TerminalChild::settings() const {
    termios now{};
    if (slave_ >= 0) {
        tcgetattr(slave_, &now);
    }
    return now;
}

bool TerminalChild::waitForRawMode() const {
    return waitForSettings([](const termios& now) { return !echoAndLinesOn(now); });
}

bool TerminalChild::waitForNoEcho() const {
    return waitForSettings([](const termios& now) { return (now.c_lflag & ECHO) == 0; });
}

bool TerminalChild::waitForKeyWait() const {
    return waitForSettings([](const termios& now) {
        return (now.c_lflag & ECHO) == 0 && (now.c_lflag & ICANON) == 0;
    });
}

bool TerminalChild::waitForIdle() {
    return patientlyUntil([this] { return idle(); });
}

bool TerminalChild::idle() {
    if (unread() != 0 || !sleepsOnInput()) {
        return false;
    }
    readWhatCame();
    return true;
}

// The kernel shows the system call a sleeping process is in, with its arguments, in
// /proc/PID/syscall ("running" while it runs).
bool TerminalChild::sleepsOnInput() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/syscall");
    std::string line;
    if (pid_ <= 0 || !std::getline(file, line)) {
        return false;
    }
    std::istringstream fields(line);
    long number = -1;
    unsigned long long argument[6] = {};
    fields >> number >> std::hex;
    for (unsigned long long& a : argument) {
        fields >> a;
    }
    if (!fields) {
        return false;
    }
    switch (number) {
    case SYS_read:
        return argument[0] == STDIN_FILENO;
#ifdef SYS_poll
    case SYS_poll:
        return static_cast<int>(argument[2]) < 0;
#endif
    case SYS_ppoll:
        return argument[2] == 0;
#ifdef SYS_select
    case SYS_select:
#endif
    case SYS_pselect6:
        return argument[4] == 0;
    default:
        return false;
    }
}

bool TerminalChild::waitForCpuTime(std::chrono::milliseconds time) const {
    // The child's user and system time, fields 14 and 15 of /proc/PID/stat, counted after
    // its name, which may hold blanks and parentheses.
    const auto spent = [this] {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
        const std::string stat{std::istreambuf_iterator<char>(file), {}};
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        std::string field;
        for (int i = 3; i < 14 && fields >> field; ++i) {
        }
        long long user = 0;
        long long system = 0;
        fields >> user >> system;
        return std::chrono::milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK));
    };
    return patientlyUntil([&] { return spent() >= time; });
}

int TerminalChild::unread() const {
    if (slave_ >= 0) {
        // Keys just typed may still be on their way to the child's side; a look at that side
        // brings them over, so that they count.
        pollfd input{slave_, POLLIN, 0};
        poll(&input, 1, 0);
    }
    int count = 0;
    ioctl(slave_ >= 0 ? slave_ : input_, FIONREAD, &count);
    return count;
}

bool TerminalChild::waitForUnread(int bytes) const {
    return patientlyUntil([&] { return unread() >= bytes; });
}

bool TerminalChild::readSome(int milliseconds) {
    if (outputEnded_ || output_ < 0) {
        // Nothing more can come; the callers' loops would otherwise spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return false;
    }
    pollfd output{output_, POLLIN, 0};
    if (poll(&output, 1, milliseconds) != 1) {
        return false;
    }
    char buffer[4096];
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n <= 0) {
        outputEnded_ = true;
        return false;
    }
    screen_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string TerminalChild::readUntil(const std::string& wanted, std::size_t from,
                                     std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while ((screen_.size() < from || screen_.find(wanted, from) == std::string::npos) &&
           !outputEnded_ && std::chrono::steady_clock::now() < deadline) {
        readSome(50);
    }
    return screen_;
}

std::string TerminalChild::readUntilTrue(const std::function<bool(const std::string&)>& seen,
                                         std::size_t from) {
    const auto deadline = std::chrono::steady_clock::now() + terminalPatience;
    while ((screen_.size() < from || !seen(screen_.substr(from))) && !outputEnded_ &&
           std::chrono::steady_clock::now() < deadline) {
        readSome(50);
    }
    return screen_;
}

void TerminalChild::readWhatCame() {
    if (outputEnded_ || output_ < 0) {
        return;
    }
    // A read that does not wait, rather than poll: on a pseudo-terminal it first moves what
    // the child wrote last over to this side, so that nothing written is missed.
    const int flags = fcntl(output_, F_GETFL);
    fcntl(output_, F_SETFL, flags | O_NONBLOCK);
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n > 0) {
            screen_.append(buffer, static_cast<std::size_t>(n));
        } else {
            if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                outputEnded_ = true;
            }
            if (n == 0 || errno != EINTR) {
                break;
            }
        }
    }
    fcntl(output_, F_SETFL, flags);
}

std::string TerminalChild::readFor(std::chrono::milliseconds time) {
    if (time.count() != 0) {
        ADD_FAILURE() << "readFor(" << time.count()
                      << "ms): a test waits for what must come (readUntil, waitForIdle), "
                         "never for a time";
    }
    readWhatCame();
    return screen_;
}

std::string TerminalChild::readRest() {
    for (auto deadline = std::chrono::steady_clock::now() + terminalPatience;
         running() && std::chrono::steady_clock::now() < deadline;) {
        readSome(10);
    }
    if (running()) {
        ADD_FAILURE() << "the child was still running after " << terminalPatience.count() << " s";
    }
    // Once the child has ended, all it wrote is there to be read.
    readWhatCame();
    return screen_;
}

bool TerminalChild::running() {
    if (reaped_ || pid_ <= 0) {
        return false;
    }
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        reaped_ = true;
    }
    return !reaped_;
}

int TerminalChild::waitForEnd() {
    for (auto deadline = std::chrono::steady_clock::now() + terminalPatience;
         running() && std::chrono::steady_clock::now() < deadline;) {
        readSome(10);
    }
    return reaped_ ? status_ : -1;
}

int TerminalChild::wait() {
    // Reading on while waiting keeps a child that writes much from blocking on a full
    // terminal or pipe; what it wrote stays in the output read so far.
    for (auto deadline = std::chrono::steady_clock::now() + terminalPatience; running();) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
            reaped_ = true;
            break;
        }
        readSome(5);
    }
    return reaped_ ? status_ : -1;
}

std::string outputOnPipes(const Program& program, const std::string& input) {
    TerminalChild child(program, {}, Connection::pipes);
    EXPECT_TRUE(child.started());
    child.type(input);
    child.endInput();
    // To the end of its output: a pause in it (a slow start, a busy machine) is no end.
    const std::string output = child.readRest();
    EXPECT_EQ(child.wait(), 0);
    return output;
}

Finished runToEnd(Program program, const std::string& input) {
    // A folder of its own for standard error where the test names no file; not a
    // ScratchDirectory, which would change the test's working directory.
    std::filesystem::path own;
    if (program.errors.empty()) {
        own = newScratchDirectory();
        program.errors = (own / "fehler.txt").string();
    }
    TerminalChild child(program, {}, Connection::pipes);
    EXPECT_TRUE(child.started());
    child.type(input);
    child.endInput();
    Finished finished;
    finished.output = child.readRest();
    finished.status = child.wait();
    {
        std::ifstream errors(program.errors, std::ios::binary);
        finished.errors.assign(std::istreambuf_iterator<char>(errors), {});
    }
    if (!own.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(own, ignored);
    }
    return finished;
}

std::vector<std::string> lastScreen(const std::string& output) {
    const std::size_t enter = output.rfind("\x1b[?1049h");
    if (enter == std::string::npos) {
        return {};
    }
    // A picture drawn whole starts on an emptied screen: what came before it no longer shows,
    // and a long session is read from there on only.
    const std::size_t emptied = output.rfind("\x1b[2J");
    ScreenModel model;
    if (emptied != std::string::npos && emptied > enter) {
        model.feed("\x1b[?1049h");
        model.feed(output.substr(emptied));
    } else {
        model.feed(output.substr(enter));
    }
    return model.lastAlternate();
}

std::string lastScreenText(const std::string& output) {
    std::string text;
    for (const std::string& line : lastScreen(output)) {
        text += line + "\n";
    }
    return text;
}
