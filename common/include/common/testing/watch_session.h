// A built program run on a pseudo-terminal of a given size, with arguments, for the tests
// of what --zeigen and --schritt show on a terminal. POSIX only.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

class WatchSession {
  public:
    // Starts `program` with `arguments` in `directory` on a terminal of columns x rows,
    // with NO_COLOR and CLICOLOR_FORCE unset.
    WatchSession(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& directory, int columns, int rows);
    ~WatchSession();
    WatchSession(const WatchSession&) = delete;
    WatchSession& operator=(const WatchSession&) = delete;

    bool started() const { return pid_ > 0; }

    void type(const std::string& keys);
    // Changes the window's size, as dragging its edge does.
    void resize(int columns, int rows);

    // Everything the program has written so far, read until it contains `wanted` after
    // the first `from` bytes, or five seconds have passed.
    std::string readUntil(const std::string& wanted, std::size_t from = 0);
    // The number of bytes read so far.
    std::size_t readSoFar() const { return screen_.size(); }

    // Waits up to five seconds until keys are read one by one without echo.
    bool waitForKeyWait() const;
    // Echo and line input are on, as a shell expects them.
    bool terminalAsFound() const;

    // Waits for the program to end and returns its status as waitpid gives it; after ten
    // seconds the program is killed (status: signal 9).
    int wait();

  private:
    pid_t pid_ = -1;
    int master_ = -1;
    int terminal_ = -1; // the slave side, kept open to look at its settings
    bool reaped_ = false;
    std::string screen_;
};

// The last picture drawn in place: the text after the last "cursor home", without
// control sequences, as lines.
std::vector<std::string> lastPicture(const std::string& output);
