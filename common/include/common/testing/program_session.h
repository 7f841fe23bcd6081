// A built program run as a user runs it, for end-to-end tests of what only a terminal or a
// pipe shows: on a pseudo-terminal, typed at through its master side, or with its standard
// input and output on pipes. POSIX only.
#pragma once

#include <string>

#include <sys/types.h>

class ProgramSession {
  public:
    enum class Connection { terminal, pipes };

    // Starts `program` in `directory`, with NO_COLOR and CLICOLOR_FORCE unset.
    ProgramSession(const std::string& program, const std::string& directory, Connection how);
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    bool started() const { return pid_ > 0; }

    // Sends keys to the program's standard input.
    void type(const std::string& keys);
    // Ends the program's standard input (pipes only).
    void endInput();

    // Everything the program has written so far, read until it contains `wanted` or five
    // seconds have passed.
    std::string readUntil(const std::string& wanted);
    // Everything the program has written so far, once it has stopped writing.
    std::string readAvailable();

    // Terminal only: wait up to five seconds until the program has switched the terminal so
    // that keys do not show (a quiet stretch or a key wait), or to a key wait.
    bool waitForNoEcho() const;
    bool waitForKeyWait() const;
    // Terminal only: bytes of whole lines typed that nobody has read.
    int unreadInput() const;
    // Terminal only: echo and line input are on, as a shell expects them.
    bool terminalAsFound() const;

    // Waits for the program to end and returns its status as waitpid gives it.
    int wait();

  private:
    pid_t pid_ = -1;
    int input_ = -1;    // the master side, or the write end of the input pipe
    int output_ = -1;   // the master side, or the read end of the output pipe
    int terminal_ = -1; // the slave side, kept open to look at its settings
    bool reaped_ = false;
    std::string screen_;
};
