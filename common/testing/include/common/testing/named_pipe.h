// Named pipes (FIFOs) for tests that hand a program a file which fills or drains slowly.
// The test holds one end and the program opens the other by its name; the test can tell
// when the program has taken what was written, or has filled the pipe, so that it makes a
// phase last from a known point on rather than from a guess.
#pragma once

#include <string>

// Makes a named pipe at the path; false where the platform has none (Windows) or it fails.
bool makeNamedPipe(const std::string& path);

// The end of a named pipe the test writes into, opened once the program opens it to read.
class NamedPipeWriter {
  public:
    explicit NamedPipeWriter(const std::string& path);
    ~NamedPipeWriter();
    NamedPipeWriter(const NamedPipeWriter&) = delete;
    NamedPipeWriter& operator=(const NamedPipeWriter&) = delete;

    bool write(const std::string& text);
    // Waits until the program has read everything written so far.
    void waitUntilTaken() const;

  private:
    int fd_ = -1;
};

// The end of a named pipe the test reads from, opened before the program opens it to write,
// with as little room as the system gives a pipe (a page), so that a program that writes
// more soon waits for the reader.
class NamedPipeReader {
  public:
    explicit NamedPipeReader(const std::string& path);
    ~NamedPipeReader();
    NamedPipeReader(const NamedPipeReader&) = delete;
    NamedPipeReader& operator=(const NamedPipeReader&) = delete;

    // The room, in bytes; 0 when the pipe could not be opened.
    int room() const;
    // Waits until the program has filled the room, and so waits for the reader.
    void waitUntilFull() const;
    // Everything the program writes, up to its closing the pipe.
    std::string readAll();

  private:
    int fd_ = -1;
};
