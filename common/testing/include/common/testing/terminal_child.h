// A child process run as a user runs a program, for tests of what only a terminal or a pipe
// shows: on a fresh pseudo-terminal, typed at and read through its master side, or with its
// standard input and output on pipes. The child runs a function, or execs a built program.
// POSIX only.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>

// How long a test waits for what the child must do next. No test waits for a time: it waits
// for the text, the setting or the end that must come, and this bound is reached only by a
// child that hangs, however busy the machine is.
inline constexpr std::chrono::seconds terminalPatience{60};

// Looks again and again, a few milliseconds apart, until `holds` is true or the patience
// has passed; true when it held.
template <class Condition>
bool patientlyUntil(Condition holds) {
    for (auto deadline = std::chrono::steady_clock::now() + terminalPatience;
         std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
        if (holds()) {
            return true;
        }
    }
    return false;
}

// The terminal is in line mode with echo, as a shell leaves it.
inline bool echoAndLinesOn(const termios& settings) {
    return (settings.c_lflag & ECHO) != 0 && (settings.c_lflag & ICANON) != 0;
}

// Where the child's standard input and output go; standard error stays the test's own
// unless a program names a file for it.
enum class Connection { terminal, pipes };

// The window of the terminal; zero for a terminal that nobody gave a size yet.
struct WindowSize {
    unsigned short columns = 0;
    unsigned short rows = 0;
};

// A built program to run in the child.
struct Program {
    std::string path{};
    std::vector<std::string> arguments{};
    // The folder it runs in; empty: the test's own.
    std::string directory{};
    // Changes to its environment: "NAME=VALUE" sets a variable, a bare "NAME" removes it.
    // By default the colour variables of the test's own environment do not reach it.
    std::vector<std::string> environment{"NO_COLOR", "CLICOLOR_FORCE"};
    // A file that takes its standard error; empty: the test's own.
    std::string errors{};
};

class TerminalChild {
  public:
    // Runs body in the child, which then ends with status 0 (body may exec instead).
    explicit TerminalChild(std::function<void()> body, WindowSize window = {},
                           Connection how = Connection::terminal);
    // Runs the program in the child; it ends with status 126 when its folder cannot be
    // entered and 127 when it cannot be started.
    explicit TerminalChild(const Program& program, WindowSize window = {},
                           Connection how = Connection::terminal);
    ~TerminalChild();
    TerminalChild(const TerminalChild&) = delete;
    TerminalChild& operator=(const TerminalChild&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const;

    // Sends keys to the child's standard input; a test fails when they cannot all be sent.
    void type(const std::string& keys);
    // Ends the child's standard input (pipes only).
    void endInput();

    // Gives the terminal a window of that size; the child hears of it by SIGWINCH.
    void resize(int columns, int rows);

    // The terminal's settings as the child left them (zero on pipes).
    termios settings() const;

    // Waits until the terminal's settings are as wanted (a predicate on termios).
    template <class Wanted>
    bool waitForSettings(Wanted wanted) const {
        return patientlyUntil([&] { return wanted(settings()); });
    }
    // Waits until the child has switched the terminal out of line mode with echo.
    bool waitForRawMode() const;
    // Waits until keys typed at the terminal no longer show.
    bool waitForNoEcho() const;
    // Waits until keys are read one by one without echo, as a key wait sets the terminal.
    bool waitForKeyWait() const;
    // Waits until the child has taken every key typed so far and sleeps until the next one
    // comes: in a read of its standard input, or in a wait for it without a time limit.
    // Then everything it wrote before has come in. So a test knows that a key has had all
    // its effect, and that the child waits for nothing but keys. (The child itself: under
    // underJobControl that is the shell, which never is.)
    bool waitForIdle();
    // Whether the child is idle now, as waitForIdle waits for it to be.
    bool idle();

    // Waits until the child has computed for that long, in its own processor time, which
    // grows only while it runs, however busy the machine is.
    bool waitForCpuTime(std::chrono::milliseconds time) const;

    // Bytes of whole lines typed at the terminal (or into the pipe) that nobody has read yet.
    int unread() const;
    // Waits until at least that many bytes typed are there unread.
    bool waitForUnread(int bytes) const;

    // Everything the child has written so far, read until the text after the first `from`
    // bytes contains `wanted`, the output ends, or `within` has passed.
    std::string readUntil(const std::string& wanted, std::size_t from = 0,
                          std::chrono::milliseconds within = terminalPatience);
    std::string readUntil(const std::string& wanted, std::chrono::milliseconds within) {
        return readUntil(wanted, 0, within);
    }
    // Everything the child has written so far, read until `seen` holds for the text after
    // the first `from` bytes, the output ends, or the patience has passed.
    std::string readUntilTrue(const std::function<bool(const std::string&)>& seen,
                              std::size_t from = 0);
    // Everything the child has written so far, with what has come in meanwhile, without
    // waiting: readFor(0ms). A test waits for what must come, never for a time, so any
    // other time fails the test.
    std::string readFor(std::chrono::milliseconds time);
    // Everything the child wrote, once it has ended; a child still running after the
    // patience fails the test, and what it wrote until then is given.
    std::string readRest();
    // The number of bytes read so far.
    std::size_t readSoFar() const { return screen_.size(); }

    // True while the child has not ended.
    bool running();
    // The child's status as waitpid gives it once it ends; -1 when it is still running
    // after the patience.
    int waitForEnd();
    // The child's status once it ends. A child still running after the patience waits for
    // something the test did not give: it is killed (status: signal 9) rather than the test
    // hanging.
    int wait();

  private:
    void start(const std::function<void()>& body, WindowSize window, Connection how);
    // Reads what has come within the time; false when nothing came.
    bool readSome(int milliseconds);
    // Reads what has come in, without waiting.
    void readWhatCame();
    // Whether the child sleeps in a read of its standard input or a wait without a limit.
    bool sleepsOnInput() const;

    pid_t pid_ = -1;
    int input_ = -1;  // the master side, or the write end of the input pipe
    int output_ = -1; // the master side, or the read end of the output pipe
    // The slave side, kept open so that its settings can be read after the child ends.
    int slave_ = -1;
    bool outputEnded_ = false;
    int status_ = 0;
    bool reaped_ = false;
    std::string screen_;
};

// The program (or a function, which then ends with status 0) on a fresh pseudo-terminal
// under a small shell with job control, as a user runs it from an interactive shell: in a
// process group of its own, in the terminal's foreground. When it stops (Ctrl-Z), the
// shell takes the terminal back and writes jobStopped on a line of its own; the next line
// typed at the terminal (such as "fg\n") gives the terminal back to the job and continues
// it, as fg does. A line "kill %1\n" (or "kill -HUP %1\n", -INT, -QUIT, -KILL) sends the
// job that signal (SIGTERM when none is named) and then SIGCONT, as bash does for a
// stopped job, and keeps the terminal. The child ends as the job ended: with its exit
// status, or by the same signal.
inline constexpr char jobStopped[] = "[job stopped]";
TerminalChild underJobControl(const Program& program, WindowSize window = {});
TerminalChild underJobControl(std::function<void()> body, WindowSize window = {});

// Runs the program on pipes with `input` as all of its standard input and gives everything
// it wrote, to the end of its output; the test fails unless it ends with status 0.
std::string outputOnPipes(const Program& program, const std::string& input = "");

// What a program run to its end gave: its status as waitpid gives it, and all it wrote to
// standard output and to standard error.
struct Finished {
    int status = -1;
    std::string output;
    std::string errors;
};
// Runs the program on pipes with `input` as all of its standard input, to its end; its
// standard error goes to a file of its own (the program's `errors`, or a fresh one).
Finished runToEnd(Program program, const std::string& input = "");

// The last screen a program drew in place on the alternate screen, as a terminal shows it
// (see screen_model.h), up to where it left that screen; lines without their trailing
// blanks. Empty when it drew none.
std::vector<std::string> lastScreen(const std::string& output);
// The same screen as one text, each line ended by a newline.
std::string lastScreenText(const std::string& output);
